// She hides in the back yard beside a burglar, and she keeps needing to let wind go. Things of the
// yard muffle it, or cover the noise; the bar is how long she can hold each one in. Once every
// one has gone unheard he gives up and crawls off.
#include "components/scrollable_object.h"
#include "components/skeletal/skeletal_animator.h"
#include "core/extended.h"
#include "core/ui_extensions.h"
#include "levels/kit/fart_cloud.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "levels/kit/pressure_bar.h"
#include "levels/kit/trap_warning.h"
#include "platform/haptics.h"
#include "shell/localization/localize_text.h"

namespace quandrel::level075 {

constexpr float kFigureSteps = 10;  // a second: enough for fidgeting, and cheap
constexpr float kQueueStep = 69;    // how far the row of farts to come moves on
constexpr float kIntroSeconds = 3.5f;
constexpr float kPunchLineSeconds = 2.2f;
constexpr float kHoldsHisNoseSeconds = 1.2f;
constexpr float kCantHoldSeconds = 2;
constexpr float kBallCueSeconds = 2.5f;
constexpr float kEatingSeconds = 1.4f;
constexpr float kRustleEvery = 3;  // seconds between the bush's rustles, while the frog is in it

// She shuffles along a little after each one, and is back in her place for the next.
class Level075Girl : public SkeletalAnimator {
 public:
  void PlayMoveAnim() {
    PlayExtraAnim(_moveAnim, true);
    _move = MoveAnchoredX(_rectTransform, _rectTransform->AnchoredPosition().x + _moveX, _moveTime)
                .SetEase(Ease::InQuad);
  }

  void ReturnToStartPos() {
    _move.Kill();
    PlayIdleAnim(true);
    _rectTransform->SetAnchoredPosition(_startPos);
  }

 private:
  void OnCreate() override { _startPos = _rectTransform->AnchoredPosition(); }

  FIELD(std::string, _moveAnim);
  FIELD(float, _moveX);
  FIELD(float, _moveTime, 1);
  FIELD(Ref<Node>, _rectTransform);

  Vec2 _startPos;
  Tween _move;
};

class Level075Thief : public SkeletalAnimator {
 public:
  void PlayLookAwayAnim() { PlayExtraAnim(_lookAwayAnim, false); }
  void PlaySmileAnim() { PlayExtraAnim(_smileAnim, false); }
  void PlayShrugAnim() { PlayExtraAnim(_shrugAnim, false); }
  // He turns round to her and keeps his eyes on her.
  void PlayStareAnim() { PlayExtraAnim(_stareAnim, false); }
  // Her cloud has reached him: he holds his nose, his eyes watering.
  void PlayStinkAnim() { PlayExtraAnim(_stinkAnim, true); }

 private:
  FIELD(std::string, _lookAwayAnim);
  FIELD(std::string, _shrugAnim);
  FIELD(std::string, _smileAnim);
  FIELD(std::string, _stareAnim);
  FIELD(std::string, _stinkAnim);
};

// A hint names one thing to drag, or one thing to touch, or both.
class Level075HintData : public Component {
 public:
  bool CanBeDone() const {
    return (Drag && Drag->Interactable()) || (Touch && Touch->interactable);
  }

  OPTIONAL_FIELD(Ref<DraggableObject>, Drag);
  OPTIONAL_FIELD(Ref<TouchableObject>, Touch);
  FIELD(std::string, HintLocalizeKeyId);
};

// A thing that she lets it go into, and what shows of it while and after she does.
struct Muffler {
  FIELD(Ref<DraggableObject>, item);
  FIELD(std::string, step);
  FIELD(Ref<Object>, onGirl);
  FIELD(Ref<Object>, used);
};

class Level075 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
    RegisterEvents();
    StartRoutine(StepFigures(kFigureSteps, ScaleEach(_figures)));
  }

  // Her bar counts only once the level is under way, and stands still behind a hint.
  void StartLevel() override {
    Level::StartLevel();
    PauseBehindPopups();
    _sounds.Play(_girlScreamSfx);
    Say(_remark, "lv75_intro", kIntroSeconds);
    _fartBar->Restart();
    StartRoutine(RustleBush());
  }

  Routine WaitForWin() override {
    co_await Until([this] { return _counter >= Records(); });
  }

  Routine WaitForLose() override {
    co_await Until([this] { return _lose; });
  }

  void ShowHint() override {
    if (HasResult()) return;
    Extended::Shuffle(_listHint);
    for (const Ref<Level075HintData>& hint : _listHint) {
      if (hint && hint->CanBeDone()) return ShowHintText(hint->HintLocalizeKeyId);
    }
  }

  // A skip stops both clocks; a scene already playing still finishes, but restarts nothing.
  void ForceWin() override {
    Level::ForceWin();
    GameplayManager::Instance()->StopCountDown();
    _counter = Records();
    _fartBar->Hold();
  }

  // She lets go at last, beaming; he heard nothing and shrugs, but the smell drifts over to him:
  // he holds his nose, eyes watering, and crawls off the way he came. A skip wins at once.
  Routine ShowWinEffect() override {
    if (_forceWin) co_return;
    _girl->PlayExtraAnim(_reliefAnim, true);
    Say(_remark, "lv75_phew", kPunchLineSeconds);
    _thief->PlayShrugAnim();
    _puzzledMark->Show();
    UIExtensions::DoPunchAnim(_puzzledMark, 1);
    DriftStinkToHim();
    co_await Seconds(1.2f);
    _puzzledMark->Hide();
    _thief->PlayStinkAnim();
    co_await Seconds(kHoldsHisNoseSeconds);
    const Vec2 facing = _thiefBody->Scale();
    _thiefBody->SetScale(Vec2{std::abs(facing.x), facing.y});
    _thief->PlayActionAnim(false);
    Move(_thiefBody, _crawlTarget->Position(), 1).SetEase(Ease::InQuad);
    Fade(_stink, 0, 0.8f);
    co_await Seconds(kPunchLineSeconds - 1.2f);
  }

  void DriftStinkToHim() {
    _stink->SetAlpha(0);
    _stink->Show();
    Fade(_stink, 0.9f, 0.4f);
    Move(_stink, _thiefNose->Position(), 1.1f).SetEase(Ease::OutQuad);
    ScaleTo(_stink, 1.4f, 1.1f);
  }

  // He heard it all: he grins, and then he cannot stop laughing. Caught with the trumpet, she gets
  // no grin: he stares at her and it, and then laughs.
  Routine ShowLoseEffect() override {
    co_await Seconds(1);
    if (!_trumpetOnGirl->IsActiveSelf()) _thief->PlaySmileAnim();
    co_await Seconds(1);
    _fatLongObj->Hide();
    _thief->GetObject().SetActive(false);  // he stands up laughing: one of him, not two
    _sounds.Play(_thiefLaughSfx);
    _loseBg->Show();
    UIExtensions::DoPunchAnim(_loseBg, 1);
  }

 private:
  void OnDeactivate() override { _sounds.StopAll(); }

  int Records() const { return static_cast<int>(_listHint.size()); }

  void RegisterEvents() {
    _fartBar->onFull.Add(this, [this] { HeldTooLong(); });
    _fartBar->onAlarm.Add(this, [this] { CantHoldIt(); });
    for (const Muffler& muffler : _mufflers)
      muffler.item->OnStopDrag.Add(this, [this, muffler] { OnMufflerStopDrag(muffler); });
    for (const Ref<DraggableObject>& item : _pickUps)
      item->OnStartDrag.Add(this, [this] { OnPickItem(); });
    _trashBag->OnStartDrag.Add(this, [this] { _trashBagObj->Hide(); });
    _trashBag->OnReturnToStartPos.Add(this, [this] { _trashBagObj->Show(); });
    _trumpet->OnStopDrag.Add(this, [this] { OnTrumpetStopDrag(); });
    _sweetPotato->OnStopDrag.Add(this, [this] { OnSweetPotatoStopDrag(); });
    _tennisBall->OnStartDrag.Add(this, [this] { Say(_remark, "lv75_ball_cue", kBallCueSeconds); });
    _tennisBall->OnStopDrag.Add(this, [this] { OnTennisBallStopDrag(); });
    _windowScr->onStopDrag = [this] {
      if (_windowScr->Position().x >= _windowThreshold->Position().x) OpenWindow();
    };
    _storageDoorScr->onStopDrag = [this] {
      if (_storageDoorScr->Position().y >= _storageDoorThreshold->Position().y) OpenGarage();
    };
    WarnOnPickUp(this, _trumpet, _remark, "lv75_warn_trumpet");
    WarnOnPickUp(this, _sweetPotato, _remark, "lv75_warn_potato");
    Watch(WaitForSecondTap(
              _airCon, [this] { return !_lose && !_isInAction; }, [this] { OnAirConDoubleTap(); }),
          WaitForSecondTap(_bush, {}, [this] { OnBushDoubleTap(); }),
          WaitForSecondTap(_storageDoorTch, {}, [this] { OpenGarage(); }),
          WaitForSecondTap(_windowTch, {}, [this] { OpenWindow(); }));
  }

  Routine WaitForSecondTap(Ref<TouchableObject> touch, std::function<bool()> allowed,
                           std::function<void()> then) {
    co_await Until([&] { return touch->isDoubleTap() && (!allowed || allowed()); });
    then();
  }

  void OnPickItem() {
    _sounds.Play(_pickItemSound);
    Haptics::Play(HapticPreset::Light);
  }

  // The bar

  // The bar has turned red: she strains, and says so.
  void CantHoldIt() {
    if (HasResult() || _isInAction) return;
    Say(_remark, "lv75_cant_hold", kCantHoldSeconds);
    _girl->PlayExtraAnim(_strainAnim, true);
  }

  void HeldTooLong() {
    if (HasResult()) return;
    _lose = true;
    _girl->PlayActionAnim(false);
    _longCloud->LetGo();
    _fatLongObj->Show();
  }

  bool IsDropItemOnPosition(const Ref<DraggableObject>& item, const Ref<Area>& area) const {
    return DroppedOn(item, area) && !_isInAction && !HasResult();
  }

  // One let go unheard: the row of those still to come loses one at once, the bar runs down, and
  // she sighs with relief and moves along. The last one leaves the bar empty for good.
  void OnFart(std::string_view step, Ref<DraggableObject> item, Ref<Object> onGirl,
              Ref<FartCloud> cloud, Action onComplete) {
    LogFinishAction(step, StepType::Key_Step);
    _isInAction = true;
    _fartBar->Hold();
    if (item) {
      item->SetInteractable(false);
      item->Hide();
    }
    if (onGirl) {
      onGirl->Show();
      _noiseMarks->Show();
    }
    _scene.Kill();
    _scene = Sequence()
                 .InsertCallback(0, [this] { FadeOutFirstInQueue(); })
                 .InsertCallback(0.2f, [this] { MoveQueueOn(); })
                 .InsertCallback(0.4f,
                                 [this, cloud, glance = bool(onGirl)] {
                                   cloud->Puff();
                                   if (glance) GlanceAtTheNoise();
                                   _girl->PlayActionAnim(false);
                                   if (!HasResult()) _fartBar->Drain();
                                 })
                 .InsertCallback(1.0f,
                                 [this, onGirl, onComplete] {
                                   _sounds.Play(_girlPhewSfx);
                                   if (onGirl) onGirl->Hide();
                                   _noiseMarks->Hide();
                                   _girl->PlayMoveAnim();
                                   if (onComplete) onComplete();
                                 })
                 .InsertCallback(1.6f, [this] { EndGlance(); })
                 .InsertCallback(2.7f, [this] { EndFartScene(); });
  }

  // All he hears is the thing she holds: he looks round at that, puzzled, and back.
  void GlanceAtTheNoise() {
    _thief->PlayLookAwayAnim();
    _puzzledMark->Show();
    UIExtensions::DoPunchAnim(_puzzledMark, 1);
  }

  void EndGlance() {
    if (!_puzzledMark->IsActiveSelf()) return;
    _puzzledMark->Hide();
    if (!HasResult()) _thief->PlayIdleAnim(true);
  }

  void MoveQueueOn() {
    for (const Ref<Node>& member : _girlsArr)
      MoveAnchoredX(member, member->AnchoredPosition().x + kQueueStep, 0.2f);
  }

  void FadeOutFirstInQueue() {
    if (_counter >= static_cast<int>(_girlsArr.size())) return;
    Fade(_girlsArr[_counter], 0, 0.2f).OnComplete([mark = _girlsArr[_counter]] { mark->Hide(); });
  }

  // The next one starts to build as soon as she is back in her place, however many the row
  // shows: only the last one, or a result, leaves the bar still.
  void EndFartScene() {
    if (_counter < static_cast<int>(_girlsArr.size())) _girlsArr[_counter]->Hide();
    ++_counter;
    _girl->ReturnToStartPos();
    if (_counter >= Records() || HasResult()) return;
    _fartBar->Restart();
    _isInAction = false;
  }

  void OnMufflerStopDrag(const Muffler& muffler) {
    if (!IsDropItemOnPosition(muffler.item, _girlArea)) return;
    if (muffler.item == _frog) _sounds.Play(_frogSfx);
    OnFart(muffler.step, muffler.item, muffler.onGirl, _fartLeftObj,
           [used = muffler.used] { used->Show(); });
  }

  // The traps

  void OnTrumpetStopDrag() {
    if (!IsDropItemOnPosition(_trumpet, _girlArea)) return;
    LogFinishAction("trumpet", StepType::Wrong_Step);
    _lose = true;
    _fartBar->Hold();
    _trumpet->Hide();
    _trumpetOnGirl->Show();
    _scene = After(0.4f, [this] {
      _sounds.Play(_trumpetSfx);
      _fartLeftObj->Puff();
      _girl->PlayActionAnim(false);
      _thief->PlayStareAnim();
    });
  }

  // She eats it, and what follows is worse than anything she has held in.
  void OnSweetPotatoStopDrag() {
    if (!IsDropItemOnPosition(_sweetPotato, _girlArea)) return;
    LogFinishAction("sweet_potato", StepType::Wrong_Step);
    _isInAction = true;
    _sweetPotato->Hide();
    _fartBar->Hold();
    _potatoOnGirl->Show();
    _girl->PlayExtraAnim(_eatAnim, true);
    _scene = After(kEatingSeconds, [this] {
      _potatoOnGirl->Hide();
      if (HasResult()) return;
      _lose = true;
      _worseCloud->LetGo();
      _fatLongObj->Show();
      _girl->PlayActionAnim(false);
    });
  }

  // What covers the noise

  void OnTennisBallStopDrag() {
    if (!IsDropItemOnPosition(_tennisBall, _tennisWindow)) return;
    _tennisBall->SetInteractable(false);
    _tennisBall->Hide();
    _sounds.Play(_breakWindowSfx);
    _brokenWindow->Show();
    _isInAction = true;  // the ball is on its way: nothing else is taken meanwhile
    _lead = Sequence()
                .InsertCallback(0.1f,
                                [this] {
                                  _sounds.Play(_thiefLookAwaySfx);
                                  GlanceAtTheNoise();
                                })
                .InsertCallback(0.3f, [this] { OnFart("tennis_ball", {}, {}, _fartRightObj, {}); })
                .InsertCallback(1.5f, [this] { EndGlance(); });
  }

  void OnAirConDoubleTap() {
    _airCon->SetInteractable(false);
    _isInAction = true;
    _fanLoop = _sounds.Loop(_fanSfx);
    _fanSpin = Spin(_fanRect, 180, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
    _windImg->SetAlpha(0);
    _windImg->Show();
    Fade(_windImg, 1, 0.5f);
    _windPulse = ScaleTo(_windImg, 1.2f, 0.3f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    _lead = Sequence()
                .InsertCallback(0.5f, [this] { OnFart("air_con", {}, {}, _fartRightObj, {}); })
                .Insert(1.25f, Fade(_fartWindowImg, 1, 0.75f).SetEase(Ease::OutQuad))
                .InsertCallback(2.0f, [this] { _sounds.Play(_ewSfx); })
                .Insert(2.5f, Fade(_fartWindowImg, 0, 0.75f).SetEase(Ease::InQuad))
                .Insert(3.25f, Fade(_windImg, 0, 0.5f))
                .InsertCallback(3.75f, [this] { StopFan(); });
  }

  void StopFan() {
    _fanLoop.Stop();
    _fanSpin.Kill();
    _windPulse.Kill();
    _windImg->Hide();
    _fartWindowImg->Hide();
    _windowScr->SetInteractable(true);
    _windowTch->SetInteractable(true);
  }

  // The openers

  void OnBushDoubleTap() {
    LogFinishAction("show_frog", StepType::Normal_Step);
    _bush->SetInteractable(false);
    _frogPeek->Hide();
    _sounds.Play(_frogAppearSfx);
    _frog->Show();
    Jump(_frog, _frogTarget->Position(), 1, 1, 0.5f).OnComplete([this] {
      _frog->SetStartPosition(_frog->LocalPosition());
      _frog->SetInteractable(true);
    });
  }

  // Now and then the bush shivers: something is in there.
  Routine RustleBush() {
    while (true) {
      co_await Seconds(kRustleEvery);
      if (!_bush->interactable || HasResult()) co_return;
      PunchRotation(_bushLeaves, 5, 0.5f, 6);
    }
  }

  void OpenGarage() {
    if (!_storageDoorTch->interactable) return;
    LogFinishAction("open_garage", StepType::Normal_Step);
    _sounds.Play(_storageDoorSfx);
    _storageDoorTch->SetInteractable(false);
    _storageDoorScr->SetInteractable(false);
    MoveAnchoredY(_storageDoorScr, _storageDoorTarget, 0.5f).OnComplete([this] {
      _flatTire->SetInteractable(true);
    });
  }

  void OpenWindow() {
    if (!_windowTch->interactable) return;
    LogFinishAction("open_window", StepType::Normal_Step);
    _sounds.Play(_storageDoorSfx);
    _windowTch->SetInteractable(false);
    _windowScr->SetInteractable(false);
    MoveAnchoredX(_windowScr, _windowTarget, 0.5f).OnComplete([this] {
      _sweetPotato->SetInteractable(true);
    });
  }

  FIELD(Refs<Level075HintData>, _listHint);
  FIELD(std::vector<Muffler>, _mufflers);
  FIELD(Refs<DraggableObject>, _pickUps);
  FIELD(Ref<PressureBar>, _fartBar);
  FIELD(Ref<LevelDialog>, _remark);
  FIELD(Refs<SkeletalUIAnimationController>, _figures);

  FIELD(Ref<Level075Girl>, _girl);
  FIELD(Ref<Area>, _girlArea);
  FIELD(Ref<FartCloud>, _fartLeftObj);
  FIELD(Ref<FartCloud>, _fartRightObj);
  FIELD(Ref<FartCloud>, _longCloud);
  FIELD(Ref<Object>, _fatLongObj);
  FIELD(Refs<Node>, _girlsArr);

  FIELD(Ref<Level075Thief>, _thief);
  FIELD(Ref<Node>, _thiefBody);
  FIELD(Ref<Object>, _crawlTarget);
  FIELD(Ref<Object>, _stink);
  FIELD(Ref<Object>, _thiefNose);
  FIELD(Ref<Object>, _puzzledMark);
  FIELD(Ref<Object>, _noiseMarks);
  FIELD(std::string, _reliefAnim);
  FIELD(std::string, _strainAnim);
  FIELD(Ref<Object>, _loseBg);

  FIELD(Ref<DraggableObject>, _trumpet);
  FIELD(Ref<Object>, _trumpetOnGirl);
  FIELD(Ref<DraggableObject>, _sweetPotato);
  FIELD(Ref<Object>, _potatoOnGirl);
  FIELD(Ref<FartCloud>, _worseCloud);
  FIELD(std::string, _eatAnim);

  FIELD(Ref<TouchableObject>, _windowTch);
  FIELD(Ref<ScrollableObject>, _windowScr);
  FIELD(Ref<Object>, _windowThreshold);
  FIELD(float, _windowTarget);

  FIELD(Ref<DraggableObject>, _tennisBall);
  FIELD(Ref<Area>, _tennisWindow);
  FIELD(Ref<Object>, _brokenWindow);

  FIELD(Ref<DraggableObject>, _trashBag);
  FIELD(Ref<Object>, _trashBagObj);
  FIELD(Ref<DraggableObject>, _frog);
  FIELD(Ref<DraggableObject>, _flatTire);

  FIELD(Ref<TouchableObject>, _airCon);
  FIELD(Ref<Object>, _fanRect);
  FIELD(Ref<Object>, _windImg);
  FIELD(Ref<Object>, _fartWindowImg);

  FIELD(Ref<TouchableObject>, _bush);
  FIELD(Ref<Object>, _frogTarget);
  FIELD(Ref<Object>, _frogPeek);
  FIELD(Ref<Object>, _bushLeaves);

  FIELD(Ref<TouchableObject>, _storageDoorTch);
  FIELD(Ref<ScrollableObject>, _storageDoorScr);
  FIELD(Ref<Object>, _storageDoorThreshold);
  FIELD(float, _storageDoorTarget);

  FIELD(Sound, _pickItemSound);
  FIELD(Sound, _girlScreamSfx);
  FIELD(Sound, _girlPhewSfx);
  FIELD(Sound, _thiefLookAwaySfx);
  FIELD(Sound, _thiefLaughSfx);
  FIELD(Sound, _trumpetSfx);
  FIELD(Sound, _breakWindowSfx);
  FIELD(Sound, _fanSfx);
  FIELD(Sound, _ewSfx);
  FIELD(Sound, _frogAppearSfx);
  FIELD(Sound, _frogSfx);
  FIELD(Sound, _storageDoorSfx);

  LevelSounds _sounds;
  SfxHandle _fanLoop;
  Tween _scene;
  Tween _lead;
  Tween _fanSpin;
  Tween _windPulse;
  int _counter = 0;
  bool _isInAction = false;
};

REGISTER_COMPONENT(Level075Girl);
REGISTER_COMPONENT(Level075Thief);
REGISTER_COMPONENT(Level075HintData);
REGISTER_COMPONENT(Level075);

}  // namespace quandrel::level075
