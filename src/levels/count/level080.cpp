// A burglar has cornered her in the bathroom. Nine things of the room each knock a hit point off
// him, and each time he crawls back and grabs her again, until he lies worn out. Then a plank pins
// him down and the phone calls for help. The dress only amuses him, and so do the plank or the
// phone while he can still fight.
#include <algorithm>
#include <vector>

#include "components/scrollable_object.h"
#include "components/skeletal/skeletal_animator.h"
#include "core/extended.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "levels/kit/trap_warning.h"
#include "platform/haptics.h"
#include "shell/localization/localize_text.h"

namespace quandrel::level080 {

// Drops on the burglar either take a hit point off him in a timed scene or act as a trap or a
// finishing move. Initialize counts the hit points from the item list, RegisterEvents wires the
// taps and drags that uncover hidden items, and OnDropItem sends an accepted drop to Hit,
// OnUsingDress, OnUsingWood or OnUsingPhone. These share _pervertHp, _hasUsedWood and the _win and
// _lose flags: the phone wins only at zero hit points and after the wood. While a blow plays,
// _isInAction turns further drops away, so two blow scenes do not overlap.
constexpr float kFigureSteps = 10;  // a second: smooth enough for an idle loop, and cheap

// Dress, Wood and Phone have handlers of their own in OnDropItem; the other nine are blows
// described by BlowOf. A new blow needs a case there, or it takes the default and plays as the
// electric one.
NAMED_ENUM(Level080ItemType, Dog, Plunger, Waste, Shower, Shampoo, WoodPecker, Dress, HairCurler,
           WaterPipe, ElectricWire, Wood, Phone);
using enum Level080ItemType;

// Shared by LosePose and the failed plank in OnUsingWood, so that both turn him by the same
// amount.
constexpr float kLosePoseRotation = -34;

// A draggable that carries its kind and its hint. The used mark goes from false to true at an
// accepted drop and is not taken back; ShowHint passes over items that have it.
class Level080Draggable : public DraggableObject {
 public:
  const std::string& HintLocalizeKeyId() const { return _hintLocalizeKeyId; }
  Level080ItemType ItemType() const { return _itemType; }
  bool IsUsed() const { return _isUsed; }
  void SetUsed() { _isUsed = true; }

 private:
  FIELD(std::string, _hintLocalizeKeyId);
  FIELD(Level080ItemType, _itemType);
  bool _isUsed = false;
};

// The intruder's figure, with the ways he reels from each blow.
class Level080Pervert : public SkeletalAnimator {
 public:
  // These methods share one signature, because BlowOf stores them as pointers to members and Hit
  // calls whichever was chosen.
  void PlayHurtAnim() { PlayExtraAnim(_hurtAnim); }
  void PlayHeadBurntAnim() { PlayExtraAnim(_headBurntAnim); }
  void PlayHandBurntAnim() { PlayExtraAnim(_handBurntAnim); }
  void PlayElectrocutedAnim() { PlayExtraAnim(_electrocutedAnim); }
  void PlayPullNeckAnim() { PlayExtraAnim(_pullNeckAnim); }
  void PlayCrawlingAnim() { PlayExtraAnim(_crawlingAnim); }

 private:
  FIELD(std::string, _hurtAnim, "hurt");
  // By default both burns and the shock play the same animation as a plain hurt, so their methods
  // differ in effect only when these fields name something else.
  FIELD(std::string, _headBurntAnim, "hurt");
  FIELD(std::string, _handBurntAnim, "hurt");
  FIELD(std::string, _electrocutedAnim, "hurt");
  FIELD(std::string, _pullNeckAnim, "laugh");
  FIELD(std::string, _crawlingAnim, "crawl");
};

class Level080 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    // The three of them move on a few frames a second, all on the same ones.
    StartRoutine(StepFigures(kFigureSteps, ScaleEach(_figures)));
    // Wood and Phone are in _itemList but deal no damage, hence the two taken off; the dress is
    // held apart and needs no correction. Eleven items give 9 hit points, and _itemTotal keeps
    // that 9 as the divisor for the progress bar.
    _pervertHp = _itemTotal = static_cast<int>(_itemList.size()) - 2;
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
  }

  void ShowHint() override {
    Level::ShowHint();
    // The list is reordered in place so that the first unused item found is a random one. Nothing
    // else here relies on its order: it is otherwise only counted, copied and looped over. Once
    // all are used, no hint text is shown.
    Extended::Shuffle(_itemList);
    const auto unused = std::ranges::find_if(
        _itemList, [](const Ref<Level080Draggable>& item) { return !item->IsUsed(); });
    if (unused != _itemList.end()) ShowHintText((*unused)->HintLocalizeKeyId());
  }

  // She phones for help, the siren's light comes up the wall and an officer leans in; he sulks
  // under the log and she cheers. The result waits until all of it has been seen.
  Routine ShowWinEffect() override {
    // This has to come first, because a blow's scene or a single move may still be running and
    // would go on shifting the figures during the ending.
    LieCaught();
    _girlPhone->Show();
    _girlAnimator->PlayExtraAnim("talk");
    Play(_dialSfx);
    co_await Seconds(1.2f);
    Play(_sirenSfx);
    _winBg->Show();
    // The move is not awaited: its 0.6 s fit inside the 1 s pause below, so he is in place before
    // the cheering. The whole ending takes 1.2 + 1 + 1.8 = 4 s.
    Move(_officer, _officerPos->Position(), 0.6f).SetEase(Ease::OutQuad);
    _dazedPervert->Hide();
    _sulkingPervert->Show();
    co_await Seconds(1);
    Play(_crowdCheerSfx);
    _girlPhone->Hide();
    _girlAnimator->PlayExtraAnim("cheer");
    co_await Seconds(1.8f);
  }

  Routine ShowLoseEffect() override {
    // Only the dress has a closing dialog; a loss by the wood or the phone gets the same half
    // second without it.
    if (_hasUsedDress) _loseDialog->Show();
    co_await Seconds(0.5f);
  }

  // Falls as soon as a blow is accepted, a second before the progress bar begins to show it.
  int HitPoints() const { return _pervertHp; }

 private:
  void OnCreate() override {
    // The same objects held as nodes, for the openers to slide. The fan's touch target is itself
    // the part that moves, which is why OnOpenFan disables it where the curtain and the sink hide
    // theirs.
    _wasteRect = _waste;
    _fanRect = _fanTch;
  }

  void OnStart() override {
    Play(_girlScreamSfx);
    RegisterEvents();
  }

  void OnDeactivate() override { sounds.StopAll(); }

  // Inside the class this member hides any free function of the same name, so each plain Play call
  // goes to sounds and is reached by StopAll. The pick-up sound goes through SoundManager instead.
  SfxHandle Play(const Sound& sound, float delay = 0) { return sounds.Play(sound, delay); }

  void RegisterEvents() {
    // The toilet opens by a second tap alone. The curtain, sink and fan also open by a drag that
    // ends beyond their threshold, and both ways lead to the same opener.
    _toilet->onSecondTap = [this] { OnToiletDoubleTap(); };
    _curtainTch->onSecondTap = [this] { OnOpenCurtain(); };
    _sinkTch->onSecondTap = [this] { OnOpenSink(); };
    _fanTch->onSecondTap = [this] { OnOpenFan(); };
    _curtainScr->onStopDrag = [this] { OnCurtainStopScroll(); };
    _sinkScr->onStopDrag = [this] { OnSinkStopScroll(); };
    _fanScr->onStopDrag = [this] { OnFanStopScroll(); };
    for (const Ref<Level080Draggable>& item : AllItems()) {
      item->OnStartDrag.Add(this, [this] { OnPickItem(); });
      // The item is captured by value because the handler runs long after the loop variable is
      // gone; a reference would dangle.
      item->OnStopDrag.Add(this, [this, item] { OnDropItem(item); });
    }
    // The traps speak up as they are picked up, before they can cost the level.
    WarnOnPickUp(this, _dress, _girlDialog, "lv80_warn_dress");
    // The phone gets two warnings whose conditions cannot both hold: above zero hit points it is
    // too soon, at zero without the wood he must be pinned first. At zero with the wood used
    // neither speaks, for then the phone wins.
    for (const Ref<Level080Draggable>& item : _itemList) {
      if (item->ItemType() == Wood || item->ItemType() == Phone)
        WarnOnPickUp(this, item, _girlDialog, "lv80_warn_too_soon",
                     [this] { return _pervertHp > 0; });
      if (item->ItemType() == Phone)
        WarnOnPickUp(this, item, _girlDialog, "lv80_warn_pin_first",
                     [this] { return _pervertHp <= 0 && !_hasUsedWood; });
    }
  }

  // Returns a copy with the dress added, so that it gets the same drag handlers yet stays out of
  // _itemList, where it would count as a hit point and be offered as a hint.
  Refs<Level080Draggable> AllItems() const {
    Refs<Level080Draggable> all = _itemList;
    all.push_back(_dress);
    return all;
  }

  // The openers

  void OnToiletDoubleTap() {
    LogFinishAction("show_waste", StepType::Normal_Step);
    // Switched off before the slide starts, so that more taps cannot log the step and start the
    // slide again.
    _toilet->interactable = false;
    _toiletTell->Hide();
    _waste->Show();
    Play(_showWasteSfx);
    // The waste can be dragged only when the slide has ended; earlier, the tween and the player's
    // finger would both be setting its position.
    MoveAnchoredY(_wasteRect, _wasteTarget, 0.5f).SetEase(Ease::OutBack).OnComplete([this] {
      _waste->SetInteractable(true);
    });
  }

  void OnCurtainStopScroll() {
    // Tested only when the drag ends, so stopping short opens nothing. The curtain goes right and
    // must be at or past the threshold's x; the sink and the fan go left and compare the other
    // way.
    if (_curtainScr->Position().x >= _curtainThreshold->Position().x) OnOpenCurtain();
  }

  void OnOpenCurtain() {
    LogFinishAction("show_wood_pecker", StepType::Normal_Step);
    _curtainTch->Hide();
    _woodPecker->Show();
    Play(_curtainSfx);
    _curtainClose->Hide();
    _curtainOpen->Show();
  }

  void OnSinkStopScroll() {
    if (_sinkScr->Position().x <= _sinkThreshold->Position().x) OnOpenSink();
  }

  void OnOpenSink() {
    LogFinishAction("show_water_pipe", StepType::Normal_Step);
    Play(_openSinkSfx);
    _sinkTch->Hide();
    _waterPipe->Show();
    _sinkClose->Hide();
    _sinkOpen->Show();
  }

  void OnFanStopScroll() {
    if (_fanScr->Position().x <= _fanThreshold->Position().x) OnOpenFan();
  }

  void OnOpenFan() {
    LogFinishAction("show_wire", StepType::Normal_Step);
    _fanTch->interactable = false;
    // Tap and drag are both shut off here, since either would run this opener a second time.
    _fanScr->SetInteractable(false);
    Play(_fanSfx);
    MoveAnchoredX(_fanRect, _fanTarget, 0.5f).SetEase(Ease::OutBack).OnComplete([this] {
      _wire->SetInteractable(true);
    });
  }

  // The items

  void OnPickItem() {
    SoundManager::PlayPickItemSound();
    Haptics::Play(HapticPreset::Light);
  }

  // The flag covers the traps as well: a dress, plank or phone let go during a blow is ignored
  // rather than counted as a loss.
  bool IsDropItemOnPosition(Ref<DraggableObject> item) const {
    return DroppedOn(item, _pervertArea) && !_isInAction;
  }

  void OnDropItem(Ref<Level080Draggable> item) {
    // A refused drop leaves the item visible and unused, and is not logged.
    if (!IsDropItemOnPosition(item)) return;
    item->Hide();
    LogAction(item->ItemType());
    item->SetUsed();
    switch (item->ItemType()) {
      case Dress: return OnUsingDress();
      case Wood: return OnUsingWood();
      case Phone: return OnUsingPhone();
      default: return Hit(item->ItemType());
    }
  }

  // The hit points are those before this drop.
  void LogAction(Level080ItemType type) {
    StepType stepType = StepType::Key_Step;
    if (type == Dress) stepType = StepType::Wrong_Step;
    if (type == Wood && _pervertHp > 0) stepType = StepType::Wrong_Step;
    // The same test by which OnUsingPhone decides the win, so the two must change together. At 0
    // hit points without the wood, the phone is logged as wrong and loses.
    if (type == Phone && !(_pervertHp <= 0 && _hasUsedWood)) stepType = StepType::Wrong_Step;
    // The logged name is the enumerator's own in lower case, so WoodPecker becomes "woodpecker";
    // renaming an enumerator changes the log.
    LogFinishAction(ToLower(NameOf(type)), stepType);
  }

  // What a blow sounds like when it lands and when it hurts, how he reels, and what it shows on
  // him until it hurts.
  struct Blow {
    // These point at the level's own Sound fields, so a Blow must not outlive the level. The list
    // may be empty, as for the shampoo, whose one sound waits in onHurting.
    std::vector<const Sound*> onLanding;
    void (Level080Pervert::*reel)();
    Ref<Object> shown;
    const Sound* onHurting = nullptr;
  };

  Blow BlowOf(Level080ItemType type) const {
    using P = Level080Pervert;
    switch (type) {
      case Dog: return {{&_dogBiteSfx, &_dogGrowlSfx}, &P::PlayHurtAnim, _dogOnPervert};
      case Plunger: return {{&_plungerSfx}, &P::PlayHurtAnim, _plungerOnPervert};
      case Waste: return {{&_throwUpSfx, &_wasteSfx}, &P::PlayHurtAnim, _wasteOnPervert};
      case Shower: return {{&_showerSfx}, &P::PlayHeadBurntAnim, _showerOnPervert};
      case Shampoo: return {{}, &P::PlayHurtAnim, _shampooOnPervert, &_shampooSfx};
      case WoodPecker: return {{&_woodPeckerSfx}, &P::PlayHurtAnim, _woodPeckerOnPervert};
      case HairCurler: return {{&_hairCurlerSfx}, &P::PlayHandBurntAnim, _hairCurlerOnPervert};
      case WaterPipe: return {{&_waterSplashSfx}, &P::PlayHeadBurntAnim, _waterPipeOnPervert};
      // ElectricWire ends up here; OnDropItem sends Dress, Wood and Phone elsewhere before Hit is
      // called.
      default: return {{&_electrocutedSfx}, &P::PlayElectrocutedAnim, _wireOnPervert};
    }
  }

  void Hit(Level080ItemType type) {
    // Looked up once and copied into both callbacks, since they run after Hit has returned.
    const Blow blow = BlowOf(type);
    PlayAnimation(
        [this, blow, type] {
          for (const Sound* sound : blow.onLanding) Play(*sound);
          // The plunger pops thrice; the later pops end with the level, as every sound it plays.
          if (type == Plunger) {
            Play(_plungerSfx, 0.2f);
            Play(_plungerSfx, 0.4f);
          }
          (*_pervertAnimator.*blow.reel)();
          blow.shown->Show();
          if (type == ElectricWire) _girlAnimator->PlayExtraAnim("startle", false);
        },
        [this, blow] {
          if (blow.onHurting) Play(*blow.onHurting);
          blow.shown->Hide();
        });
  }

  // The blow, his slip, and then either he lies worn out or he crawls back and grabs her again.
  void PlayAnimation(Action onStart, Action onMiddle, Action onComplete = {}) {
    // The hit point has to go first, because the test further down reads the lowered value: the
    // ninth blow finds 0 and takes the branch where he stays down.
    UpdateProgress();
    const Ref<Level080Pervert> him = _pervertAnimator;
    const Ref<SkeletalAnimator> girl = _girlAnimator;
    _isInAction = true;
    // The blow lands at 0 s, he is hurt and slips at 1 s, and at 1.75 s he either stays down or
    // starts to crawl. With the default crawl time he reaches her at 2.35 s and the last callback
    // comes at 2.45 s. _scene keeps hold of the sequence for LieCaught to kill.
    Tween scene = _scene = Sequence()
                               .AppendCallback([=, this] {
                                 onStart();
                                 Play(_pervertSurprisedSfx);
                               })
                               .AppendInterval(1)
                               .AppendCallback([=, this] {
                                 Play(_pervertHitSfx);
                                 onMiddle();
                                 him->SetPosition(_pervertSlipPos->Position());
                                 Play(_pervertScreamSfx);
                                 him->PlayActionAnim(false);
                               })
                               .AppendInterval(0.75f);
    if (_pervertHp <= 0) {
      scene.AppendCallback([this] { LieExhausted(); }).OnComplete([this] { _isInAction = false; });
      return;
    }
    scene
        .AppendCallback([=, this] {
          if (onComplete) onComplete();
          him->SetPosition(_pervertCrawlStart->Position());
          Play(_pervertCrawlSfx);
          him->PlayCrawlingAnim();
          girl->PlayActionAnim(true);
        })
        .Append(Move(him, _pervertCrawlEnd->Position(), _pervertCrawlTime).SetEase(Ease::InQuad))
        .Join(Move(girl, _girlCrawlTarget->Position(), _pervertCrawlTime).SetEase(Ease::InQuad))
        .AppendCallback([=, this] {
          him->SetPosition(_pervertGrabPos->Position());
          him->PlayIdleAnim(true);
        })
        .AppendInterval(0.1f)
        .AppendCallback([=, this] {
          Play(_girlScareSfx);
          // Started from a callback, these two moves are not part of the sequence, which therefore
          // ends without waiting for their 0.2 s.
          Move(him, _pervertIdlePos->Position(), 0.2f).SetEase(Ease::OutBack);
          Move(girl, _girlIdlePos->Position(), 0.2f).SetEase(Ease::OutBack);
          girl->PlayIdleAnim(true);
        })
        .OnComplete([this] { _isInAction = false; });
  }

  // However the level was won, the ending finds him on the floor under the log and her clear of
  // him, with nothing left moving them.
  void LieCaught() {
    // Killing comes before placing, or a running move would overwrite the positions set below. The
    // girl and the lying figure are dealt with separately because some of their moves start
    // outside _scene, as in LieExhausted.
    _scene.Kill();
    KillTweens(_girlAnimator);
    KillTweens(_tiredPervert);
    // Which picture was up when the scene was cut short is not recorded, so all nine are hidden.
    for (const Ref<Object>& shown :
         {_dogOnPervert, _plungerOnPervert, _wasteOnPervert, _showerOnPervert, _shampooOnPervert,
          _woodPeckerOnPervert, _hairCurlerOnPervert, _waterPipeOnPervert, _wireOnPervert})
      shown->Hide();
    _pervertAnimator->Hide();
    _tiredPervert->Show();
    _tiredPervert->SetPosition(_tiredPervertPos->Position());
    _woodOnPervert->Show();
    _girlAnimator->SetPosition(_girlWinPos->Position());
  }

  // A different object stands for him from here on, and the upright figure stays hidden until
  // StandUpAgain is called.
  void LieExhausted() {
    _pervertAnimator->Hide();
    _tiredPervert->Show();
    Move(_tiredPervert, _tiredPervertPos->Position(), 0.5f).SetEase(Ease::OutBack);
  }

  void UpdateProgress() {
    --_pervertHp;
    // Without the casts, 8 / 9 would be integer division and empty the bar at the first blow
    // instead of leaving 0.89. The delay of 1 s matches the pause in PlayAnimation, so the bar
    // drops as he slips.
    TweenField(_progressBarImg, &Image::fillAmount,
               static_cast<float>(_pervertHp) / static_cast<float>(_itemTotal), 0.5f)
        .SetEase(Ease::OutQuad)
        .SetDelay(1);
  }

  // Dress, wood and phone: none of them is a blow.

  // She steps away while he swings round to face us, laughing.
  Tween LosePose() {
    // All three run together, so the pose lasts 0.5 s; Laugh puts it into its own sequence.
    return Sequence()
        .Append(Move(_girlAnimator, _girlWinPos->Position(), 0.5f))
        .Join(Move(_pervertAnimator, _pervertLosePos->Position(), 0.5f))
        .Join(Rotate(_pervertAnimator, kLosePoseRotation, 0.5f));
  }

  // The worn-out figure gives way to the one who stands and laughs.
  void StandUpAgain() {
    _tiredPervert->Hide();
    _pervertAnimator->Show();
    // The last blow left him at the slip position with no crawl back, so he must be returned to
    // his usual place before Laugh moves him.
    _pervertAnimator->SetPosition(_pervertIdlePos->Position());
  }

  void Laugh(Tween sequence) {
    sequence
        .AppendCallback([this] {
          Play(_pervertLaughSfx);
          _girlAnimator->PlayActionAnim(true);
          _pervertAnimator->PlayPullNeckAnim();
        })
        .Append(LosePose())
        .AppendCallback([this] { Play(_girlScreamSfx); });
  }

  void OnUsingDress() {
    // Both are set at the drop, not after the scene: the loss is already decided, and
    // ShowLoseEffect needs to know that the dress caused it.
    _lose = _hasUsedDress = true;
    if (_pervertHp > 0) {
      Sequence()
          .AppendCallback([this] {
            Play(_pervertSurprisedSfx);
            _dressOnPervert->Show();
          })
          .AppendInterval(0.5f)
          .AppendCallback([this] {
            _dressOnPervert->Hide();
            _pervertAnimator->PlayPullNeckAnim();
          })
          .Append(Move(_pervertAnimator, _pervertAttack->Position(), 0.2f))
          .AppendCallback([this] {
            Play(_pervertLaughSfx);
            _girlAnimator->PlayActionAnim(true);
          })
          .AppendInterval(0.5f)
          .AppendCallback([this] { Play(_girlScreamSfx); });
      return;
    }
    // At zero hit points he is lying down as another figure, so the upright one has to be brought
    // back, and a plank already on him has to break.
    StandUpAgain();
    if (_hasUsedWood) BreakWood();
    Laugh(Sequence());
  }

  void BreakWood() {
    Play(_breakWoodSfx);
    _woodOnPervert->Hide();
    _brokenWood->Show();
  }

  void OnUsingWood() {
    // Set in either case, but it opens the way to a win only at zero hit points; earlier than that
    // the plank has already lost the level.
    _hasUsedWood = true;
    const bool canFight = _pervertHp > 0;
    if (canFight) _lose = true;
    // She steps clear and the plank lands at 0.5 s. If he is worn out that is all; otherwise the
    // same sequence goes on with his laugh at 1 s, the plank breaking at 1.2 s and her scream at
    // 1.7 s.
    const Tween pin =
        Sequence()
            .AppendCallback([this] { _girlAnimator->PlayActionAnim(true); })
            .Append(Move(_girlAnimator, _girlWinPos->Position(), 0.5f).SetEase(Ease::InQuad))
            .AppendCallback([this] {
              Play(_woodSfx);
              _woodOnPervert->Show();
            });
    if (!canFight) return;
    pin.AppendInterval(0.5f)
        .AppendCallback([this] {
          Play(_pervertLaughSfx);
          _pervertAnimator->PlayPullNeckAnim();
        })
        .Append(Move(_pervertAnimator, _pervertLosePos->Position(), 0.2f))
        .Join(Rotate(_pervertAnimator, kLosePoseRotation, 0.2f))
        .AppendCallback([this] { BreakWood(); })
        .AppendInterval(0.5f)
        .AppendCallback([this] { Play(_girlScreamSfx); });
  }

  void OnUsingPhone() {
    // The one place where this class sets _win.
    if (_pervertHp <= 0 && _hasUsedWood) {
      _win = true;
      return;
    }
    _lose = true;
    // Laugh moves only the upright figure, which LieExhausted has hidden; without this the scene
    // would play unseen.
    if (_pervertHp <= 0) StandUpAgain();
    Laugh(Sequence());
  }

  // Must hold both Wood and Phone and leave out the dress, or the hit points counted in Initialize
  // come out wrong.
  FIELD(Refs<Level080Draggable>, _itemList);
  FIELD(Ref<Level080Draggable>, _dress);
  FIELD(Ref<DraggableObject>, _waste);
  FIELD(Ref<DraggableObject>, _woodPecker);
  FIELD(Ref<DraggableObject>, _waterPipe);
  FIELD(Ref<DraggableObject>, _wire);

  FIELD(Ref<TouchableObject>, _toilet);
  FIELD(Ref<Object>, _toiletTell);
  FIELD(Ref<TouchableObject>, _curtainTch);
  FIELD(Ref<TouchableObject>, _sinkTch);
  FIELD(Ref<TouchableObject>, _fanTch);
  FIELD(Ref<ScrollableObject>, _curtainScr);
  FIELD(Ref<ScrollableObject>, _sinkScr);
  FIELD(Ref<ScrollableObject>, _fanScr);
  FIELD(Ref<Object>, _curtainThreshold);
  FIELD(Ref<Object>, _sinkThreshold);
  FIELD(Ref<Object>, _fanThreshold);
  // Anchored end positions of the two slides: y for the waste, x for the fan.
  FIELD(float, _wasteTarget);
  FIELD(float, _fanTarget);

  FIELD(Ref<Area>, _pervertArea);
  FIELD(Refs<SkeletalUIAnimationController>, _figures);
  FIELD(Ref<Level080Pervert>, _pervertAnimator);
  FIELD(Ref<SkeletalAnimator>, _girlAnimator);
  FIELD(Ref<Object>, _tiredPervert);
  FIELD(Ref<Object>, _dazedPervert);
  FIELD(Ref<Object>, _sulkingPervert);
  FIELD(Ref<Object>, _girlPhone);
  FIELD(Ref<Object>, _officer);
  FIELD(Ref<Object>, _officerPos);
  FIELD(Ref<LevelDialog>, _girlDialog);

  FIELD(Ref<Object>, _girlIdlePos);
  FIELD(Ref<Object>, _girlCrawlTarget);
  FIELD(Ref<Object>, _girlWinPos);
  FIELD(Ref<Object>, _pervertIdlePos);
  FIELD(Ref<Object>, _pervertSlipPos);
  FIELD(Ref<Object>, _pervertCrawlStart);
  FIELD(Ref<Object>, _pervertCrawlEnd);
  FIELD(Ref<Object>, _pervertGrabPos);
  FIELD(Ref<Object>, _pervertAttack);
  FIELD(Ref<Object>, _pervertLosePos);
  FIELD(Ref<Object>, _tiredPervertPos);
  // Seconds for his crawl and for her slide alike; the two are joined, so they end together.
  FIELD(float, _pervertCrawlTime, 0.6f);

  FIELD(Ref<Object>, _dogOnPervert);
  FIELD(Ref<Object>, _plungerOnPervert);
  FIELD(Ref<Object>, _wasteOnPervert);
  FIELD(Ref<Object>, _showerOnPervert);
  FIELD(Ref<Object>, _shampooOnPervert);
  FIELD(Ref<Object>, _woodPeckerOnPervert);
  FIELD(Ref<Object>, _hairCurlerOnPervert);
  FIELD(Ref<Object>, _waterPipeOnPervert);
  FIELD(Ref<Object>, _wireOnPervert);
  FIELD(Ref<Object>, _dressOnPervert);
  FIELD(Ref<Object>, _woodOnPervert);
  FIELD(Ref<Object>, _brokenWood);

  FIELD(Ref<Object>, _curtainClose);
  FIELD(Ref<Object>, _curtainOpen);
  FIELD(Ref<Object>, _sinkClose);
  FIELD(Ref<Object>, _sinkOpen);

  FIELD(Ref<Image>, _progressBarImg);
  FIELD(Ref<Object>, _loseDialog);
  FIELD(Ref<Object>, _winBg);

  FIELD(Sound, _girlScreamSfx);
  FIELD(Sound, _girlScareSfx);
  FIELD(Sound, _pervertSurprisedSfx);
  FIELD(Sound, _pervertHitSfx);
  FIELD(Sound, _pervertScreamSfx);
  FIELD(Sound, _pervertCrawlSfx);
  FIELD(Sound, _pervertLaughSfx);
  FIELD(Sound, _dogBiteSfx);
  FIELD(Sound, _dogGrowlSfx);
  FIELD(Sound, _plungerSfx);
  FIELD(Sound, _showWasteSfx);
  FIELD(Sound, _throwUpSfx);
  FIELD(Sound, _wasteSfx);
  FIELD(Sound, _showerSfx);
  FIELD(Sound, _shampooSfx);
  FIELD(Sound, _curtainSfx);
  FIELD(Sound, _woodPeckerSfx);
  FIELD(Sound, _hairCurlerSfx);
  FIELD(Sound, _openSinkSfx);
  FIELD(Sound, _waterSplashSfx);
  FIELD(Sound, _fanSfx);
  FIELD(Sound, _electrocutedSfx);
  FIELD(Sound, _woodSfx);
  FIELD(Sound, _breakWoodSfx);
  FIELD(Sound, _crowdCheerSfx);
  FIELD(Sound, _dialSfx);
  FIELD(Sound, _sirenSfx);

  Ref<Node> _wasteRect;
  Ref<Node> _fanRect;
  Tween _scene;
  int _pervertHp = 0;
  int _itemTotal = 0;
  bool _isInAction = false;
  bool _hasUsedDress = false;
  bool _hasUsedWood = false;
  LevelSounds sounds;
};

REGISTER_COMPONENT(Level080Draggable);
REGISTER_COMPONENT(Level080Pervert);
REGISTER_COMPONENT(Level080);

}  // namespace quandrel::level080
