// The fair's bearded lady wants the oddest hairdo of the fair. The player fills her hair with
// eleven odd things found about her caravan; the hair dryer, last of all, sets it.
#include "components/scrollable_object.h"
#include "engine/particles/particle_effect.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "levels/kit/progress_bar.h"
#include "platform/haptics.h"
#include "shell/localization/localize_text.h"

namespace quandrel::level030 {

constexpr float kCatRunOut = 300;    // the startled cat springs this far to the right
constexpr float kCatRunAway = 1300;  // and then this far back, off the stage
constexpr float kHammerSeconds = 0.6f;
constexpr float kGirlActionSpeed = 0.75f;
constexpr float kEndingHold = 1.5f;  // the finished hairdo is looked at before the result

// One thing her hair needs, and the hint that tells how to get it there.
struct Level030HintData {
  Ref<DraggableObject> Item;
  std::string HintLocalizeKeyId;
};

class Level030 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
    _listHint = BuildHints();
    _itemTotal = static_cast<int>(_listHint.size());
    RegisterEvent();
    Play(firstSfx);
  }

  void ShowHint() override {
    for (const Level030HintData& hint : _listHint) {
      if (hint.Item->Interactable()) return ShowHintText(hint.HintLocalizeKeyId);
    }
  }

  // A skip plays the ending too; the clock stops first, so that it cannot run out meanwhile.
  void ForceWin() override {
    _forceWin = true;
    GameplayManager::Instance()->StopCountDown();
    ShowWin();
  }

  Routine ShowWinEffect() override { co_await Seconds(kEndingHold); }

  int ItemCounter() const { return _itemCounter; }

 private:
  // The hint list is what wins: every counted thing once, the dryer last.
  std::vector<Level030HintData> BuildHints() const {
    const std::vector<Ref<DraggableObject>> counted{grape, juice,   noodles, rose,   web,  mop,
                                                    beard, catHair, gold,    leaves, dryer};
    if (hintKeys.size() != counted.size())
      LogError("Level030 needs {} hint keys, has {}", counted.size(), hintKeys.size());
    std::vector<Level030HintData> hints;
    for (size_t i = 0; i < counted.size() && i < hintKeys.size(); ++i)
      hints.push_back({counted[i], hintKeys[i]});
    return hints;
  }

  void RegisterEvent() {
    leftFridgeClose->onSecondTap = [this] { OnLeftFridgeDoorDoubleTap(); };
    rightFridgeClose->onSecondTap = [this] { OnRightFridgeDoorDoubleTap(); };
    doorTch->onSecondTap = [this] { OnDoorDoubleTap(); };
    cabinetScr->onStartDrag = [this] { Play(cabinetSfx); };
    cabinetScr->onStopDrag = [this] { OnCabinetStopDrag(); };

    WithRestingPicture(grape, grapeSmall);
    WithRestingPicture(juice, juiceSmall);
    for (const Ref<DraggableObject>& item : {noodles, rose, web, mop, beard, catHair, leaves})
      item->OnStartDrag.Add(this, [this] { OnPickUpItem(); });
    PutInHair(grape, grapeHair, "grape");
    PutInHair(juice, juiceHair, "juice");
    PutInHair(noodles, noodlesHair, "noodles");
    PutInHair(rose, roseHair, "rose");
    PutInHair(web, webHair, "web");
    PutInHair(beard, beardHair, "beard");
    PutInHair(catHair, catHairPicture, "cat_hair");
    PutInHair(leaves, leavesHair, "leaves");
    mop->OnStopDrag.Add(this, [this] { OnMopStopDrag(); });

    gold->OnStartDrag.Add(this, [this] { OnGoldStartDrag(); });
    gold->OnStopDrag.Add(this, [this] { OnGoldStopDrag(); });
    dryer->OnStartDrag.Add(this, [this] { OnDryerStartDrag(); });
    dryer->OnStopDrag.Add(this, [this] { OnDryerStopDrag(); });
    razor->OnStartDrag.Add(this, [this] { OnRazorStartDrag(); });
    razor->OnStopDrag.Add(this, [this] { OnRazorStopDrag(); });
    hammer->OnStartDrag.Add(this, [this] { OnPickUpItem(); });
    hammer->OnStopDrag.Add(this, [this] { OnHammerStopDrag(); });
  }

  // Counting

  void OnDropItem(std::string_view step, StepType type) {
    Haptics::Play(HapticPreset::Soft);
    if (type == StepType::Key_Step) {
      Play(correctSfx);
      ++_itemCounter;
      TweenField(progressFill, &Image::fillAmount,
                 static_cast<float>(_itemCounter) / static_cast<float>(_itemTotal), 0.2f)
          .SetEase(Ease::OutQuad);
    }
    LogFinishAction(step, type);
  }

  void OnPickUpItem() {
    Play(pickItemSfx);
    Haptics::Play(HapticPreset::Soft);
  }

  // A thing taken from where it is drawn at rest: the drawing gives way to the draggable while it
  // is held, and comes back if it is not taken.
  void WithRestingPicture(Ref<DraggableObject> item, Ref<Object> resting) {
    item->OnStartDrag.Add(this, [this, item, resting] {
      OnPickUpItem();
      resting->Hide();
      item->SetAlpha(1);
    });
    item->OnStopDrag.Add(this, [this, item, resting] {
      if (DroppedOn(item, girlArea)) return;
      resting->Show();
      item->SetAlpha(0);
    });
  }

  void PutInHair(Ref<DraggableObject> item, Ref<Object> inHair, std::string step) {
    item->OnStopDrag.Add(this, [this, item, inHair, step] {
      if (!_win && DroppedOn(item, girlArea)) Accept(item, item, inHair, step);
    });
  }

  void Accept(Ref<DraggableObject> item, Ref<Node> shown, Ref<Object> inHair,
              std::string_view step) {
    shown->Hide();
    item->SetInteractable(false);
    inHair->Show();
    OnDropItem(step, StepType::Key_Step);
  }

  // The mop stands in a bucket, which goes with it.
  void OnMopStopDrag() {
    if (_win || !DroppedOn(mop, girlArea)) return;
    Accept(mop, mopStand, mopHair, "mop");
    _hasUsedMop = true;
  }

  void OnGoldStartDrag() {
    OnPickUpItem();
    goldCrack->Hide();
    crackWithoutGold->Show();
    gold->SetAlpha(1);
  }

  void OnGoldStopDrag() {
    if (!_win && DroppedOn(gold, girlArea)) return Accept(gold, gold, goldHair, "gold");
    goldCrack->Show();
    crackWithoutGold->Hide();
    gold->SetAlpha(0);
  }

  // The dryer sets the hairdo, once all else is in.

  void OnDryerStartDrag() {
    OnPickUpItem();
    dryerHum = sounds.Loop(dryerSfx);
    dryerSmall->Hide();
    dryer->SetAlpha(1);
  }

  void OnDryerStopDrag() {
    if (!_win && !_ending && DroppedOn(dryer, dryerArea) && _itemCounter >= _itemTotal - 1) {
      _ending = true;
      GameplayManager::Instance()->StopCountDown();
      Play(laughSfx);
      dryer->Hide();
      dryer->SetInteractable(false);
      BlowHair();
      OnDropItem("dryer", StepType::Key_Step);
      girlAnimator->SetTimeScale(kGirlActionSpeed);
      girlAnimator->SetAnimation(girlAction, false, [this] {
        dryerHum.Stop();
        ShowWin();
      });
      return;
    }
    dryerHum.Stop();
    dryerSmall->Show();
    dryer->SetAlpha(0);
    if (!_ending && Over(dryer, dryerArea)) Say(girlDialog, "lv30_dialog_not_yet", 2.5f);
  }

  // Warm air puffs out of her hair and the whole hairdo swells as it sets.
  void BlowHair() {
    hairAir->Play();
    PunchScale(hairdo, {0.18f, 0.22f}, 0.8f, 5);
  }

  // The finished hairdo swings in upright, and then the level is won.
  void ShowWin() {
    if (_showingWin) return;
    _showingWin = true;
    winGirl->Show();
    progressBar->Hide();
    Play(whistleSfx);
    Sequence()
        .Append(Fade(girl, 0, showWinDuration))
        .Append(Fade(winGirl, 1, showWinDuration))
        .Join(Rotate(winGirl, 0, showWinDuration))
        .Join(MoveAnchoredY(winGirl, winGirlY, showWinDuration))
        .SetEase(Ease::OutQuad)
        .OnComplete([this] { _win = true; });
  }

  // What opens

  void OnLeftFridgeDoorDoubleTap() {
    if (_showingWin) return;
    Play(doorOpenSfx);
    leftFridgeClose->Hide();
    leftFridgeOpen->Show();
    grapeSmall->Show();
    grape->Show();
    OnDropItem("open_left_fridge", StepType::Normal_Step);
  }

  // Shut tight until the mop has gone: its handle was wedged against the door.
  void OnRightFridgeDoorDoubleTap() {
    if (_showingWin) return;
    if (!_hasUsedMop) return Say(girlDialog, "lv30_dialog_mop", 2.5f);
    Play(doorOpenSfx);
    rightFridgeClose->Hide();
    rightFridgeOpen->Show();
    dryerSmall->Show();
    dryer->Show();
    juiceSmall->Show();
    juice->Show();
    OnDropItem("open_right_fridge", StepType::Normal_Step);
  }

  void OnDoorDoubleTap() {
    if (_showingWin) return;
    Play(doorOpenSfx);
    leaves->Show();
    doorOpen->Show();
    doorTch->Hide();
    OnDropItem("open_leaves", StepType::Normal_Step);
  }

  // The razor: her stick-on beard comes off, and the cat loses a tuft as it flees.

  void OnRazorStartDrag() {
    OnPickUpItem();
    razorBuzz = sounds.Loop(razorSfx);
  }

  void OnRazorStopDrag() {
    razorBuzz.Stop();
    if (_showingWin) return;
    if (!_hasFoundBeard && DroppedOn(razor, girlArea)) {
      beardOnGirl->Hide();
      beard->Show();
      _hasFoundBeard = true;
      OnDropItem("remove_beard", StepType::Normal_Step);
    } else if (!_hasFoundCatHair && DroppedOn(razor, catArea)) {
      ChaseCat();
    }
    if (_hasFoundBeard && _hasFoundCatHair && !_razorDone) {
      _razorDone = true;
      razor->OnReturnToStartPos.Add(this, [this] { razor->SetInteractable(false); });
    }
  }

  void ChaseCat() {
    Play(catSfx);
    const float x = cat->AnchoredPosition().x;
    Sequence()
        .Append(MoveAnchoredX(cat, x + kCatRunOut, 1))
        .AppendCallback([this] { cat->SetScale({-1, 1}); })
        .Append(MoveAnchoredX(cat, x - kCatRunAway, 1.5f))
        .AppendCallback([this] { cat->Hide(); });
    catHair->Show();
    catShaved->Show();
    catAnimator->SetAnimation(catAction, true);
    _hasFoundCatHair = true;
    OnDropItem("remove_cat_hair", StepType::Normal_Step);
  }

  // The cabinet slides aside from a crack in the wall, and the hammer breaks it open.

  void OnCabinetStopDrag() {
    if (_showingWin || cabinet->AnchoredPosition().x > cabinetThreshold) return;
    goldArea->Show();
    cabinetScr->SetInteractable(false);
    MoveAnchoredX(cabinet, cabinetLimit, 0.5f).SetEase(Ease::OutQuad);
    OnDropItem("move_cabinet", StepType::Normal_Step);
  }

  void OnHammerStopDrag() {
    if (_showingWin || !goldArea->IsActiveInHierarchy() || !DroppedOn(hammer, goldArea)) return;
    Play(hammerSfx);
    hammer->Hide();
    hammerAnim->Show();
    After(kHammerSeconds, [this] {
      hammerAnim->Hide();
      if (_showingWin) return;
      goldArea->Hide();
      goldCrack->Show();
      gold->Show();
      OnDropItem("move_hammer", StepType::Normal_Step);
    }).SetUnscaled();
  }

  SfxHandle Play(const Sound& sound) { return sounds.Play(sound); }
  void OnDeactivate() override { sounds.StopAll(); }

  // Her hair, the bar and the ending
  FIELD(std::vector<std::string>, hintKeys);  // in the order of the counted things, dryer last
  FIELD(Ref<Image>, progressFill);
  FIELD(Ref<Object>, progressBar);
  FIELD(Ref<Area>, girlArea);
  FIELD(Ref<Area>, dryerArea);
  FIELD(Ref<LevelDialog>, girlDialog);
  FIELD(Ref<Object>, girl);
  FIELD(Ref<SkeletalUIAnimationController>, girlAnimator);
  FIELD(std::string, girlAction, "laugh");
  FIELD(Ref<Object>, winGirl);
  FIELD(float, winGirlY, -660);
  FIELD(float, showWinDuration, 0.8f);

  // The fridges
  FIELD(Ref<TouchableObject>, leftFridgeClose);
  FIELD(Ref<Object>, leftFridgeOpen);
  FIELD(Ref<Object>, grapeSmall);
  FIELD(Ref<DraggableObject>, grape);
  FIELD(Ref<Object>, grapeHair);
  FIELD(Ref<TouchableObject>, rightFridgeClose);
  FIELD(Ref<Object>, rightFridgeOpen);
  FIELD(Ref<Object>, dryerSmall);
  FIELD(Ref<Object>, juiceSmall);
  FIELD(Ref<DraggableObject>, dryer);
  FIELD(Ref<DraggableObject>, juice);
  FIELD(Ref<Object>, juiceHair);

  // About the room
  FIELD(Ref<DraggableObject>, noodles);
  FIELD(Ref<Object>, noodlesHair);
  FIELD(Ref<DraggableObject>, rose);
  FIELD(Ref<Object>, roseHair);
  FIELD(Ref<DraggableObject>, web);
  FIELD(Ref<Object>, webHair);
  FIELD(Ref<DraggableObject>, mop);
  FIELD(Ref<Object>, mopStand);
  FIELD(Ref<Object>, mopHair);
  FIELD(Ref<DraggableObject>, beard);
  FIELD(Ref<Object>, beardHair);
  FIELD(Ref<DraggableObject>, catHair);
  FIELD(Ref<Object>, catHairPicture);
  FIELD(Ref<DraggableObject>, gold);
  FIELD(Ref<Object>, goldHair);
  FIELD(Ref<DraggableObject>, leaves);
  FIELD(Ref<Object>, leavesHair);

  // The razor and the cat
  FIELD(Ref<DraggableObject>, razor);
  FIELD(Ref<Object>, beardOnGirl);
  FIELD(Ref<Area>, catArea);
  FIELD(Ref<Object>, cat);
  FIELD(Ref<Object>, catShaved);
  FIELD(Ref<SkeletalUIAnimationController>, catAnimator);
  FIELD(std::string, catAction, "run");

  // The cabinet and the crack
  FIELD(Ref<ScrollableObject>, cabinetScr);
  FIELD(Ref<Object>, cabinet);
  FIELD(float, cabinetThreshold);
  FIELD(float, cabinetLimit);
  FIELD(Ref<DraggableObject>, hammer);
  FIELD(Ref<Area>, goldArea);
  FIELD(Ref<Object>, goldCrack);
  FIELD(Ref<Object>, crackWithoutGold);
  FIELD(Ref<Object>, hammerAnim);

  FIELD(Ref<TouchableObject>, doorTch);
  FIELD(Ref<Object>, doorOpen);
  FIELD(Ref<Object>, hairdo);
  FIELD(Ref<ParticleEffect>, hairAir);

  FIELD(Sound, firstSfx);
  FIELD(Sound, laughSfx);
  FIELD(Sound, whistleSfx);
  FIELD(Sound, doorOpenSfx);
  FIELD(Sound, dryerSfx);
  FIELD(Sound, razorSfx);
  FIELD(Sound, catSfx);
  FIELD(Sound, cabinetSfx);
  FIELD(Sound, hammerSfx);
  FIELD(Sound, pickItemSfx);
  FIELD(Sound, correctSfx);

  std::vector<Level030HintData> _listHint;
  int _itemTotal = 0;
  int _itemCounter = 0;
  bool _hasUsedMop = false;
  bool _hasFoundBeard = false;
  bool _hasFoundCatHair = false;
  bool _razorDone = false;
  bool _ending = false;      // the dryer has been taken
  bool _showingWin = false;  // the finished hairdo is coming in
  LevelSounds sounds;
  SfxHandle dryerHum;
  SfxHandle razorBuzz;
};

REGISTER_COMPONENT(Level030);

}  // namespace quandrel::level030
