// A clown with a toy saw is at her front door. What the player piles in the doorway finishes an
// action of the template; each new thing goes on top of the pile, which stands in front of the
// clown outside.
// Two tasks of the template say when he gives up, or when she let him in. With one thing left to
// pile, the cardboard strongman can be dragged to the door and the alarm button pressed.
#include <algorithm>
#include <cmath>
#include <string>

#include "components/task_system.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "levels/kit/task_hint.h"
#include "levels/kit/trap_warning.h"

namespace quandrel::level010 {

constexpr float kScreamAfter = 0.3f;
constexpr float kSkippedEnding = 1;
constexpr float kShakeLoop = 0.5f;
constexpr Vec2 kShakeStrength{3, 2};
constexpr float kRemarkSeconds = 2.5f;
constexpr float kCueSeconds = 4;
constexpr float kStepInside = -0.5f;  // world units he comes in, delighted with the balloon
constexpr float kRunOff = 4.7f;       // world units: out of the doorway and off the stage
constexpr float kRunSeconds = 2;
constexpr float kJump = 0.6f;  // world units he leaps when he sees what waits for him
constexpr float kJumpSeconds = 0.2f;
constexpr float kRunAfter = 0.9f;
constexpr float kHelpAfter = 1.6f;
constexpr float kOfficerAfter = 2.2f;
constexpr float kOfficerWalk = -0.8f;  // world units: from off the stage to the doorway
constexpr float kSawDrop = -0.3f;      // world units the dropped saw falls
constexpr float kReliefAfter = 2.8f;
constexpr float kFlashSeconds = 0.3f;
constexpr float kLightDim = 0.25f;

class Level010 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    for (const Ref<LevelTask>& task : {_winTask, _loseTask})
      for (const Ref<LevelAction>& action : task->Actions)
        action->OnActionFinish.Add(this, [this, action] { LogActionEvent(*action); });
    for (const Ref<LevelAction>& action : _winTask->KeyActions)
      action->OnActionFinish.Add(this, [this, action] { LogActionEvent(*action); });
    _shakeHome = _shakeRect->LocalPosition();
    WarnWhileHeld();
    // Piled out of order, a thing comes back, and she says why.
    for (const Ref<DraggableObject>& item : _pileItems)
      OnReleasedOver(this, item, _doorArea, [this, item] {
        if (!HasResult() && item->Interactable() && !item->IsReturnPosition())
          Say(_girlDialog, _outOfOrderRemark, kRemarkSeconds);
      });
    for (const Ref<DraggableObject>& item : _pileItems)
      item->InteractAction.front()->OnActionFinish.Add(this, [this, item] {
        item->SetInteractable(false);
        SetDoorPosition(item);
      });
    // Reaching for the next thing, the player has read the last line: it goes before the drop.
    for (const Ref<DraggableObject>& item : _pileItems)
      item->OnStartDrag.Add(this, [this] { _girlDialog->HideDialog(); });
    _manBody->OnStartDrag.Add(this, [this] {
      _girlDialog->HideDialog();
      _cutoutHand->SetActive(false);
    });
    // The strongman takes his stand in the doorway, full size and facing the clown outside.
    _manBody->InteractAction.front()->OnActionFinish.Add(this, [this] {
      _manBody->SetInteractable(false);
      _manBody->SetParent(_guardPosition);
      _manBody->SetLocalPosition({0, 0});
      _manBody->SetScale({-1, 1});
    });
  }

  void StartLevel() override {
    Level::StartLevel();
    _winEffectDuration = _playedEnding;
    _sounds.Play(_girlScreamSfx, kScreamAfter);
    _sounds.Play(_sawSfx);
    Say(_girlDialog, _openingLine, 4);
  }

  void ShowHint() override {
    if (HasResult()) return;
    ShowHintText(TaskHint(*_winTask));
  }

  // A skip wins as it stands, whatever has been piled: no action is finished for it, so nothing
  // that an action sets off comes after the win.
  void ForceWin() override {
    if (HasResult()) return;
    Level::ForceWin();
    _winEffectDuration = kSkippedEnding;
    StopShaking();
  }

  Routine WaitForWin() override {
    co_await Until([this] { return _win || (!_lose && _winTask->IsDone()); });
    _win = true;
    StopShaking();
    _alarmHand->SetActive(false);
    _cutoutHand->SetActive(false);
    SetInteractable(false);
    _girlDialog->HideDialog();
  }

  Routine WaitForLose() override {
    co_await Until([this] { return _lose || (!_win && _loseTask->IsDone()); });
    _lose = true;
    StopShaking();
    SetInteractable(false);
  }

  // The clown jumps out of his skin, turns and runs with all he carried; then help comes: the alarm
  // lights, a siren and a police light outside, an officer at the door, and she breathes again.
  Routine ShowWinEffect() override {
    if (!_forceWin) {
      // He flees the strongman; the police that the alarm called come after him.
      Scare();
      After(kRunAfter, [this] { RunOff(); });
      After(kHelpAfter, [this] { CallForHelp(); });
      After(kOfficerAfter, [this] { OfficerArrives(); });
      After(kReliefAfter, [this] {
        _sounds.Play(_phewSfx);
        _girl()->SetAnimation("cheer");
        Looks()->AddSkin({"face-laughing"});
        Say(_girlDialog, _reliefLine, _winEffectDuration);
      });
    }
    co_await Seconds(_winEffectDuration);
  }

  Routine ShowLoseEffect() override { co_await Seconds(_loseEffectDuration); }

  // Operations that the template's areas call when their actions finish.

  OPERATION(SetGirlScary) { Frighten(); }
  OPERATION(SetGirlNormal) { DressGirl(); }
  OPERATION(SuggestClothes) { Say(_girlDialog, _clothesLine, kRemarkSeconds); }
  OPERATION(SetGirlNoShoes) {
    _shoesOff = true;
    Looks()->ApplySkin(WithJacket() ? _noShoesWithJacketSkin : _noShoesNoJacketSkin, true);
  }
  // The jacket comes off: the figure without it stands in for the one with it.
  OPERATION(TakeOffJacket) {
    _girlWithJacketAnimation->SetActive(false);
    _girlAnimation->SetActive(true);
    DressGirl();
  }
  OPERATION(TapBalloon) {
    if (!HasResult() && !_trap->IsDragging()) Say(_girlDialog, _trapWarning, kRemarkSeconds);
  }
  OPERATION(PressSOS) {
    if (HasResult()) return;
    if (!_sosReady) return Say(_girlDialog, _sosTooSoonRemark, kRemarkSeconds);
    CallForHelp();
    _sosAction->Finish();
  }
  // Given a balloon, he is delighted, laughs and steps in to play; she sees what she has done.
  OPERATION(LetClownIn) {
    _letIn = true;
    _sounds.Play(_laughSfx);
    _clown->SetAnimation("laugh");
    // The saw goes down for the balloon, which he holds up as he comes in.
    Looks(_clown)->ApplySkin({"face-laughing", "holds-balloon"}, false);
    DropSaw();
    MoveX(_clownRect, kStepInside, 1.2f).SetRelative().SetEase(Ease::OutQuad);
    _girl()->SetAnimation("scream");
    Say(_girlDialog, _letInLine, _loseEffectDuration);
  }
  // The thing just placed: stacked in the doorway, in front of the clown.
  void SetDoorPosition(Ref<Node> placed);

  void LogActionEvent(const LevelAction& action);

  int DoorCount() const { return _doorCount; }

 private:
  void OnDeactivate() override { _sounds.StopAll(); }

  void Frighten() {
    for (const Ref<SkeletalUIAnimationController>& girl :
         {_girlAnimation, _girlWithJacketAnimation})
      girl->SetAnimation(_idle1);
    DressGirl();
  }
  void DressGirl() {
    if (ShoesOff())
      Looks()->ApplySkin(WithJacket() ? _noShoesWithJacketSkin : _noShoesNoJacketSkin, true);
    else
      Looks()->ApplySkin();
  }
  // The balloon's warning stays up while it is held, and a little after a tap.
  void WarnWhileHeld() {
    _trap->OnStartDrag.Add(this, [this] {
      if (!HasResult()) SayUntilNext(_girlDialog, _trapWarning);
    });
    _trap->OnStopDrag.Add(this, [this] {
      After(0.05f, [this] {
        if (!_letIn && !HasResult()) Say(_girlDialog, _trapWarning, kRemarkSeconds);
      });
    });
  }
  // He sees the strongman: he leaps with a scream, stretched tall with fright, and drops the saw.
  void Scare() {
    _sounds.Play(_clownScreamSfx);
    _clown->SetAnimation("startle", false);
    Looks(_clown)->ApplySkin({"face-screaming"}, false);
    MoveY(_clownRect, kJump, kJumpSeconds)
        .SetRelative()
        .SetEase(Ease::OutQuad)
        .SetLoops(2, LoopType::Yoyo);
    PunchScale(_clownRect, {0.05f, 0.12f}, 2 * kJumpSeconds);
    DropSaw();
  }
  void DropSaw() {
    _droppedSaw->SetActive(true);
    MoveY(_droppedSaw, kSawDrop, 0.5f).SetRelative().SetEase(Ease::InQuad);
    RotateLocal(_droppedSaw, -80, 0.5f);
  }
  void OfficerArrives() {
    _officer->SetActive(true);
    MoveX(_officer, kOfficerWalk, 1.2f).SetRelative().SetEase(Ease::OutQuad);
  }
  void CallForHelp() {
    if (_helpCalled) return;
    _helpCalled = true;
    _alarmHand->SetActive(false);
    _cutoutHand->SetActive(false);
    _blink.Kill();
    _buttonSOSImg->SetAlpha(1);
    _buttonSOSImg->greyscale = 0;
    _sounds.Play(_sirenSfx);
    _policeLight->SetActive(true);
    Fade(_policeLight, kLightDim, kFlashSeconds).SetLoops(-1, LoopType::Yoyo);
  }
  void RunOff() {
    _clown->SetAnimation("flee");
    const Vec2 scale = _clownRect->Scale();
    _clownRect->SetScale({std::abs(scale.x), scale.y});
    MoveX(_clownRect, kRunOff, kRunSeconds).SetRelative().SetEase(Ease::InQuad);
  }
  void StopShaking() {
    if (_shakes.empty()) return;
    for (Tween& shake : _shakes) shake.Kill();
    _shakes.clear();
    _shakeRect->SetLocalPosition(_shakeHome);
  }

  bool WithJacket() const { return _girlWithJacketAnimation->IsActiveSelf(); }
  // Set by the shoes' own area: the action may tell the pile before it counts itself as done.
  bool ShoesOff() const { return _shoesOff || _shoesAction->IsDone(); }
  Ref<SkeletalUIAnimationController> _girl() const {
    return WithJacket() ? _girlWithJacketAnimation : _girlAnimation;
  }
  Ref<MixAndMatchGraphic> Looks() const { return Looks(_girl()); }
  static Ref<MixAndMatchGraphic> Looks(const Ref<SkeletalUIAnimationController>& figure) {
    return figure->Get<MixAndMatchGraphic>();
  }

  FIELD(Ref<LevelTask>, _winTask);
  FIELD(Ref<LevelTask>, _loseTask);
  FIELD(Ref<LevelAction>, _shoesAction);
  FIELD(Ref<LevelAction>, _sosAction);
  FIELD(Refs<Object>, _doorPositions);  // the slots of the pile, in the order they fill
  FIELD(Ref<Object>, _guardPosition);   // where the strongman stands once brought
  FIELD(Ref<Object>, _clownRect);
  FIELD(Ref<SkeletalUIAnimationController>, _clown);
  FIELD(Ref<SkeletalUIAnimationController>, _girlAnimation);
  FIELD(Ref<SkeletalUIAnimationController>, _girlWithJacketAnimation);
  FIELD(std::string, _idle1);
  FIELD(SkinNames, _noShoesNoJacketSkin);
  FIELD(SkinNames, _noShoesWithJacketSkin);
  FIELD(Sound, _girlScreamSfx);
  FIELD(Sound, _sawSfx);
  FIELD(Sound, _sirenSfx);
  FIELD(Sound, _laughSfx);
  FIELD(Ref<Object>, _shakeRect);
  FIELD(Ref<DraggableObject>, _manBody);
  FIELD(Ref<Image>, _buttonSOSImg);
  FIELD(Ref<Object>, _policeLight);
  FIELD(Ref<Object>, _officer);
  FIELD(Ref<Object>, _droppedSaw);
  FIELD(Ref<Object>, _alarmHand);
  FIELD(Ref<Object>, _cutoutHand);
  FIELD(std::string, _strongmanCue);
  FIELD(Sound, _clownScreamSfx);
  FIELD(Sound, _phewSfx);
  FIELD(Ref<LevelDialog>, _girlDialog);
  FIELD(Refs<DraggableObject>, _pileItems);
  FIELD(Ref<Area>, _doorArea);
  FIELD(Ref<DraggableObject>, _trap);
  FIELD(std::string, _trapWarning);
  FIELD(std::string, _openingLine);
  FIELD(std::string, _outOfOrderRemark);
  FIELD(std::string, _sosTooSoonRemark);
  FIELD(std::string, _reliefLine);
  FIELD(std::string, _letInLine);
  FIELD(std::string, _clothesLine);
  FIELD(float, _playedEnding);
  FIELD(float, _loseEffectDuration);

  LevelSounds _sounds;
  bool _sosReady = false;
  bool _shoesOff = false;
  bool _helpCalled = false;  // pressed before, it only tells her to pile things first
  bool _letIn = false;
  Tween _blink;
  int _doorCount = 0;
  float _winEffectDuration = 0;
  std::vector<Tween> _shakes;
  Vec2 _shakeHome;
};

REGISTER_COMPONENT(Level010);

namespace {

std::string Lower(std::string_view text) {
  std::string lower{text};
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

}  // namespace

void Level010::SetDoorPosition(Ref<Node> placed) {
  if (HasResult() || _doorCount >= static_cast<int>(_doorPositions.size())) return;
  const int n = static_cast<int>(_winTask->Actions.size());
  // Its slot gives its size in the pile: each thing is stretched to fill the doorway.
  placed->SetParentKeepingLocal(_doorPositions[_doorCount]);
  placed->SetLocalPosition({0, 0});
  placed->SetLocalRotation(0);
  ++_doorCount;
  if (_doorCount >= n / 2) {
    // Each loop starts where the last began: loops that added up would walk the pile away.
    if (n - _doorCount <= 2) {
      _shakes.push_back(ShakePosition(_shakeRect, kShakeLoop, kShakeStrength,
                                      {.vibrato = 3 * _doorCount, .fadeOut = false})
                            .SetLoops(-1));
    }
    Frighten();
  }
  if (n == _doorCount + 1) {
    _manBody->SetInteractable(true);
    _sosReady = true;
    // The alarm's turn: its lamp blinks, a hand points at it, and she says so.
    _blink = Fade(_buttonSOSImg, kLightDim, kFlashSeconds * 2).SetLoops(-1, LoopType::Yoyo);
    _alarmHand->SetActive(true);
    // Her line names the strongman, and a hand shows where he waits.
    _cutoutHand->SetActive(true);
    Say(_girlDialog, _strongmanCue, kCueSeconds);
  }
}

void Level010::LogActionEvent(const LevelAction& action) {
  std::string step{action.Name()};
  for (size_t at; (at = Lower(step).find("action_")) != std::string::npos;)
    step.erase(at, std::string_view{"action_"}.size());
  const bool key = Holds(_winTask->Actions, action) || Holds(_winTask->KeyActions, action);
  const StepType type = key                                             ? StepType::Key_Step
                        : Lower(step).find("lose") != std::string::npos ? StepType::Wrong_Step
                                                                        : StepType::Normal_Step;
  LogFinishAction(step, type);
}

}  // namespace quandrel::level010
