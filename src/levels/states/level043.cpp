// A woman runs to the harvest fair past a giant scarecrow. It sings with its back turned and then
// looks round; whoever is not behind cover by then gets a pumpkin for a head.
#include "engine/input/pointer.h"
#include "engine/particles/particle_effect.h"
#include "levels/kit/figure_steps.h"
#include "levels/states/level043_field_of_view.h"
#include "levels/states/level043_track.h"

namespace quandrel::level043 {

constexpr float kViewRadius = 5;
constexpr float kPatchShift = 100;

class HoldButton : public Component, public PressHandler {
 public:
  void Init(Action onPointerDown, Action onPointerUp) {
    _onPointerDown = std::move(onPointerDown);
    _onPointerUp = std::move(onPointerUp);
  }

  void OnPointerDown(const PointerEvent&) override {
    ScaleTo(this, 0.92f, 0.08f);
    if (_onPointerDown) _onPointerDown();
  }
  void OnPointerUp(const PointerEvent&) override {
    ScaleTo(this, 1, 0.08f);
    if (_onPointerUp) _onPointerUp();
  }

 private:
  Action _onPointerDown;
  Action _onPointerUp;
};

class Player043 : public SkeletalAnimator {
 public:
  void Init(Action onLose) { _onLose = std::move(onLose); }

  void Crouch() {
    Play(_sitSfx);
    PlayIdleAnim();
  }

  void PlayWinAnim() { PlayExtraAnim(_winAnim); }

  void PlayLoseAnim() {
    // Two cones scan again and again and may each see her, so only the first sighting plays the
    // loss and calls _onLose.
    if (std::exchange(_lose, true)) return;
    Play(_loseSfx);
    _caughtPuff->Play();
    PlayExtraAnim(_loseAnim);
    _onLose();
  }

 private:
  void OnStart() override {
    GetSkeletonGraphic()->animationEvent.Add(this, [this](std::string_view) { Play(_runSfx); });
  }

  FIELD(Sound, _runSfx);
  FIELD(Sound, _sitSfx);
  FIELD(Sound, _loseSfx);
  FIELD(std::string, _winAnim);
  FIELD(std::string, _loseAnim);
  FIELD(Ref<ParticleEffect>, _caughtPuff);
  Action _onLose;
  bool _lose = false;
};

class Level043 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    for (const Ref<DollTrigger>& mark : _listTrigger) {
      mark->Init([this](bool showTutorial) { Doll(showTutorial); }, _threshold);
    }
  }

  void StartLevel() override {
    Level::StartLevel();
    PauseBehindPopups();
  }

  Routine WaitForWin() override {
    co_await Level::WaitForWin();
    EndRace();
    _player->PlayWinAnim();
    // A skip can come in the middle of a look, which must not catch the winner.
    for (const Ref<FieldOfView>& cone : Cones()) cone->Hide();
    ShowPose(_dollSulking);
  }

  Routine WaitForLose() override {
    co_await Level::WaitForLose();
    EndRace();
  }

  Routine ShowWinEffect() override {
    Play(_winSfx);
    co_await Seconds(0.5f);
    for (const Ref<Object>& confetti : _confettiArr) confetti->Show();
    Play(_confettiSfx);
    co_await Seconds(0.5f);
    Play(_confettiSfx);
  }

  void ShowHint() override { ShowHintText(_hintLocalizeKey); }

 private:
  void OnStart() override {
    _player->Init([this] { _lose = true; });
    _mud->Init(_player);
    _escalator->Init(_player);
    // Pressing stops her and letting go sets her running, so the race runs by itself while the
    // button is left alone.
    _holdBtn->Init([this] { Stop(); }, [this] { Run(); });
    for (const Ref<FieldOfView>& cone : Cones()) {
      // Nearness alone wakes birds and tractors, even behind cover; catching the runner takes a
      // clear view as well.
      cone->onTargetNear.Add(this, Startle);
      cone->onTargetSeen.Add(this, Catch);
    }
    SetLayoutSequence();
    // Read before the routine starts, because each step overwrites timeScale; reading it back
    // inside would multiply one scale by the next.
    const float runnerPace = _player->GetSkeletonGraphic()->timeScale;
    // Those by the track idle on the same frames.
    StartRoutine(
        StepFigures(kRaceSteps, [this, runnerPace, trackside = ScaleEach(_trackside)](float scale) {
          // The scale is 0 between steps and on a step makes up for the time held: at 64 frames a
          // second, seven frames get 0 and the eighth gets 8, which averages 1. These figures and
          // the crow take it before a result resets it to 1, so they alone keep stepping after the
          // race.
          trackside(scale);
          _crow->Step(scale);
          if (HasResult()) scale = 1;
          _layoutSeq.SetTimeScale(scale);
          _shift.SetTimeScale(scale);
          _player->GetSkeletonGraphic()->timeScale = runnerPace * scale;
          for (const Ref<SkyScroll>& layer : _skyScroll) layer->SetTimeScale(scale);
        }));
    MoveAnchoredX(_player, 0, 2).OnComplete([this] {
      // The race may be decided during the two-second run-in, and then neither button nor track
      // may start after EndRace.
      if (HasResult()) return;
      _holdBtn->Show();
      SetTrackMoving(true);
    });
  }

  // After the tweens, so that the bar fills on the frame on which the track steps, not on a frame
  // of its own after it.
  void LateTick() override {
    // A fraction of the way, whatever the target's sign: x at -300 of -1200 gives 0.25. Between
    // steps x stays put, so an exact comparison is enough.
    const float run = _layoutRect->LocalPosition().x / _layoutTarget;
    if (run == _wayRun->fillAmount) return HeldStill();
    _wayRun->fillAmount = run;
  }

  void EndRace() {
    _holdBtn->Hide();
    // Killed before the hide, or the callback due at two seconds could show the tutorial again.
    _tutorialSeq.Kill();
    _tutorial->Hide();
    SetTrackMoving(false);
    _dollSeq.Pause();
    _song.Stop();
  }

  // The track

  void SetLayoutSequence() {
    // Built paused, so that SetTrackMoving decides when it goes. If 20 of 60 seconds have been
    // run, the track gets 40 for what remains.
    _layoutSeq = MoveAnchoredX(_layoutRect, _layoutTarget, _duration - _layoutElapsed)
                     .SetEase(Ease::Linear)
                     .OnComplete([this] { _win = true; })
                     .Pause();
  }

  void SetTrackMoving(bool moving) {
    moving ? _layoutSeq.Play() : _layoutSeq.Pause();
    for (const Ref<SkyScroll>& layer : _skyScroll) layer->SetSpeed(moving ? _skyScrollSpeed : 0);
  }

  // The track is paused before the patches are tried, so that it and _shift do not both move
  // _layoutRect. Patches are tested only at the press.
  void Stop() {
    if (HasResult()) return;
    _player->Crouch();
    SetTrackMoving(false);
    ShiftIfOn(_mud, -kPatchShift);
    ShiftIfOn(_escalator, kPatchShift);
  }

  void Run() {
    if (HasResult()) return;
    // A release inside the half second cuts the patch's shift short, since both tweens set the
    // same x.
    _shift.Kill();
    _player->PlayActionAnim();
    SetTrackMoving(true);
  }

  // The rest of the way, longer or shorter now, is run in the time that was left.
  void ShiftIfOn(Ref<SpecialObstacle> patch, float distance) {
    if (!patch->IsOverlapPlayer()) return;
    patch->PlayStopSfx();
    // Read before the kill, and added up, because each replacement tween counts from 0.
    _layoutElapsed += _layoutSeq.Elapsed();
    _layoutSeq.Kill();
    _shift.Kill();
    _shift = MoveAnchoredX(_layoutRect, distance, 0.5f).SetRelative();
    SetLayoutSequence();
  }

  // The scarecrow

  void Doll(bool showTutorial) {
    if (showTutorial) {
      _tutorialSeq = Sequence()
                         .InsertCallback(2, [this] { _tutorial->Show(); })
                         .InsertCallback(9, [this] { _tutorial->Hide(); })
                         .SetUnscaled();
    }
    // A mark reached during the ten seconds of a look is lost, since DollTrigger fires once.
    if (_dollSeq.IsPlaying()) return;
    // The cones open from 6.5 to 7.5 seconds, stay at full radius until 9 and are shut at 10, so
    // one look can catch her for at most about 3.5 seconds.
    _dollSeq = Sequence()
                   .InsertCallback(0, [this] { Sing(); })
                   .InsertCallback(5.1f, [this] { ShowPose(_dollFrontEyesShut); })
                   .InsertCallback(6, [this] { ShowPose(_dollFrontEyesOpen); })
                   .InsertCallback(6.5f, [this] { ShowFov(0, kViewRadius, 1); })
                   .InsertCallback(9, [this] { ShowFov(kViewRadius, 0, 1); })
                   .InsertCallback(10, [this] { ShowPose(_dollBack); });
  }

  void Sing() {
    _song = Play(_dollSfx);
    _dollNotes->Play();
  }

  // Hiding all three first lets the shown pose be one of them. _dollSulking is not in the list, so
  // once shown it stays.
  void ShowPose(Ref<Object> shown) {
    for (const Ref<Object>& pose : {_dollBack, _dollFrontEyesShut, _dollFrontEyesOpen})
      pose->Hide();
    shown->Show();
  }

  // This tween is not part of _dollSeq, so pausing that leaves the cones still opening or closing;
  // WaitForWin has to hide them itself.
  void ShowFov(float from, float to, float duration) {
    TweenValue(from, to, duration, [this](float radius) {
      for (const Ref<FieldOfView>& cone : Cones()) cone->viewRadius = radius;
    });
  }

  std::array<Ref<FieldOfView>, 2> Cones() const { return {_fieldOfViewLeft, _fieldOfViewRight}; }

  static void Startle(Ref<Collider> target) {
    if (const auto bird = target->Get<Bird>()) bird->PlaySurprise();
    if (const auto tractor = target->Get<Tractor>()) tractor->PlayMoving();
  }

  static void Catch(Ref<Collider> target) {
    if (const auto runner = target->Get<Player043>()) runner->PlayLoseAnim();
  }

  FIELD(std::string, _hintLocalizeKey);
  FIELD(Ref<HoldButton>, _holdBtn);
  FIELD(Ref<Player043>, _player);
  FIELD(Ref<Object>, _tutorial);
  FIELD(Refs<Object>, _confettiArr);
  FIELD(Sound, _winSfx);
  FIELD(Sound, _confettiSfx);

  FIELD(Ref<Object>, _layoutRect);
  FIELD(float, _layoutTarget);
  // Seconds of running for the whole way; time spent crouching is not counted, as the tween is
  // paused then.
  FIELD(float, _duration);
  FIELD(Ref<Image>, _wayRun);
  FIELD(Refs<SkyScroll>, _skyScroll);
  FIELD(Refs<SkeletalUIAnimationController>, _trackside);
  FIELD(Ref<Bird>, _crow);
  FIELD(float, _skyScrollSpeed);
  FIELD(Ref<Object>, _threshold);
  FIELD(Refs<DollTrigger>, _listTrigger);
  FIELD(Ref<SpecialObstacle>, _mud);
  FIELD(Ref<SpecialObstacle>, _escalator);

  FIELD(Ref<Object>, _dollBack);
  FIELD(Ref<Object>, _dollFrontEyesShut);
  FIELD(Ref<Object>, _dollFrontEyesOpen);
  FIELD(Ref<Object>, _dollSulking);
  FIELD(Ref<ParticleEffect>, _dollNotes);
  FIELD(Ref<FieldOfView>, _fieldOfViewLeft);
  FIELD(Ref<FieldOfView>, _fieldOfViewRight);
  FIELD(Sound, _dollSfx);

  Tween _layoutSeq;
  Tween _shift;
  Tween _dollSeq;
  Tween _tutorialSeq;
  SfxHandle _song;
  // Seconds run on track tweens already replaced; the current one's time is added only when a
  // patch replaces it.
  float _layoutElapsed = 0;
};

REGISTER_COMPONENT(Bird);
REGISTER_COMPONENT(DollTrigger);
REGISTER_COMPONENT(Escalator);
REGISTER_COMPONENT(HoldButton);
REGISTER_COMPONENT(Level043);
REGISTER_COMPONENT(Obstacles);
REGISTER_COMPONENT(Player043);
REGISTER_COMPONENT(SkyScroll);
REGISTER_COMPONENT(SpecialObstacle);
REGISTER_COMPONENT(Tractor);

}  // namespace quandrel::level043
