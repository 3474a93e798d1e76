// A woman is made up as a ghost for a costume party, with the tools in one order. Then the sheet on
// the sofa flies on to her, the doorbell rings, and in the dark she gives her friend a fright.
#include "components/skeletal/mix_and_match_graphic.h"
#include "core/gameplay_manager.h"
#include "core/ui_extensions.h"
#include "engine/time.h"
#include "levels/kit/answer_mark.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/makeover/makeover_level.h"

namespace quandrel::level005 {

constexpr float kFigureSteps = 10;  // a second: smooth enough for her idle loop, and cheap

NAMED_ENUM(Level005State, Tissue, Cushion, Eyebrow, Eyeshadow, Eyelash, Blush, Lipstick, Hair,
           Jumpscare);

// Face paint that comes up on her skin, face, ears and neck alike, while the puff is held on her
// face: `_time` seconds of holding in all, over as many holds as it takes. Its own rectangle is
// where the puff must be. Once it is all white, her rosy cheeks are painted over too.
class Whitening : public Component {
 public:
  bool IsDone() const { return _held >= _time; }
  // Paints on from where the last hold stopped.
  void WhiteningColor() {
    if (!IsDone()) _running = true;
  }
  // Before any painting this does nothing.
  void PauseWhitening() { _running = false; }
  bool IsRunning() const { return _running; }

 private:
  void Tick() override {
    if (!_running) return HeldStill();
    _held = std::min(_time, _held + Time::UnscaledDelta());
    const float t = _held / _time;
    const float share = t * t * t * t;  // eased in, quartic
    // Each new shade is a new picture of every part of her skin, so it changes in steps too
    // small to see rather than every frame.
    const int shade = static_cast<int>(share * kShades);
    if (shade == _shade) return;
    _shade = shade;
    const float painted = static_cast<float>(shade) / kShades;
    _looks->GetSkeletonGraphic()->Dye(Dyes().Set("skin", _bare + (_paint - _bare) * painted));
    if (!IsDone()) return;
    _running = false;
    // Her cheeks are painted over, and her smile wears no blush on the paint.
    _looks->AddSkin({"cheeks-none", "face-happy"});
  }

  FIELD(float, _time, 3);
  FIELD(Ref<MixAndMatchGraphic>, _looks);
  FIELD(Color, _bare);
  FIELD(Color, _paint);
  static constexpr int kShades = 16;
  float _held = 0;
  int _shade = 0;
  bool _running = false;
};

// The puff: held over her face, it paints it; let go, it stops.
class CushionTool : public MakeoverDraggable {
 public:
  void Init(Ref<Whitening> whiteBody) {
    correctTool = true;
    _whiteBody = whiteBody;
  }

 private:
  void OnCarry() override {
    if (_isWhitening || !UIExtensions::IsOverlaps(this, _whiteBody)) return;
    _whiteBody->WhiteningColor();
    _isWhitening = true;
    if (_cushionFx) _cushionFx->Show();
  }

  void OnRelease() override {
    GoHome();
    _isWhitening = false;
    if (_whiteBody->IsDone()) {
      correctTool = false;
    } else {
      _whiteBody->PauseWhitening();
    }
  }

  OPTIONAL_FIELD(Ref<Object>, _cushionFx);  // shown from the first painting on
  Ref<Whitening> _whiteBody;
  bool _isWhitening = false;
};

// Her neat bun, tapped until it comes loose. A hand points at it through its step and counts
// down the taps still to come.
class UglyHair : public Component, public PressHandler {
 public:
  void Init() {
    _armed = true;
    if (!_cue) return;
    _cue->Show();
    ShowTapsLeft();
    MoveLocalY(_cue, 18, 0.45f).SetRelative().SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
  }
  auto GaveWay() const {
    return Until(
        [self = Ref<const UglyHair>(this)] { return self->_counter >= self->_clickLimit; });
  }
  int Taps() const { return _counter; }

 private:
  void OnPointerClick(const PointerEvent&) override {
    if (!_armed || _counter >= _clickLimit) return;
    SoundManager::PlayPickItemSound();
    UIExtensions::DoPunchAnim(Ref<Node>(this), 1);
    ++_counter;
    ShowTapsLeft();
    if (_counter < _clickLimit) return;
    Hide();
    if (_cue) _cue->Hide();
  }

  void ShowTapsLeft() {
    if (_tapsLeft) _tapsLeft->SetText(std::to_string(_clickLimit - _counter));
  }

  FIELD(int, _clickLimit, 4);
  OPTIONAL_FIELD(Ref<Object>, _cue);
  OPTIONAL_FIELD(Ref<Label>, _tapsLeft);
  bool _armed = false;
  int _counter = 0;
};

class Level005 : public MakeoverLevel {
 public:
  void Initialize() override {
    MakeoverLevel::Initialize();
    // While she is made up she moves on a few frames a second; her scare plays smoothly.
    _girlSteps = ScaleEach({_girl});
    _stepping = StartRoutine(StepFigures(kFigureSteps, _girlSteps));
    for (const Ref<MakeoverDraggable> tool : Tools()) {
      tool->droppedWrong.Add(this, [this, tool] { ShowWrongTool(tool); });
    }
    Watch(MakeOver());
  }

  void StartLevel() override {
    MakeoverLevel::StartLevel();
    ShowPanel();
    AsksForNext();
  }

  void ShowHint() override {
    if (_currentState == Level005State::Jumpscare) return;
    ShowHintText("lv5_hint_" + GetStepName());
  }

  // She names the tool that was right, and with one heart left, that heart throbs.
  void DropWrongTool() override {
    MakeoverLevel::DropWrongTool();
    if (!Hearts().AnyLeft()) _lastHeartBeat.Kill();
    if (HasResult() || !Hearts().AnyLeft()) return;
    SayUntilNext(_girlDialog, "lv5_wrong_" + GetStepName());
    if (Hearts().Left() == 1 && !_lastHeartBeat.IsActive()) {
      _lastHeartBeat = ScaleTo(Hearts().NextToGo(), 1.3f, 0.35f)
                           .SetEase(Ease::InOutSine)
                           .SetLoops(-1, LoopType::Yoyo)
                           .SetUnscaled();
    }
  }

  OPERATION(AskForMore) { SayUntilNext(_girlDialog, "lv5_say_more"); }

  Routine ShowWinEffect() override {
    if (_forceWin) co_return;
    co_await RealSeconds(5.5f);  // the sheet is on and her friend is in
    co_await GirlPopsUp();
  }

 private:
  std::string GetStepName() const override { return ToLower(NameOf(_currentState)); }

  std::vector<Ref<MakeoverDraggable>> Tools() const {
    return {_tissue, _cushion, _eyebrow, _eyeshadow, _eyelash, _blush, _lipstick};
  }

  // The wrong tool shakes at home under a cross.
  void ShowWrongTool(Ref<MakeoverDraggable> tool) {
    if (HasResult() || !Hearts().AnyLeft() || !IsInteractable()) return;
    _wrongCross->SetPosition(tool->Position());
    _crossPop.Kill();
    _crossPop = PopMark(*this, _wrongCross, 0.8f).SetUnscaled();
    ShakeRotation(tool, 0.5f, 25).SetUnscaled();
  }

  Routine MakeOver() {
    _tissue->Init(_dirtyFace);
    co_await _tissue->Finished();
    _dirtyFace->Hide();
    co_await SwitchState(Level005State::Cushion);

    _whiteFace->Show();
    _cushion->Init(_whiteFace);
    co_await _cushion->Finished();
    co_await SwitchState(Level005State::Eyebrow);

    co_await PaintIn(_eyebrow, _beautyEyebrow, Level005State::Eyeshadow);
    co_await PaintIn(_eyeshadow, _beautyEyeshadow, Level005State::Eyelash);
    co_await PaintIn(_eyelash, _beautyEyelash, Level005State::Blush);
    co_await PaintIn(_blush, _beautyBlush, Level005State::Lipstick);
    co_await PaintIn(_lipstick, _beautyLipstick, Level005State::Hair);

    co_await _uglyHair->GaveWay();
    _girlLooks->AddSkin(_wildHair);
    _girlLooks->GetSkeletonGraphic()->Dye(_wigDye);
    for (const Ref<Object>& piece : _beautyHairList) {
      piece->Show();
      UIExtensions::DoPunchAnim(piece, 1);
    }
    FadePanels(0.5f);
    co_await SwitchState(Level005State::Jumpscare);
    co_await FadeToGhost();
  }

  Routine PaintIn(Ref<DragToEditTool> tool, Ref<RevealableImage> picture, Level005State next) {
    picture->Show();
    tool->Init(picture);
    co_await tool->Finished();
    picture->RevealAll();
    co_await SwitchState(next);
  }

  // The next step is armed at once; only the player waits for the thumb.
  Routine SwitchState(Level005State newState) {
    const RoutineHandle thumb = StartRoutine(FinishStep());
    _currentState = newState;
    // The hand points at her bun from the first moment of its step, under the thumb.
    if (newState == Level005State::Hair) _uglyHair->Init();
    _girl->SetAnimation("happy", false);
    _girl->AddAnimation("idle");
    if (newState == Level005State::Jumpscare) {
      // The last step wins at once; the ending plays off the clock.
      GameplayManager::Instance()->StopCountdown();
      _win = true;
    } else {
      AsksForNext();
    }
    co_await thumb;
  }

  // She names the next tool, and it stays said, so the order need never be guessed.
  void AsksForNext() { SayUntilNext(_girlDialog, "lv5_say_" + GetStepName()); }

  Routine FadeToGhost() {
    _girlDialog->Hide();
    _stepping.Stop();
    _girlSteps(1);
    co_await RealSeconds(1.5f);
    Play(_mysterySound);
    co_await PullSheetOn();
    Play(_doorbellSound);
    _darkRoom->SetAlpha(0);
    _darkRoom->Show();
    Fade(_darkRoom, 1, 2).SetEase(Ease::OutQuad).SetUnscaled();
    Fade(_table, 0, 2).SetEase(Ease::OutQuad).SetUnscaled();  // her costume is seen whole
    // Her friend lets herself in, in the dark, and walks up to her.
    _friendRoot->Show();
    _friend->SetAnimation("walk", true);
    co_await MoveAnchored(_friendRoot, _friendAt, 1.2f).SetUnscaled();
    _friend->SetAnimation("idle", true);
    co_await RealSeconds(0.8f);
    _normalBg->Hide();
  }

  // The friend takes the fright of her life: she leaps, hat and all, and screams.
  void FriendJumps() {
    _friendLooks->AddSkinSkeletonAnimation({"face-screaming", "arms-up"});
    _friend->SetAnimation("startle", false);
    _friend->AddAnimation("tremble");
    MoveAnchored(_friendRoot, _friendAt + Vec2{0, 90}, 0.18f)
        .SetEase(Ease::OutQuad)
        .SetLoops(2, LoopType::Yoyo)
        .SetUnscaled();
  }

  // The sheet that has hung over the sofa all along flies to her and becomes her costume.
  Routine PullSheetOn() {
    const Vec2 onHer = _girlRoot->AnchoredPosition() + _ghostBody->AnchoredPosition();
    MoveAnchored(_sheetOnSofa, onHer, 0.6f).SetEase(Ease::InOutQuad).SetUnscaled();
    co_await ScaleTo(_sheetOnSofa, 2, 0.6f).SetEase(Ease::InOutQuad).SetUnscaled();
    _ghostBody->SetAlpha(0);
    _ghostBody->Show();
    Fade(_ghostBody, 1, 0.5f).SetEase(Ease::OutQuad).SetUnscaled();
    co_await Fade(_sheetOnSofa, 0, 0.5f).SetUnscaled();
    _sheetOnSofa->Hide();
  }

  // One comic scare: she pops up with a "Boo!", her friend jumps, and she laughs at the fright;
  // the close-up stays long enough to be seen before the result.
  Routine GirlPopsUp() {
    _girl->SetAnimation("startle", false);
    co_await RealSeconds(0.6f);
    Play(_jumpscareSound);
    _girlLooks->AddSkinSkeletonAnimation({"face-screaming", "arms-up"});
    ScaleTo(_girlRoot, _jumpScareScale, 0.5f).SetUnscaled();
    co_await MoveAnchored(_girlRoot, _girlRoot->AnchoredPosition() + _jumpScareOffset, 0.5f)
        .SetUnscaled();
    SayUntilNext(_booDialog, "lv5_say_boo");  // held big until the result covers it
    FriendJumps();
    co_await RealSeconds(1.2f);
    Play(_smileSound);
    _girlLooks->AddSkinSkeletonAnimation({"face-laughing"});
    _girl->SetAnimation("laugh", true);
    co_await RealSeconds(2);
  }

  FIELD(Ref<DragToEditTool>, _tissue);
  FIELD(Ref<CushionTool>, _cushion);
  FIELD(Ref<DragToEditTool>, _eyebrow);
  FIELD(Ref<DragToEditTool>, _eyeshadow);
  FIELD(Ref<DragToEditTool>, _eyelash);
  FIELD(Ref<DragToEditTool>, _blush);
  FIELD(Ref<DragToEditTool>, _lipstick);

  FIELD(Ref<ErasableImage>, _dirtyFace);
  FIELD(Ref<Whitening>, _whiteFace);
  FIELD(Ref<RevealableImage>, _beautyEyebrow);
  FIELD(Ref<RevealableImage>, _beautyEyeshadow);
  FIELD(Ref<RevealableImage>, _beautyEyelash);
  FIELD(Ref<RevealableImage>, _beautyBlush);
  FIELD(Ref<RevealableImage>, _beautyLipstick);
  FIELD(Ref<UglyHair>, _uglyHair);
  OPTIONAL_FIELD(Refs<Object>, _beautyHairList);  // wisps that fly out of the loosened hair

  FIELD(Ref<Object>, _darkRoom);
  FIELD(Ref<Object>, _ghostBody);
  FIELD(Ref<Object>, _normalBg);
  FIELD(Ref<Object>, _table);
  FIELD(Ref<Object>, _sheetOnSofa);
  FIELD(Ref<SkeletalUIAnimationController>, _friend);
  FIELD(Ref<MixAndMatchGraphic>, _friendLooks);
  FIELD(Ref<Object>, _friendRoot);
  FIELD(Vec2, _friendAt);  // where she stops, beside her
  FIELD(Ref<SkeletalUIAnimationController>, _girl);
  FIELD(Ref<MixAndMatchGraphic>, _girlLooks);
  FIELD(Ref<Object>, _girlRoot);
  FIELD(Vec2, _jumpScareOffset);
  FIELD(float, _jumpScareScale, 1.15f);  // small enough that her waving hands stay on the stage
  FIELD(SkinNames, _wildHair);
  FIELD(Dyes, _wigDye);
  FIELD(Ref<LevelDialog>, _girlDialog);
  FIELD(Ref<LevelDialog>, _booDialog);  // her scare, big, in the close-up
  FIELD(Ref<Object>, _wrongCross);

  FIELD(Sound, _mysterySound);
  FIELD(Sound, _smileSound);
  FIELD(Sound, _jumpscareSound);
  FIELD(Sound, _doorbellSound);

  Level005State _currentState = Level005State::Tissue;
  std::function<void(float)> _girlSteps;
  RoutineHandle _stepping;
  Tween _crossPop;
  Tween _lastHeartBeat;
};

REGISTER_COMPONENT(Whitening);
REGISTER_COMPONENT(CushionTool);
REGISTER_COMPONENT(UglyHair);
REGISTER_COMPONENT(Level005);

}  // namespace quandrel::level005
