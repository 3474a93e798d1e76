// A haunted bathroom is cleaned with eight tools in one order. Its owner was in the bath all along.
#include "core/ui_extensions.h"
#include "engine/gpu/texture_cache.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/makeover/makeover_level.h"
#include "shell/popups/popup_hint.h"

namespace quandrel::level007 {

// Drives the bathroom level as one long routine: CleanUp arms a tool with its target, waits until
// that tool is finished, puts the mess away and has SwitchState move _currentState on before the
// next tool is armed. The candle and the wrench bring behaviour of their own, one acting while
// carried and the other when let go. The state's name also builds the text keys of the hints and
// the cat's lines, so an enumerator and its texts must change together. Opening runs beside
// CleanUp, and JumpScare ends the chain with a win.
NAMED_ENUM(Level007State, WebClean, Candle, DirtClean, FaucetFix, WaterSpray, FoamSpray, FoamClean,
           Curtain, JumpScare);

// Sets the seal alight at a touch, and flies home while it burns.
class Level007_Candle : public MakeoverDraggable {
 public:
  void Init(Ref<Node> targetRect, Ref<SkeletalAnimator> seal) {
    correctTool = true;
    _targetRect = targetRect;
    _seal = seal;
  }

 private:
  void OnCarry() override {
    if (!UIExtensions::IsOverlaps(this, _targetRect)) return;
    // The drag ends before the flight home starts, so the pointer and the tween do not both move
    // the candle.
    LetGo();
    _level->SetInteractable(false);
    MoveAnchored(this, startPos, 0.5f).SetUnscaled().OnComplete([this] { GoHome(); });
    Play(_sealBurnSound);
    _onBurn.Raise();
    // Flight and burning run side by side, each with its own callback; correctTool is cleared when
    // the seal's animation ends, however soon the candle is home.
    _seal->PlayActionAnim(false, [this] { correctTool = false; });
  }

  FIELD(Sound, _sealBurnSound);
  FIELD(Event<>, _onBurn);
  Ref<Node> _targetRect;
  Ref<SkeletalAnimator> _seal;
};

// Let go over the faucet, it fits itself to the nut and gives it a turn.
class Level007_Wrench : public MakeoverDraggable {
 public:
  void Init(Ref<Node> targetRect, Ref<SkeletalAnimator> target) {
    correctTool = true;
    _targetRect = targetRect;
    _targetSkeletal = target;
  }

 private:
  void OnRelease() override {
    if (UIExtensions::IsOverlaps(this, _targetRect)) {
      StartRoutine(FixLeakingFaucetAnimation());
    } else {
      GoHome();
    }
  }

  Routine FixLeakingFaucetAnimation() {
    // Locked first, as the steps below take 2.5 s: 0.75 to the nut, 0.5 to turn, 0.5 to turn back
    // and 0.75 home.
    _level->SetInteractable(false);
    co_await MoveTipTo(_targetRect->Position(), 0.75f).SetUnscaled();
    Play(_turnSound);
    co_await TurnOnNut(-20);
    // The faucet changes at the far end of the turn, 1.25 s in, not when the wrench is back home.
    _targetSkeletal->PlayIdleAnim(false);
    _onFixed.Raise();
    co_await TurnOnNut(0);
    co_await MoveAnchored(this, startPos, 0.75f).SetUnscaled();
    GoHome();
    correctTool = false;
  }

  // The angle is where the turn ends, not an amount to add: the second call's 0 undoes the first
  // one's -20.
  Tween TurnOnNut(float degrees) {
    return RotateLocal(this, degrees, 0.5f).SetUnscaled().OnUpdate([this] {
      // Turning the wrench carries its tip off the nut, so each update shifts the whole wrench by
      // the gap. With the tip 3 right of the nut, the wrench moves 3 left.
      SetPosition(Position() + _targetRect->Position() - Eraser->Position());
    });
  }

  FIELD(Sound, _turnSound);
  FIELD(Event<>, _onFixed);
  Ref<Node> _targetRect;
  Ref<SkeletalAnimator> _targetSkeletal;
};

constexpr float kFigureSteps = 20;  // a second: smooth enough for an idle loop, and cheap

class Level007 : public MakeoverLevel {
 public:
  void Initialize() override {
    MakeoverLevel::Initialize();
    // The dripping tap, the cat and the seal's glow move on the same few frames.
    StartRoutine(StepFigures(kFigureSteps, ScaleEach(steppedFigures, steppedLoops)));
    Watch(CleanUp());
  }

  void StartLevel() override {
    MakeoverLevel::StartLevel();
    Watch(Opening());
  }

  void ShowHint() override {
    // No task is left to hint at by then.
    if (_currentState == Level007State::JumpScare) return;
    _popupHint->Init(TextKey("lv7_hint_" + GetStepName()), _hintSpr, false);
    _popupHint->Show();
  }

  void DropWrongTool() override {
    MakeoverLevel::DropWrongTool();
    CatReacts("react");
    CatComplains();
  }

  void SetLose() override {
    MakeoverLevel::SetLose();
    // Undoes the Add in Opening, under the same owner, so no drip is heard after the loss.
    _leakingFaucet->GetSkeletonGraphic()->animationEvent.Remove(this);
    _cat->SetAnimation("scared");
    Say(_catDialog, "lv7_say_lost", 3);
  }

  OPERATION(AskForMore) { Say(_catDialog, "lv7_say_more", 3); }

 private:
  // FaucetFix becomes "faucetfix", hence "lv7_hint_faucetfix" and "lv7_say_faucetfix". JumpScare
  // shows no hint, but SwitchState still asks for its "lv7_say_" text.
  std::string GetStepName() const override { return ToLower(NameOf(_currentState)); }

  Routine Opening() {
    co_await RealSeconds(1.5f);
    Play(_curtainSound);
    _curtainReveal->SetTimeScale(2);
    _curtainReveal->PlayActionAnim(false, [this] {
      SoundManager::PlayPickItemSound();
      ShowPanel();
      // Added only once the curtain has opened, so the tap is not heard behind it.
      _leakingFaucet->GetSkeletonGraphic()->animationEvent.Add(this, [this](std::string_view name) {
        if (name == "drip") Play(_waterDrop);
      });
      _curtainReveal->Hide();
      CatComplains();
    });
  }

  // A mess that has been rubbed out is destroyed, as its pixels take megabytes.
  Routine CleanUp() {
    _featherDust->Init(_web);
    co_await _featherDust->Finished();
    _web->DestroyObject();
    co_await SwitchState(Level007State::Candle);

    _candle->Init(_sealingRect, _burningSeal);
    co_await _candle->Finished();
    _sealingRect->Hide();
    co_await SwitchState(Level007State::DirtClean);

    _broom->Init(_dirt);
    co_await _broom->Finished();
    _dirt->DestroyObject();
    co_await SwitchState(Level007State::FaucetFix);

    _wrench->Init(_leakingFaucetRect, _leakingFaucet);
    co_await _wrench->Finished();
    co_await SwitchState(Level007State::WaterSpray);

    _wet->Show();
    _faucet->Init(_wet);
    co_await _faucet->Finished();
    _wet->RevealAll();
    co_await SwitchState(Level007State::FoamSpray);

    _foamSprayer->Init(_foamManager);
    co_await _foamSprayer->Finished();
    co_await SwitchState(Level007State::FoamClean);

    // Shown before the towel is armed: rubbing opens holes in _dirtyRoom, and these two must
    // already be there to be seen through them.
    _cleanRoom->Show();
    _ghost->Show();
    _towel->Init(_dirtyRoom);
    co_await _towel->Finished();
    _dirtyRoom->DestroyObject();
    // Not awaited: the ghost takes 2 s to go, a delay of 1 and a fade of 1, while the next step
    // gets under way.
    GhostSmilesAndFades();
    co_await SwitchState(Level007State::Curtain);

    _curtainTargetImg->Parent()->Show();
    _curtain->Init(_curtainTargetImg);
    co_await _curtain->Finished();
    co_await RollCurtainDown();
    HidePanel();
    co_await SwitchState(Level007State::JumpScare);

    co_await JumpScare();
  }

  Routine SwitchState(Level007State newState) {
    // Started while _currentState still names the finished step, and awaited only below, so the
    // cat cheers meanwhile and the next tool waits for both.
    const RoutineHandle thumb = StartRoutine(FinishStep());
    _currentState = newState;
    CatReacts("happy");
    co_await thumb;
    CatComplains();
  }

  // The cat names the next mess, so that the order need not be guessed.
  void CatComplains() { Say(_catDialog, "lv7_say_" + GetStepName(), 4); }

  void CatReacts(std::string_view animation) {
    _cat->SetAnimation(animation, false);
    _cat->AddAnimation("sit");
  }

  void GhostSmilesAndFades() {
    Play(_ghostSmileSound);
    _ghost->SetAnimation("happy");
    Fade(_ghost, 0, 1).SetDelay(1).SetUnscaled().OnComplete([this] { _ghost->Hide(); });
  }

  Routine RollCurtainDown() {
    SetInteractable(false);
    _curtain->Hide();
    _curtainOutline->Hide();
    UIExtensions::SetImageColorAlpha(_curtainTargetImg, 1);
    SoundManager::PlayPickItemSound();
    co_await RealSeconds(0.5f);
    // The handle is kept because a looping sound has to be stopped by hand, here as soon as the 2
    // s roll ends.
    const SfxHandle rolling = SoundManager::PlaySfx(_curtainRollingSound, true);
    co_await ScaleY(_rollingRect, 1, 2).SetUnscaled();
    rolling.Stop();
  }

  Routine JumpScare() {
    // The player can do nothing more, so the clock must not run out during the scene.
    GameplayManager::Instance()->StopCountdown();
    for (int knock = 0; knock < 3; ++knock) {
      co_await RealSeconds(0.25f);
      Play(_doorKnockSound);
      // A punch of 0.2 s is over before the next knock, 0.25 s later, so each starts from the
      // curtain's resting scale.
      PunchScale(_rollingRect, {0.03f, -0.02f}, 0.2f).SetUnscaled();
    }
    _cat->SetAnimation("scared");
    // The fade lasts 2 s but only 1 is waited, so the figure is still darkening as the walk
    // begins.
    Fade(_silhouette, 1, 2).SetUnscaled();
    co_await RealSeconds(1);

    Play(_mysterySound);
    co_await WalkUpToCurtain();
    _cleanBg->Hide();
    _jumpScareSkeletal->Show();
    // The win comes when this animation ends, not when the routine does; the sound at 1 s and the
    // line at 1.6 s are timed against its start.
    _jumpScareSkeletal->PlayActionAnim(false, [this] { ForceWin(); });
    co_await RealSeconds(1);
    Play(_jumpScareSound);
    co_await RealSeconds(0.6f);
    Say(_ghostDialog, "lv7_say_occupied", 4);
  }

  Tween WalkUpToCurtain() {
    // The walls rush by too fast to be worth loading again at four times the pixels.
    if (IsSmallScreen()) {
      _walls->SetTexture(std::make_shared<Texture>(_walls->GetSprite().Pixels(Resolution::Half)));
    }
    _leakingFaucet->Hide();
    _catDialog->Hide();
    const Tween walk = Sequence().SetUnscaled();
    // Each stride overshoots and sinks back by 100: -300, -200, -600, -500, -800, -700. At 0.75 s
    // a stride, the three take 2.25 s.
    for (const float stride : {-300.f, -600.f, -800.f}) {
      walk.Append(MoveAnchoredY(_cleanBg, stride, 0.5f))
          .Append(MoveAnchoredY(_cleanBg, stride + 100, 0.25f).SetEase(Ease::InQuad));
    }
    // Inserted at 0, the zoom runs along with the strides and outlasts them by 0.75 s, so awaiting
    // the walk takes 3 s.
    return walk.Insert(0, ScaleTo(_cleanBg, 4, 3).SetEase(Ease::InOutQuad));
  }

  FIELD(Ref<DragToEditTool>, _featherDust);
  FIELD(Ref<Level007_Candle>, _candle);
  FIELD(Ref<DragToEditTool>, _broom);
  FIELD(Ref<Level007_Wrench>, _wrench);
  FIELD(Ref<DragToEditTool>, _faucet);  // the hand shower
  FIELD(Ref<FoamSprayer>, _foamSprayer);
  FIELD(Ref<DragToEditTool>, _towel);
  FIELD(Ref<DragAndDropTool>, _curtain);

  // Gone once its step is over, as are _dirt and _dirtyRoom: later steps must not touch them.
  FIELD(Ref<ErasableImage>, _web);
  FIELD(Ref<Object>, _sealingRect);
  FIELD(Ref<SkeletalAnimator>, _burningSeal);
  FIELD(Ref<ErasableImage>, _dirt);
  FIELD(Ref<Object>, _leakingFaucetRect);
  FIELD(Ref<SkeletalAnimator>, _leakingFaucet);
  FIELD(Ref<RevealableImage>, _wet);
  FIELD(Ref<FoamManager>, _foamManager);
  FIELD(Ref<ErasableImage>, _dirtyRoom);
  FIELD(Ref<Object>, _cleanRoom);
  FIELD(Ref<Image>, _walls);
  FIELD(Ref<Image>, _curtainTargetImg);
  FIELD(Ref<Object>, _curtainOutline);
  FIELD(Ref<Object>, _rollingRect);
  FIELD(Ref<Object>, _cleanBg);

  FIELD(Ref<SkeletalAnimator>, _curtainReveal);
  FIELD(Ref<SkeletalUIAnimationController>, _cat);
  FIELD(Ref<LevelDialog>, _catDialog);
  FIELD(Ref<SkeletalUIAnimationController>, _ghost);
  FIELD(Ref<LevelDialog>, _ghostDialog);
  FIELD(Ref<Object>, _silhouette);
  FIELD(Ref<SkeletalAnimator>, _jumpScareSkeletal);
  FIELD(Sprite, _hintSpr);

  FIELD(Sound, _curtainSound);
  FIELD(Sound, _waterDrop);
  FIELD(Sound, _ghostSmileSound);
  FIELD(Sound, _curtainRollingSound);
  FIELD(Sound, _doorKnockSound);
  FIELD(Sound, _mysterySound);
  FIELD(Sound, _jumpScareSound);
  FIELD(Refs<SkeletalUIAnimationController>, steppedFigures);
  FIELD(Refs<Object>, steppedLoops);

  // CleanUp starts with the duster without a SwitchState, so this must name the first step; after
  // that only SwitchState writes it.
  Level007State _currentState = Level007State::WebClean;
};

REGISTER_COMPONENT(Level007_Candle);
REGISTER_COMPONENT(Level007_Wrench);
REGISTER_COMPONENT(Level007);

}  // namespace quandrel::level007
