// The tutorial. A woman climbs down the outside of a hospital on a rope that grows by one borrowed
// thing a floor. Anything noisy gets her caught, and so does landing without the guard's taser.
#include "components/object_tappable.h"
#include "components/skeletal/skeletal_animator.h"
#include "engine/particles/particle_effect.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "shell/localization/text_key.h"

namespace quandrel::level021 {

// Someone who has a thing that can be taken, and makes a noise until told to stop.
class IdleAnimator : public Component {
 public:
  void PlayIdleWithObj() { _controller->SetAnimation(_idleWithObj); }
  void PlayIdleWithoutObj() { _controller->SetAnimation(_idleWithoutObj); }
  // Needed early as well as on deactivation: the level calls it once a slide has ended, or just
  // before a loss, so a wearer's loop does not run on over what comes next.
  void StopSfx() { SoundManager::StopSfx(_sfx); }

 protected:
  void OnStart() override { SoundManager::PlaySfx(_sfx, true); }
  void OnDeactivate() override { StopSfx(); }

  FIELD(Ref<SkeletalUIAnimationController>, _controller);
  FIELD(std::string, _idleWithObj);
  FIELD(std::string, _idleWithoutObj);
  FIELD(Sound, _sfx);
};

// For her the "obj" of the inherited idles is the taser: StunKiller picks PlayIdleWithObj and
// MeetKillerUnarmed picks PlayIdleWithoutObj.
class GirlAnimator : public IdleAnimator {
 public:
  // The attack loops, and `onComplete` runs each time round.
  void PlayAttack(Action onComplete) {
    _controller->SetAnimation(_attack, true, std::move(onComplete));
    _controller->AddAnimation(_idleWithObj, true, {}, {}, 0, 1);
  }

  void SetDead() {
    _controller->GetSkeletonGraphic()->greyscale = 1;
    _controller->SetAnimation("dizzy");
  }

 private:
  FIELD(std::string, _attack);
};

class PsychoAnimator : public IdleAnimator {
 public:
  void PlaySleepWithStrap() { Sleep(_sleepWithStrap); }
  void PlaySleepWithoutStrap() { Sleep(_sleepWithoutStrap); }
  void StopSleepSound() { SoundManager::StopSfx(_psychoSleepSound); }

 private:
  // Replaces the base override, which stops only `_sfx`. Either loop may be running, depending on
  // whether Sleep has been called, so both are stopped.
  void OnDeactivate() override {
    StopSfx();
    StopSleepSound();
  }

  // Runs for the needle and again each time the strap is picked up or put back while he sleeps.
  // The animation changes every time, but the sounds swap only on the first call: std::exchange
  // then returns false and leaves `_isSleep` true, so later calls return before a second loop is
  // started.
  void Sleep(std::string_view animation) {
    _controller->SetAnimation(animation);
    if (std::exchange(_isSleep, true)) return;
    StopSfx();
    SoundManager::PlaySfx(_psychoSleepSound, true);
  }

  FIELD(std::string, _sleepWithStrap);
  FIELD(std::string, _sleepWithoutStrap);
  FIELD(Sound, _psychoSleepSound);

  bool _isSleep = false;
};

constexpr float kHandSteps = 20;    // a second: the drag it shows still reads as a glide
constexpr float kFigureSteps = 10;  // a second, with the idle effects, as a cartoon's figures move

class KillerAnimator : public Component {
 public:
  void SetTimeScale(float scale) { _controller->SetTimeScale(scale); }
  void PlayNotice() { _controller->SetAnimation(_notice, false); }

  // Starts at a noise, then carries on with `animation`.
  void Glance(std::string_view animation) {
    PlayNotice();
    _controller->AddAnimation(animation);
  }

  // Three animations queued one after another. The hit sound hangs on a callback of the last one
  // rather than on a timer, so it keeps to that animation however long the earlier two take.
  void PlayAttack() {
    _controller->SetAnimation(_idle, false);
    _controller->AddAnimation(_attack1, false);
    _controller->AddAnimation(
        _attack2, false, {}, [this](std::string_view) { Play(_hitSound); }, 0, 0.5f);
  }

  // Both sounds start at once, while `_attack1` is still playing, and do not wait for the queued
  // animation.
  void PlayElectrocute() {
    _controller->SetAnimation(_attack1, false);
    _controller->AddAnimation(_electrocute);
    Play(_electrocuteSound);
    Play(_screamSound);
  }

 private:
  FIELD(Ref<SkeletalUIAnimationController>, _controller);
  FIELD(std::string, _idle);
  FIELD(std::string, _notice);
  FIELD(std::string, _attack1);
  FIELD(std::string, _attack2);
  FIELD(std::string, _electrocute);
  FIELD(Sound, _hitSound);
  FIELD(Sound, _electrocuteSound);
  FIELD(Sound, _screamSound);
};

class PatientAnimator : public Component {
 public:
  // Only sets a flag that SecondPatientSound reads at the next thump. The figure goes on thumping
  // in silence, and nothing here clears the flag again.
  void StopSound() { _stopSound = true; }

 private:
  void OnStart() override {
    _secondPatient->SetAnimation("thump", true, {},
                                 [this](std::string_view) { SecondPatientSound(); });
  }

  void SecondPatientSound() {
    if (!_stopSound) Play(_slamWallSound);
  }

  FIELD(Ref<SkeletalUIAnimationController>, _secondPatient);
  FIELD(Sound, _slamWallSound);

  bool _stopSound = false;
};

class Level021 : public Level {
 public:
  void ShowTutorial() override { Watch(ShowDragTutorial(), ShowTapTutorial()); }

  // The hint list needs an entry for each floor above the ground, plus a last one for after the
  // taser. With six entries in `_floorList`, GroundId() is 5, floors 0 to 4 use hints 0 to 4, and
  // the taser hint is number 5. On the ground there is nothing left to hint at.
  void ShowHint() override {
    if (_floorId >= GroundId()) return;
    ShowHintText(_hasGotTaser ? _listHintLocalizeKeyOrderById.back()
                              : _listHintLocalizeKeyOrderById.at(_floorId));
  }

  // Shared by GetCaught and MeetKillerUnarmed. Once `_win` is set, a late call does nothing.
  void SetLose() override {
    if (_win) return;
    _lose = true;
    Say(_dialog, _girlDefaultDialog, 2);
    GameplayManager::Instance()->StopCountdown();
    Play(_screamSound);
    Play(_jumpScareSound);
    _loseBg->Show();
  }

 private:
  using Handler = void (Level021::*)();

  void OnStart() override {
    // The killer, the trembling girl and the pointing hand move on the same few frames.
    StartRoutine(StepFigures(kFigureSteps, [this](float scale) {
      _killerAnimator->SetTimeScale(scale);
      _handAnimator->SetTimeScale(scale);
      if (const auto girl = _girlWithBlouse->Get<SkeletonGraphic>()) girl->timeScale = scale;
    }));
    Say(_dialog, _girlDefaultDialog, 3);
    Play(_evilLaughSound);
    Play(_screamSound);
    SoundManager::PlaySfx(_shiverSound, true);
    // The background starts as far on one side of zero as it must end on the other, and that whole
    // distance is split evenly over the slides. From y = -1500 with 5 slides, each one moves it
    // 3000 / 5 = 600, ending at 1500. `_floorList` must hold at least two entries, or this divides
    // by zero.
    _bgMoveY = std::abs(_bg->AnchoredPosition().y) * 2 / GroundId();

    Offer(_blouseShirt, &Level021::UseBlouse, [this](bool taken) { ShowBlouseTaken(taken); });
    Offer(_curtain, &Level021::UseCurtain, [this](bool taken) {
      if (taken) JingleCurtain();
    });
    Offer(_crutch, &Level021::UseCrutch);
    Offer(_chicken, &Level021::UseChicken);
    Offer(_strap, &Level021::UseStrap, [this](bool taken) { ShowStrapTaken(taken); });
    Offer(_wig, &Level021::UseWig,
          [this](bool taken) { ShowTaken(_wigObj, _oldManAnimator, taken); });
    Offer(_tie, &Level021::UseTie,
          [this](bool taken) { ShowTaken(_tieObj, _securityAnimator, taken); });
    Offer(_taser, &Level021::UseTaser);
    // The needle is the one item let go over someone other than the girl, so it does not go
    // through Offer.
    OnReleasedOver(this, _needle, _psychoArea, [this] { UseNeedle(); });
    _locker->OnTargetTapEvent.Add(this, [this](Ref<ObjectTappable>) { OnLockerTap(); });
  }

  // ClimbOut already stops this loop when she leaves the window; this covers the level closing
  // before that.
  void OnDeactivate() override { SoundManager::StopSfx(_shiverSound); }

  // Taking things

  // `use` runs when the item is given to her. Something that is worn also has `showTaken`, which
  // takes it off its wearer for the drag and puts it back after a miss.
  void Offer(
      Ref<DraggableObject> item, Handler use, std::function<void(bool)> showTaken = [](bool) {}) {
    item->OnStartDrag.Add(this, [=] { showTaken(true); });
    item->OnStopDrag.Add(this, [=, this] {
      // On a hit `showTaken(false)` is skipped, so the wearer stays without the item while `use`
      // takes over. A drop made while `_canInteract` is false counts as a miss, even right on top
      // of her.
      if (_canInteract && DroppedOn(item, _girlArea)) return (this->*use)();
      showTaken(false);
    });
  }

  void ShowBlouseTaken(bool taken) {
    _blouse->SetActive(taken);
    _girlWithBlouse->SetActive(!taken);
    _girlWithoutBlouse->SetActive(taken);
  }

  // The strap can be taken before or after the needle. Asleep, he needs the sleeping pair of
  // animations, since the plain idles used by ShowTaken would show him awake again.
  void ShowStrapTaken(bool taken) {
    if (!_isPsychoSleep) return ShowTaken(_strapObj, _psycho, taken);
    _strapObj->SetActive(taken);
    taken ? _psycho->PlaySleepWithoutStrap() : _psycho->PlaySleepWithStrap();
  }

  static void ShowTaken(Ref<Object> thing, Ref<IdleAnimator> wearer, bool taken) {
    thing->SetActive(taken);
    taken ? wearer->PlayIdleWithoutObj() : wearer->PlayIdleWithObj();
  }

  // The floors, from the top

  void UseBlouse() {
    // TieOn comes first because it clears `_canInteract`. The curtain is then switched off, as the
    // choice between the two has been made.
    TieOn(_blouseShirt, _blouseRope, "blouse", StepType::Key_Step);
    _curtain->SetInteractable(false);
    ClimbOut();
    SlideDown();
  }

  void UseCurtain() {
    TieOn(_curtain, _curtainRope, "curtain", StepType::Wrong_Step);
    _blouseShirt->Hide();
    ClimbOut();
    Play(_curtainSound);
    _killerAnimator->PlayNotice();
    // The loss is built up in steps: he notices at once, appears in his approaching pose after 1
    // second, and GetCaught ends the level at 1.5 seconds.
    Later(1, [this] { Pounce(_killerAnimator, _killerApproach); });
    GetCaught();
  }

  // Its bells ring as soon as it is picked up, so the danger shows before it is used.
  void JingleCurtain() {
    Play(_curtainSound);
    _killerAnimator->Glance(_killerSearch);
    // Hidden first so that Show turns it on afresh, even if an earlier pick-up left it showing.
    _killerStartle->Hide();
    _killerStartle->Show();
    Say(_dialog, _curtainDialog.Name(), 2.5f);
  }

  void UseCrutch() {
    TieOn(_crutch, _crutchRope, "crutch", StepType::Key_Step);
    _chicken->SetInteractable(false);
    // The thumping goes on through the slide and falls silent only when she arrives at the next
    // floor.
    SlideDown([this] { _patient->StopSound(); });
  }

  void UseChicken() {
    TieOn(_chicken, _chickenRope, "chicken", StepType::Wrong_Step);
    _crutch->SetInteractable(false);
    Play(_chickenSound);
    _killer->Show();
    // He is in place after half a second, which leaves a full second before GetCaught brings the
    // loss.
    MoveAnchoredX(_killer, 326, 0.5f).SetEase(Ease::InQuad).SetUnscaled().OnComplete([this] {
      Play(_mysterySound);
    });
    GetCaught([this] { _patient->StopSound(); });
  }

  // Uses no rope and moves no floor, so TieOn is not called and she can still be given things.
  // What it changes is `_isPsychoSleep`, which decides how ShowStrapTaken looks and whether
  // UseStrap slides down or loses.
  void UseNeedle() {
    LogFinishAction("needle", StepType::Normal_Step);
    _needle->Hide();
    _psycho->PlaySleepWithStrap();
    _jab->Show();
    Play(_jabSound);
    _isPsychoSleep = true;
  }

  void UseStrap() {
    TieOn(_strap, _strapRope, "strap", _isPsychoSleep ? StepType::Key_Step : StepType::Wrong_Step);
    _needle->SetInteractable(false);
    // Asleep, he is left behind like the others, and his sleep sound stops on arrival. Awake, the
    // code below swaps him for his escaping figure after 1 second and loses at 1.5.
    if (_isPsychoSleep) return SlideDown([this] { _psycho->StopSleepSound(); });
    Later(1, [this] { Pounce(_psycho, _psychoEscape); });
    GetCaught([this] { _psycho->StopSfx(); });
  }

  void UseWig() {
    TieOn(_wig, _wigRope, "wig", StepType::Key_Step);
    SlideDown([this] { _oldManAnimator->StopSfx(); });
  }

  void OnLockerTap() {
    LogFinishAction("open_locker", StepType::Normal_Step);
    // Showing this also ends the wait in ShowTapTutorial, which then takes the tapping hand away.
    _lockerOpen->Show();
    _key->Hide();
    _taser->Show();
    Play(_foundTaserSound);
  }

  // She stays on the same floor, so there is no TieOn or SlideDown. The flag it sets picks the
  // last hint, the step type logged for the tie, and the ending in OnGround.
  void UseTaser() {
    LogFinishAction("taser", StepType::Normal_Step);
    _taser->Hide();
    _taserOnHand->Show();
    _hasGotTaser = true;
    Rejoice();
  }

  void UseTie() {
    // The tie holds either way and she slides down with or without the taser. A wrong step here is
    // paid for only on the ground, in MeetKillerUnarmed.
    TieOn(_tie, _tieRope, "security_tie", _hasGotTaser ? StepType::Key_Step : StepType::Wrong_Step);
    if (!_hasGotTaser) {
      // Once the tie is used, the taser can no longer be fetched or handed over, so `_hasGotTaser`
      // keeps its value until OnGround reads it.
      _locker->Hide();
      _taser->SetInteractable(false);
    }
    SlideDown([this] {
      _securityAnimator->StopSfx();
      OnGround();
    });
  }

  // The rope

  void TieOn(Ref<DraggableObject> item, Ref<Object> rope, std::string_view step, StepType type) {
    LogFinishAction(step, type);
    // Set again only when the slide in SetNextFloor has ended. After a wrong item that ends in
    // GetCaught there is no slide, so nothing more can be given to her.
    _canInteract = false;
    item->Hide();
    rope->Show();
    Play(_knotSound);
  }

  void ClimbOut() {
    _tutorialDragHand->Hide();
    // Either figure may be showing at this moment: without the blouse if that was dragged, with it
    // if the curtain was. Both are hidden, and the one on the rope takes over.
    _girlWithBlouse->Hide();
    _girlWithoutBlouse->Hide();
    _girlOnRope->Show();
    _dialog->SetLocalPosition(_dialogOnRope->LocalPosition());
    SoundManager::StopSfx(_shiverSound);
  }

  void Rejoice() {
    _girlOnRope->SetAnimation("hang-glad", false);
    _girlOnRope->AddAnimation("hang");
    _gladEffect->Play();
    Play(_gladSound);
  }

  // `onArrival` runs after the cheer, a wait of `_waitTime` and the slide itself, so it suits
  // whatever belongs to the floor being left, such as stopping its noise.
  void SlideDown(Action onArrival = [] {}) {
    Rejoice();
    Later(_waitTime, [=, this] { SetNextFloor(onArrival); });
  }

  // She stays where she is on the screen, and the hospital rises past her.
  void SetNextFloor(Action onArrival) {
    if (_floorId >= GroundId()) return;
    Say(_dialog, _listGirlDialogById.at(_floorId), 2.5f);
    SetInteractable(false);
    _floorList[++_floorId]->Show();
    Play(_slideSound);
    Raise(_bg, _bgMoveY);
    Raise(_ropeLayout, _layoutMoveY);
    // All three layouts move for the same `_transitionTime`, so the end of this one stands for the
    // whole slide. Play is opened again before `onArrival` runs, and on the last slide that leads
    // to OnGround.
    Raise(_floorLayout, _layoutMoveY).OnComplete([=, this] {
      LetGo(*_floorList[_floorId - 1]);
      _canInteract = true;
      SetInteractable(true);
      onArrival();
    });
  }

  // The floor above still shows at the top of the screen, but what lies there is out of her reach.
  static void LetGo(const Object& floor) {
    for (const Ref<DraggableObject>& thing : floor.GetAllInChildren<DraggableObject>())
      thing->SetEnabled(false);
  }

  Tween Raise(Ref<Object> layout, float by) {
    // Relative, so each slide adds to where the last one left the layout.
    return MoveAnchoredY(layout, by, _transitionTime)
        .SetRelative()
        .SetEase(Ease::OutQuad)
        .SetUnscaled();
  }

  // The endings

  void Pounce(Ref<Node> resting, Ref<Object> atTheWindow) {
    resting->Hide();
    atTheWindow->Show();
    Play(_mysterySound);
  }

  void GetCaught(Action hush = [] {}) {
    _girlOnRope->SetAnimation("hang-scream");
    Later(1.5f, [=, this] {
      // Run just before SetLose, so that the noise of whoever caught her does not go on under the
      // scream.
      hush();
      SetLose();
    });
  }

  void OnGround() {
    _girlOnRope->Hide();
    _girlAnimator->Show();
    _groundKiller->Show();
    MoveAnchoredX(_groundKiller, 200, 0.5f).SetEase(Ease::OutQuad).SetUnscaled();
    _hasGotTaser ? StunKiller() : MeetKillerUnarmed();
  }

  void StunKiller() {
    _girlAnimator->PlayIdleWithObj();
    Later(2, [this] {
      _girlAnimator->StopSfx();
      _killerOnGround->PlayElectrocute();
      _girlAnimator->PlayAttack([this] {
        // The attack callback comes back on every loop. `_winScheduled` lets only the first one
        // through; without it each round would queue another SetWin.
        if (!std::exchange(_winScheduled, true)) Later(2, [this] { SetWin(); });
      });
    });
  }

  void MeetKillerUnarmed() {
    _girlAnimator->PlayIdleWithoutObj();
    _killerOnGround->PlayAttack();
    // She goes grey a quarter of a second before the loss comes up, so that it is seen first.
    Later(2, [this] { _girlAnimator->SetDead(); });
    Later(2.25f, [this] {
      _girlAnimator->StopSfx();
      SetLose();
    });
  }

  void SetWin() {
    _winBg->Show();
    Play(_winSound);
    GameplayManager::Instance()->StopCountdown();
    // Growing and moving run side by side for 2 seconds, and `_win` is set only when they are
    // done.
    Sequence()
        .Append(ScaleTo(_winGirl, 1, 2))
        .Join(MoveAnchored(_winGirl, {27, -51}, 2))
        .SetEase(Ease::OutQuad)
        .OnComplete([this] { _win = true; });
  }

  // The pointing hands

  Routine ShowDragTutorial() {
    co_await Seconds(_tutorialDragDelay);
    // She may have been given something during the delay, in which case the hand has nothing left
    // to teach.
    if (_floorId > 0 || !_canInteract) co_return;
    _tutorialDragHand->Show();
    Sequence()
        .AppendCallback([this, start = _tutorialDragHand->AnchoredPosition()] {
          // Each loop has to put the hand back first, as the last one left it at the target.
          // `start` is captured once, before any movement. One round takes 0.5 + 0.5 + 1 = 2
          // seconds.
          _tutorialDragHand->SetAnchoredPosition(start);
          _handAnimator->PlayActionAnim(false);
        })
        .AppendInterval(0.5f)
        .Append(MoveAnchored(_tutorialDragHand, _tutorialDragTarget->AnchoredPosition(), 0.5f)
                    .SetEase(Ease::OutQuad))
        .AppendInterval(1)
        .SetLoops(kEndless)
        .SetSteps(kHandSteps);
  }

  Routine ShowTapTutorial() {
    // The last floor above the ground, where the locker is. `_floorId` goes up as a slide begins,
    // so the delay below counts from the start of that slide, not from her arrival.
    co_await Until([this] { return _floorId >= GroundId() - 1; });
    co_await Seconds(_tutorialTapDelay);
    _tutorialTapHand->Show();
    co_await Until([this] { return _lockerOpen->IsActiveSelf() || _floorId >= GroundId(); });
    _tutorialTapHand->Hide();
  }

  // Index of the ground, which is also the number of slides needed to reach it. The cast keeps it
  // signed for comparison with `_floorId`.
  int GroundId() const { return static_cast<int>(_floorList.size()) - 1; }
  void Later(float seconds, Action action) { After(seconds, std::move(action)).SetUnscaled(); }

  FIELD(Ref<Object>, _bg);
  FIELD(Ref<Object>, _floorLayout);
  FIELD(Ref<Object>, _ropeLayout);
  FIELD(Refs<Object>, _floorList);  // from the top floor to the ground
  // Shared by the floors and the rope, so that the knots stay level with the floors as both rise.
  FIELD(float, _layoutMoveY);
  FIELD(float, _transitionTime);
  FIELD(float, _waitTime);

  FIELD(Ref<Area>, _girlArea);
  FIELD(Ref<SkeletalUIAnimationController>, _girlOnRope);
  FIELD(Ref<ParticleEffect>, _gladEffect);
  FIELD(Ref<Object>, _taserOnHand);

  FIELD(Ref<Object>, _girlWithBlouse);
  FIELD(Ref<Object>, _girlWithoutBlouse);
  FIELD(Ref<DraggableObject>, _blouseShirt);
  FIELD(Ref<Object>, _blouse);
  FIELD(Ref<Object>, _blouseRope);
  FIELD(Ref<DraggableObject>, _curtain);
  FIELD(Ref<Object>, _curtainRope);
  FIELD(Ref<KillerAnimator>, _killerAnimator);
  FIELD(std::string, _killerSearch);
  FIELD(Ref<Object>, _killerStartle);
  FIELD(TextKey, _curtainDialog);
  FIELD(Ref<Object>, _killerApproach);

  FIELD(Ref<DraggableObject>, _crutch);
  FIELD(Ref<Object>, _crutchRope);
  FIELD(Ref<DraggableObject>, _chicken);
  FIELD(Ref<Object>, _chickenRope);
  FIELD(Ref<PatientAnimator>, _patient);
  FIELD(Ref<Object>, _killer);

  FIELD(Ref<DraggableObject>, _needle);
  FIELD(Ref<DraggableObject>, _strap);
  FIELD(Ref<Object>, _strapObj);
  FIELD(Ref<Object>, _strapRope);
  FIELD(Ref<PsychoAnimator>, _psycho);
  FIELD(Ref<Area>, _psychoArea);
  FIELD(Ref<Object>, _jab);
  FIELD(Ref<Object>, _psychoEscape);

  FIELD(Ref<DraggableObject>, _wig);
  FIELD(Ref<Object>, _wigObj);
  FIELD(Ref<Object>, _wigRope);
  FIELD(Ref<IdleAnimator>, _oldManAnimator);

  FIELD(Ref<DraggableObject>, _tie);
  FIELD(Ref<Object>, _tieObj);
  FIELD(Ref<Object>, _tieRope);
  FIELD(Ref<IdleAnimator>, _securityAnimator);
  FIELD(Ref<ObjectTappable>, _locker);
  FIELD(Ref<Object>, _lockerOpen);
  FIELD(Ref<Object>, _key);
  FIELD(Ref<DraggableObject>, _taser);

  FIELD(Ref<GirlAnimator>, _girlAnimator);
  FIELD(Ref<Object>, _groundKiller);
  FIELD(Ref<KillerAnimator>, _killerOnGround);
  FIELD(Ref<Object>, _winBg);
  FIELD(Ref<Object>, _winGirl);
  FIELD(Ref<Object>, _loseBg);

  FIELD(Ref<LevelDialog>, _dialog);
  FIELD(Ref<Object>, _dialogOnRope);
  FIELD(std::string, _girlDefaultDialog);
  FIELD(std::vector<std::string>, _listGirlDialogById);            // said on leaving each floor
  FIELD(std::vector<std::string>, _listHintLocalizeKeyOrderById);  // and one for after the taser

  FIELD(Ref<Object>, _tutorialDragHand);
  FIELD(Ref<Object>, _tutorialDragTarget);
  FIELD(Ref<SkeletalAnimator>, _handAnimator);
  FIELD(Ref<Object>, _tutorialTapHand);
  FIELD(float, _tutorialDragDelay);
  FIELD(float, _tutorialTapDelay);

  FIELD(Sound, _screamSound);
  FIELD(Sound, _evilLaughSound);
  FIELD(Sound, _shiverSound);
  FIELD(Sound, _knotSound);
  FIELD(Sound, _gladSound);
  FIELD(Sound, _slideSound);
  FIELD(Sound, _curtainSound);
  FIELD(Sound, _chickenSound);
  FIELD(Sound, _jabSound);
  FIELD(Sound, _foundTaserSound);
  FIELD(Sound, _mysterySound);
  FIELD(Sound, _jumpScareSound);
  FIELD(Sound, _winSound);

  // Index into `_floorList`, and into the dialog and hint lists, of the floor she is at or already
  // sliding towards.
  int _floorId = 0;
  float _bgMoveY = 0;
  bool _canInteract = true;
  bool _isPsychoSleep = false;
  bool _hasGotTaser = false;
  bool _winScheduled = false;
};

REGISTER_COMPONENT(Level021);
REGISTER_COMPONENT(IdleAnimator);
REGISTER_COMPONENT(GirlAnimator);
REGISTER_COMPONENT(PsychoAnimator);
REGISTER_COMPONENT(KillerAnimator);
REGISTER_COMPONENT(PatientAnimator);

}  // namespace quandrel::level021
