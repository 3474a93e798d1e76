// Twin girls stand in an old house at night, and one of them is a ghost wearing her sister's face,
// on a side drawn anew each round. The player tries one thing a round on them (a television, a
// thermometer, a lantern, a mirror, a cat or a holy cross), watches which girl gives herself away
// and presses the button under the real one. A right answer saves her; a wrong one loses at once.
// Some things must be fetched first: the door hides the television and the thermometer, the
// curtains the glue and the switch; the switch lights the lantern and the glue mends the cross.
#include "components/skeletal/skeletal_animator.h"
#include "core/ui_extensions.h"
#include "engine/base/random.h"
#include "engine/ui/button.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "shell/localization/localize_text.h"

namespace quandrel::level092 {

// The values double as indexes into _ghostArr, so the girl at index 0 has to be the left one and
// the girl at index 1 the right one.
enum class GhostId { Left = 0, Right = 1 };

constexpr float kFigureSteps = 10;

// One of the twins. Either may be the ghost; what she does with each test says which.
class Level092Ghost : public SkeletalAnimator {
 public:
  void PlayTvAnim() {
    PlayExtraAnim(_tvAnim);
    Flicker();
  }
  // The real girl only wonders what the thing is for.
  void PlayCuriousAnim() { PlayExtraAnim(_curiousAnim); }
  // The ghost cowers from the cross behind her arms and fades nearly away.
  void PlayHolyCrossAnim() {
    PlayExtraAnim(_holyCrossAnim);
    GhostlyPale();
    Fade(_ghostGirl, 0.3f, 0.8f);
  }
  // The cat test calls this after ShowCat has already paled the ghost. The second paling just sets
  // the same 0.55 again.
  void PlayGhostReaction() {
    PlayActionAnim(true);
    GhostlyPale();
  }

  // The room is too dark for shadows: only the lantern's light throws one, and never a ghost's.
  void ShowLantern(bool isGhost) {
    _lantern->Show();
    if (isGhost)
      GhostlyPale();
    else
      _shadow->Show();
  }
  // The glass appears for both girls, but the ghost has no reflection in it. ResetGirl turns the
  // reflection back on, because the same girl may be the human next round.
  void ShowMirror(bool isGhost) {
    _mirror->Show();
    _girlInMirror->SetActive(!isGhost);
    if (isGhost) GhostlyPale();
  }
  void ShowCat(bool isGhost) {
    _cat->Show();
    _catFigure->SetAnimation(isGhost ? "react" : "happy", true);
    if (isGhost) GhostlyPale();
  }

  // Puts back whatever a test changed, whichever test it was. The tweens have to go before the
  // alpha is set: the television's flicker loops without end and would overwrite the 1. The girl
  // is left hidden, so StepIn and StandReady show her themselves.
  void ResetGirl() {
    PlayIdleAnim(true);
    KillTweens(_ghostGirl);
    _ghostGirl->SetAlpha(1);
    if (_ghostGirl->IsActiveSelf()) _ghostGirl->Hide();
    if (_shadow->IsActiveSelf()) _shadow->Hide();
    for (const Ref<Object>& prop : {_lantern, _mirror, _cat})
      if (prop->IsActiveSelf()) prop->Hide();
    _girlInMirror->Show();
  }

  // She steps back onto her mark: a quick fade in where she stands, and she is ready at once.
  void StepIn() {
    ResetGirl();
    _ghostGirl->Show();
    // The fade has to start from nothing, since ResetGirl has just made her fully opaque.
    _ghostGirl->SetAlpha(0);
    showUp.Kill();
    showUp = Fade(_ghostGirl, 1, 0.25f);
  }

  // The first round: she is already standing there.
  void StandReady() {
    ResetGirl();
    _ghostGirl->Show();
  }

  Ref<SkeletalUIAnimationController> Figure() const { return _animationManager; }
  Ref<SkeletalUIAnimationController> CatFigure() const { return _catFigure; }
  // Also true for either girl during the quarter second of StepIn's fade, so a low alpha marks the
  // ghost only once that fade is over.
  bool Pale() const { return _ghostGirl->Alpha() < 1; }

 protected:
  void OnDeactivate() override { showUp.Kill(); }

 private:
  // A ghost shows through, pale: seen once she gives herself away.
  void GhostlyPale() {
    // The level takes drops as soon as StepIn has begun, so a quick player can start a test while
    // the fade in is still running. Left alive, that fade would carry the alpha on to 1 and wipe
    // out the ghost's tell.
    showUp.Kill();
    _ghostGirl->SetAlpha(0.55f);
  }

  // On the television's screen light she flickers in and out.
  void Flicker() {
    GhostlyPale();
    // Swings between the 0.55 just set and 0.15, 0.12 seconds each way, with no end of its own. No
    // handle is kept, so it is ResetGirl's KillTweens on the girl that stops it.
    Fade(_ghostGirl, 0.15f, 0.12f).SetLoops(-1, LoopType::Yoyo);
  }

  FIELD(std::string, _curiousAnim, "think");
  FIELD(std::string, _tvAnim, "dizzy");
  FIELD(std::string, _holyCrossAnim, "crouch");
  FIELD(Ref<Object>, _ghostGirl);
  FIELD(Ref<Object>, _shadow);
  FIELD(Ref<Object>, _lantern);
  FIELD(Ref<Object>, _mirror);
  FIELD(Ref<Object>, _girlInMirror);
  FIELD(Ref<Object>, _cat);
  FIELD(Ref<SkeletalUIAnimationController>, _catFigure);

  Tween showUp;
};

REGISTER_COMPONENT(Level092Ghost);

class Level092 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
    _leftBtn->onClick.Add(this, [this] { OnLeftButtonClick(); });
    _rightBtn->onClick.Add(this, [this] { OnRightButtonClick(); });
    _door->onSecondTap = [this] { OnDoorDoubleTouch(); };
    _window->onSecondTap = [this] { OnWindowDoubleTouch(); };
    _lightSwitch->onSecondTap = [this] { OnLightSwitchDoubleTouch(); };
    BindDrop(_tv, [this] { OnTvDrop(); });
    BindDrop(_thermometer, [this] { OnThermometerDrop(); });
    BindDrop(_lantern, [this] { OnLanternDrop(); });
    BindDrop(_mirror, [this] { OnMirrorDrop(); });
    BindDrop(_cat, [this] { OnCatDrop(); });
    BindDrop(_holyCross, [this] { OnHolyCrossDrop(); });
    BindDrop(_glue, [this] { OnGlueDrop(); });
    // The lantern can't be dragged until the switch has been tapped. The cross is also shrunk to
    // nothing, and stays so until the glue's sequence grows it and frees it at the end.
    _lantern->SetInteractable(false);
    _holyCross->SetInteractable(false);
    _holyCross->SetScale(0);
    ToggleChooseButtons(false);
  }

  // Picks at random among the tests that have not yet won a round. After wins with the television
  // (0) and the mirror (3), six keys leave 1, 2, 4 and 5 to draw from. Showing a hint does not use
  // it up, so the same one may come again.
  void ShowHint() override {
    if (HasResult() || _hintLocalizeKeyId.empty()) return;
    if (_listUsedHint.size() >= _hintLocalizeKeyId.size()) return;
    std::vector<int> open;
    for (int id = 0; id < std::ssize(_hintLocalizeKeyId); ++id)
      if (std::ranges::find(_listUsedHint, id) == _listUsedHint.end()) open.push_back(id);
    if (open.empty()) return;
    ShowHintText(_hintLocalizeKeyId[Random::Pick(open)]);
  }

  Routine ShowWinEffect() override {
    // Two seconds is the length of NextStep's last scene, a pause of 1.5 and a walk of 0.5. That
    // scene leaves the saved girl on screen after a win, so she is hidden here before the group
    // slides in.
    co_await Seconds(2);
    sounds.Play(_winSfx);
    _savedGirl->Hide();
    for (const Ref<Level092Ghost>& girl : _ghostArr) girl->GetObject().Hide();
    _lonelyGhost->Show();
    _savedGirlsGroup->Show();
    co_await MoveX(_savedGirlsGroup, 0, 0.5f);
    Say(_ghostSay, "lv92_ghost_alone", 3.5f);
    co_await Seconds(3);
  }

  Routine ShowLoseEffect() override {
    sounds.Play(_loseSfx);
    _scare->Show();
    co_await Seconds(1);
  }

  GhostId Ghost() const { return static_cast<GhostId>(_ghostId); }
  bool CanInteract() const { return _canInteract; }
  int RoundsWon() const { return _counter; }
  const std::vector<int>& UsedHints() const { return _listUsedHint; }
  // Set it before an item is dropped, since the reactions are handed out at the drop. The next
  // draw replaces it, and so does the thermometer, which puts the ghost on the left.
  void SetGhostForTest(GhostId ghost) { _ghostId = static_cast<int>(ghost); }

 protected:
  void OnStart() override {
    Refs<SkeletalUIAnimationController> figures;
    for (const Ref<Level092Ghost>& girl : _ghostArr) {
      figures.push_back(girl->Figure());
      figures.push_back(girl->CatFigure());
    }
    figures.push_back(_savedFigure);
    StartRoutine(StepFigures(kFigureSteps, ScaleEach(figures)));
    FirstRound();
  }

  void OnDeactivate() override {
    sounds.StopAll();
    // The callbacks in these tweens work on the level and its objects, so they must not run on
    // once the level is switched off.
    saved.Kill();
    glued.Kill();
    fadeButtons.Kill();
  }

 private:
  // The twins stand on their marks from the first moment; later rounds bring a new pair in.
  void FirstRound() {
    DrawGhost();
    for (const Ref<Level092Ghost>& girl : _ghostArr) {
      girl->GetObject().SetActive(true);
      girl->StandReady();
    }
    _canInteract = true;
  }

  // The result must be 0 or 1, because HumanGirl finds the other twin as 1 - _ghostId.
  void DrawGhost() { _ghostId = Random::Int(0, 2); }

  // Brings in the pair for a side that NextStep has already drawn. Input opens here, at the start
  // of the fade in, and not at its end.
  void ShowGirls() {
    for (const Ref<Level092Ghost>& girl : _ghostArr) {
      girl->GetObject().SetActive(true);
      girl->StepIn();
    }
    if (!HasResult()) _canInteract = true;
  }

  // All drops pass through here, so nothing dropped after the level is won or lost has an effect.
  // Whether the item landed in the right place is left to the handler.
  void BindDrop(Ref<DraggableObject> item, Action onDrop) {
    item->OnStopDrag.Add(this, [this, onDrop] {
      if (!HasResult()) onDrop();
    });
  }

  bool IsDropItemOnPosition(Ref<DraggableObject> item) const {
    return _canInteract && !item->IsDragging() && Over(item, _wellArea);
  }

  // Reached on a right answer only. It is what takes a test's hint out of the pool ShowHint draws
  // from.
  void LogAction(int hintId, const std::string& step, StepType stepType) {
    LogFinishAction(step, stepType);
    _listUsedHint.push_back(hintId);
  }

  // Both buttons go dead first in either direction and come alive only when the 0.4 second fade in
  // has finished, so a tap on a half-visible button does nothing. The old fade is killed up front,
  // or its completion could make the buttons live again after they were turned off.
  void ToggleChooseButtons(bool isOn) {
    fadeButtons.Kill();
    _leftBtn->SetInteractable(false);
    _rightBtn->SetInteractable(false);
    if (!isOn) {
      _chooseBtn->Hide();
      _chooseBtn->SetAlpha(0);
      return;
    }
    _chooseBtn->Show();
    fadeButtons = Fade(_chooseBtn, 1, 0.4f).OnComplete([this] {
      _leftBtn->SetInteractable(true);
      _rightBtn->SetInteractable(true);
    });
  }

  // Both look up _ghostId at the moment of the call. After DrawGhost they already speak of the
  // next round, even while the old pair is still on screen.
  Ref<Level092Ghost> GhostGirl() const { return _ghostArr[_ghostId]; }
  Ref<Level092Ghost> HumanGirl() const { return _ghostArr[1 - _ghostId]; }

  // Opening the door does not use up the round: _canInteract stays true, and a test can follow at
  // once. The door hides itself, so it can't be opened twice.
  void OnDoorDoubleTouch() {
    if (!_canInteract) return;
    LogFinishAction("open_door", StepType::Normal_Step);
    sounds.Play(_openDoorSfx);
    _door->GetObject().Hide();
    _doorOpen->Show();
    _tv->GetObject().Show();
    _thermometer->GetObject().Show();
  }

  void OnWindowDoubleTouch() {
    if (!_canInteract) return;
    LogFinishAction("open_window", StepType::Normal_Step);
    sounds.Play(_openDoorSfx);
    _window->GetObject().Hide();
    _windowOpen->Show();
    _glue->GetObject().Show();
    _lightSwitch->GetObject().Show();
  }

  void OnLightSwitchDoubleTouch() {
    if (!_canInteract) return;
    // The switch stays in view, so it has to be made dead by hand to work just once.
    _lightSwitch->SetInteractable(false);
    LogFinishAction("switch_lantern_on", StepType::Normal_Step);
    sounds.Play(_lightSwitchSfx);
    _lightSwitchOff->Hide();
    _lightSwitchOn->Show();
    _lanternOff->Hide();
    _lanternOn->Show();
    _lantern->SetInteractable(true);
  }

  void OnGlueDrop() {
    // The glue is checked against the broken cross and not against _wellArea, so it can't go
    // through BeginTest. It does not use up the round either.
    if (!_canInteract || _glue->IsDragging() || !Over(_glue, _crossArea)) return;
    LogFinishAction("glue", StepType::Normal_Step);
    _glue->GetObject().Hide();
    glued.Kill();
    // The broken cross shrinks for a second, then the whole one grows for a second, and only then
    // can it be dragged. Other tests remain open during those two seconds.
    glued = Sequence()
                .Append(ScaleTo(_brokenHolyCross, 0, 1).SetEase(Ease::InBack))
                .AppendCallback([this] { sounds.Play(_holyCrossSfx); })
                .Append(ScaleTo(_holyCross, 1, 1).SetEase(Ease::OutBack))
                .AppendCallback([this] {
                  _brokenHolyCross->Hide();
                  _holyCross->SetInteractable(true);
                });
  }

  // Starts a round's test: the item is used up, and the buttons come once the girls have reacted.
  bool BeginTest(Ref<DraggableObject> item, int hintId, std::string step) {
    // A false return means nothing was changed, and the caller must stop there. On success
    // _canInteract stays false until ShowGirls brings in the next pair, which holds a round to one
    // test. The hint id and step name are kept for the answer, which comes later from a button.
    if (!IsDropItemOnPosition(item)) return false;
    _currentHintId = hintId;
    _currentStep = std::move(step);
    _canInteract = false;
    item->GetObject().Hide();
    return true;
  }

  void OnTvDrop() {
    if (!BeginTest(_tv, 0, "tv")) return;
    GhostGirl()->PlayTvAnim();
    sounds.Play(_tvGhostSfx);
    HumanGirl()->PlayCuriousAnim();
    _tvOn->Show();
    ToggleChooseButtons(true);
  }

  void OnCatDrop() {
    if (!BeginTest(_cat, 1, "cat")) return;
    sounds.Play(_catSfx);
    GhostGirl()->ShowCat(true);
    HumanGirl()->ShowCat(false);
    GhostGirl()->PlayGhostReaction();
    HumanGirl()->PlayCuriousAnim();
    ToggleChooseButtons(true);
  }

  void OnHolyCrossDrop() {
    if (!BeginTest(_holyCross, 2, "holy_cross")) return;
    _holyCrossBig->Show();
    GhostGirl()->PlayHolyCrossAnim();
    sounds.Play(_ghostScreamSfx);
    HumanGirl()->PlayCuriousAnim();
    ToggleChooseButtons(true);
  }

  void OnMirrorDrop() {
    if (!BeginTest(_mirror, 3, "mirror")) return;
    sounds.Play(_mirrorSfx);
    GhostGirl()->ShowMirror(true);
    HumanGirl()->ShowMirror(false);
    ToggleChooseButtons(true);
  }

  void OnLanternDrop() {
    if (!BeginTest(_lantern, 4, "lantern")) return;
    sounds.Play(_lanternSfx);
    GhostGirl()->ShowLantern(true);
    HumanGirl()->ShowLantern(false);
    ToggleChooseButtons(true);
  }

  // The reading is one picture, cold on the left: the ghost stands on the left this round.
  void OnThermometerDrop() {
    if (!BeginTest(_thermometer, 5, "thermometer")) return;
    // The draw is overruled before any answer can be given. This can't be noticed, as both girls
    // look alike until a test makes them react. If the draw was 1, it becomes 0, the human is now
    // _ghostArr[1], and the right button wins.
    _ghostId = static_cast<int>(GhostId::Left);
    _thermometerObj->Show();
    ToggleChooseButtons(true);
  }

  // Each button names the human's side.
  void OnLeftButtonClick() { Answer(Ghost() == GhostId::Right); }
  void OnRightButtonClick() { Answer(Ghost() == GhostId::Left); }

  // A right answer leads on to the next round or the win, a wrong one loses at once. Both ways
  // turn the buttons off, so a second tap can't count the same round twice.
  void Answer(bool right) {
    if (HasResult()) return;
    if (right) {
      NextStep();
      return;
    }
    LogFinishAction(_currentStep, StepType::Wrong_Step);
    ToggleChooseButtons(false);
    _lose = true;
  }

  void NextStep() {
    LogAction(_currentHintId, _currentStep, StepType::Key_Step);
    for (const Ref<Object>& shown : {_holyCrossBig, _thermometerObj, _tvOn})
      if (shown->IsActiveSelf()) shown->Hide();
    ToggleChooseButtons(false);
    // Must be read before DrawGhost below, which may swap the sides. The sequence keeps this copy,
    // so the saved girl appears where the human of this round stood.
    const float humanX = HumanGirl()->GetObject().Position().x;
    _counter += 1;
    if (_counter <= std::ssize(_roundMarks)) _roundMarks[_counter - 1]->Show();
    // The win is set before the farewell scene starts. The scene still plays, but its last
    // callback sees _win and brings in no new pair.
    if (_counter >= std::ssize(_hintLocalizeKeyId)) _win = true;
    // Drawing while the old pair is still visible is harmless to their looks, since the reactions
    // were handed out at the drop and are not worked out again.
    DrawGhost();
    saved.Kill();
    saved = Sequence()
                .AppendCallback([this, humanX] {
                  // The twins vanish in the same callback that shows the saved girl, a separate
                  // object put in the human's place, so the change looks like one girl staying
                  // behind.
                  for (const Ref<Level092Ghost>& girl : _ghostArr) girl->GetObject().Hide();
                  sounds.Play(_girlSavedSfx);
                  _savedGirl->SetPosition({humanX, _girlInPos->Position().y});
                  _savedGirl->Show();
                  _savedFigure->SetAnimation("cheer", true);
                  UIExtensions::DoPunchAnim(_savedGirl, 1);
                  Say(_savedSay, "lv92_saved", 1.6f);
                })
                .AppendInterval(1.5f)
                .AppendCallback([this] {
                  // The punch plays with her scale, so it is ended and the scale set back to 1
                  // before she walks off.
                  KillTweens(_savedGirl);
                  _savedGirl->SetScale(1);
                  _savedFigure->SetAnimation("walk", true);
                })
                .Append(MoveX(_savedGirl, _girlOutPos->Position().x, 0.5f))
                .AppendCallback([this] {
                  _savedSay->GetObject().Hide();
                  _savedFigure->SetAnimation("cheer", true);
                  if (_win) return;
                  _savedGirl->Hide();
                  // She is put back at her entry mark while hidden, ready for the next rescue.
                  _savedGirl->SetPosition(_girlInPos->Position());
                  ShowGirls();
                });
  }

  // A key's place in the list is the hint id its test passes to BeginTest: television 0, cat 1,
  // cross 2, mirror 3, lantern 4, thermometer 5. The length also sets how many rounds must be won,
  // so adding or removing a key changes when the level ends.
  FIELD(std::vector<std::string>, _hintLocalizeKeyId);
  FIELD(Ref<Area>, _wellArea);
  FIELD(Ref<Area>, _crossArea);
  FIELD(Ref<TouchableObject>, _door);
  FIELD(Ref<TouchableObject>, _window);
  FIELD(Ref<TouchableObject>, _lightSwitch);
  FIELD(Ref<DraggableObject>, _tv);
  FIELD(Ref<DraggableObject>, _glue);
  FIELD(Ref<DraggableObject>, _thermometer);
  FIELD(Ref<DraggableObject>, _mirror);
  FIELD(Ref<DraggableObject>, _lantern);
  FIELD(Ref<DraggableObject>, _cat);
  FIELD(Ref<DraggableObject>, _holyCross);
  FIELD(Ref<Object>, _doorOpen);
  FIELD(Ref<Object>, _windowOpen);
  FIELD(Ref<Object>, _lightSwitchOff);
  FIELD(Ref<Object>, _lightSwitchOn);
  FIELD(Ref<Object>, _lanternOff);
  FIELD(Ref<Object>, _lanternOn);
  FIELD(Ref<Object>, _thermometerObj);
  FIELD(Ref<Object>, _tvOn);
  FIELD(Ref<Object>, _brokenHolyCross);
  FIELD(Ref<Object>, _holyCrossBig);
  FIELD(Ref<Object>, _savedGirl);
  FIELD(Ref<SkeletalUIAnimationController>, _savedFigure);
  FIELD(Ref<Object>, _scare);
  FIELD(Ref<Object>, _girlInPos);
  FIELD(Ref<Object>, _girlOutPos);
  FIELD(Ref<Object>, _savedGirlsGroup);
  // Needs exactly two girls, left then right, to match GhostId.
  FIELD(Refs<Level092Ghost>, _ghostArr);
  // One more is shown after each round won, the first at index 0. The list may be shorter than the
  // number of rounds; the extra wins then show no mark.
  FIELD(Refs<Object>, _roundMarks);
  FIELD(Ref<LevelDialog>, _savedSay);
  FIELD(Ref<Object>, _lonelyGhost);
  FIELD(Ref<LevelDialog>, _ghostSay);
  FIELD(Ref<Object>, _chooseBtn);
  FIELD(Ref<Button>, _leftBtn);
  FIELD(Ref<Button>, _rightBtn);
  FIELD(Sound, _openDoorSfx);
  FIELD(Sound, _lightSwitchSfx);
  FIELD(Sound, _girlSavedSfx);
  FIELD(Sound, _winSfx);
  FIELD(Sound, _loseSfx);
  FIELD(Sound, _tvGhostSfx);
  FIELD(Sound, _catSfx);
  FIELD(Sound, _ghostScreamSfx);
  FIELD(Sound, _holyCrossSfx);
  FIELD(Sound, _mirrorSfx);
  FIELD(Sound, _lanternSfx);

  std::vector<int> _listUsedHint;
  std::string _currentStep;
  int _currentHintId = 0;
  int _ghostId = 0;
  int _counter = 0;
  // True from the moment a pair is in place until a test item is dropped on them. Door, curtains,
  // switch and glue all wait for it too.
  bool _canInteract = false;
  Tween saved;
  Tween glued;
  Tween fadeButtons;
  LevelSounds sounds;
};

REGISTER_COMPONENT(Level092);

}  // namespace quandrel::level092
