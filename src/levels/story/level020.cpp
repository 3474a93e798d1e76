// Two pale gentlemen in capes, and one of them is a werewolf. Seven tests, each with the werewolf
// on a side drawn anew: garlic, a tablet showing the full moon, a night in the coffins, a cross, a
// stethoscope, a glass of blood and wolfsbane. Each test shows a tell, and then the player catches
// one of them. Catching the werewolf seven times wins; catching the vampire once loses.
#include <sstream>
#include <string>

#include "components/skeletal/mix_and_match_graphic.h"
#include "core/ui_extensions.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/ui/button.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"

namespace quandrel::level020 {

// Runs each test as a chain: WaitDrop or WaitTapConffin notices the item, SetRandomVampire picks
// the werewolf's side and plays the tell, and the catch buttons lead through OnClickButtonCatch to
// MoveVaprime, which brings the pair back. canInteract stays low for the whole chain, so one test
// runs at a time, and currentItemUsing names it until ResetState clears it. itemCompleteList loses
// an entry at each catch; when it is empty and _lose is not set, WaitForWin ends the level.
NAMED_ENUM(ItemLevel20, None, Garlic, Ipad, Coffin, Cross, Stetho_Scope, Blood, wolfs_Bane);

// Time to watch the tell before the catch buttons appear. The coffins add kCoffinSettles first, so
// there it is 1 + 2.5 = 3.5 s from the tap.
constexpr float kCatchDelay = 2.5f;
constexpr float kCoffinSettles = 1;
// MoveLids adds the step to one lid and takes it from the other, so 418 closes them and -418 opens
// them again to the same place.
constexpr float kLidSlide = 418;
constexpr float kLidClose = 0.5f;
constexpr float kLidOpen = 0.01f;
constexpr float kWalk = 560;
constexpr float kWalkTime = 1;
// Spans the whole way off after a catch: 0.6 s until the notice, 2.5 - 1 - 0.6 = 0.9 s more, then
// the 1 s walk. kSlipsAway + kWalkTime must not exceed it, or the middle wait turns negative.
constexpr float kOffStage = 2.5f;
constexpr float kLoopGap = 2;
constexpr float kSlipsAway = 0.6f;
constexpr float kSleepDot = 0.3f;
constexpr int kMostDots = 7;
// Length of the three heart tweens together, 2.5 + 2.2 + 2.5 = 7.2 s, so a new round starts as the
// last one ends. Change them together.
constexpr float kHeartRound = 7.2f;
constexpr float kFigureSteps = 10;

class Level020 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    buttonCatch1->onClick.Add(this, [this] { OnClickButtonCatch(true); });
    buttonCatch2->onClick.Add(this, [this] { OnClickButtonCatch(false); });
    currentItemUsing = ItemLevel20::None;
    StartRoutine(StepFigures(kFigureSteps, ScaleEach(steppedFigures, {})));
    StastAllRoutine();
    SetSoundDrag();
    // Counts what is left to win and supplies the hints, so a new test needs an entry here as well
    // as a case in SetAnimCharacter.
    itemCompleteList = {
        {ItemLevel20::Garlic, "lv20_hint_1"},       {ItemLevel20::Ipad, "lv20_hint_2"},
        {ItemLevel20::Coffin, "lv20_hint_3"},       {ItemLevel20::Cross, "lv20_hint_4"},
        {ItemLevel20::Stetho_Scope, "lv20_hint_5"}, {ItemLevel20::Blood, "lv20_hint_6"},
        {ItemLevel20::wolfs_Bane, "lv20_hint_7"}};
  }

  void OnDeactivate() override { sounds.StopAll(); }

  // ResetState empties the list before a wrong last catch raises _lose, but both happen within one
  // click, so this condition sees them together.
  Routine WaitForWin() override {
    co_await Until([this] { return _win || (itemCompleteList.Empty() && !_lose); });
    _win = true;
  }

  Routine WaitForLose() override {
    co_await Until([this] { return _lose; });
    co_await Seconds(1);
  }

  Routine ShowWinEffect() override {
    if (_forceWin) co_return;
    co_await Seconds(1.5f);
    winContainer->Show();
    co_await Seconds(2);
  }

  void ShowHint() override {
    if (itemCompleteList.Empty() || HasResult()) return;
    ShowHintText(currentItemUsing == ItemLevel20::None ? itemCompleteList.RandomHint()
                                                       : GetCurrentHint());
  }

  // A forced win can come in the middle of a test, so new drops are shut out and the sounds cut
  // off.
  void ForceWin() override {
    Level::ForceWin();
    canInteract = false;
    sounds.StopAll();
  }

 private:
  // Using the items

  void StastAllRoutine() {
    Watch(WaitDrop(garlicDg, ItemLevel20::Garlic), WaitDrop(bloodDg, ItemLevel20::Blood),
          WaitDrop(crossDg, ItemLevel20::Cross), WaitDrop(wolfsBaneDg, ItemLevel20::wolfs_Bane),
          WaitDrop(stethoScopeDg, ItemLevel20::Stetho_Scope), WaitDrop(ipadDg, ItemLevel20::Ipad),
          WaitTapIpadNormal(), WaitTapConffin());
  }

  void SetSoundDrag() {
    for (const Ref<DraggableObject>& item :
         {ipadDg, garlicDg, bloodDg, crossDg, wolfsBaneDg, stethoScopeDg}) {
      item->OnStartDrag.Add(this, [this] { sounds.Play(soundDrag); });
    }
  }

  // Let go on the pair while no test is running, an item starts its test.
  Routine WaitDrop(Ref<DraggableObject> item, ItemLevel20 test) {
    // An item let go elsewhere, or while a test runs, can be tried again. The routine ends after
    // one use, so each item gives one test.
    co_await Until([=, this] { return canInteract && DroppedOn(item, detectArea); });
    PlayRandomSoundUseItem();
    item->Hide();
    item->SetInteractable(false);
    StartRoutine(SetRandomVampire(test));
  }

  // Switched on, the tablet shows the full moon; it is tested when it is brought to the pair.
  Routine WaitTapIpadNormal() {
    co_await Until([this] { return canInteract && touchableIpad->isDoubleTap(); });
    PlayRandomSoundUseItem();
    touchableIpad->Hide();
    ipadDg->Show();
  }

  Routine WaitTapConffin() {
    co_await Until([this] {
      return canInteract && DoubleTappedOrSlid(touchableConffin, conffinScroll, leftTargetConffin,
                                               rightTargetConffin);
    });
    // Remembered so that MoveVaprime does not hand the coffin back after later tests.
    useConffin = true;
    conffinScroll->Hide();
    PlayRandomSoundUseItem();
    // Lowered here already, as SetRandomVampire follows after kCoffinSettles; otherwise another
    // item could start a second test in that time.
    canInteract = false;
    touchableConffin->Hide();
    MoveLids(kLidSlide, kLidClose);
    co_await Seconds(kCoffinSettles);
    StartRoutine(SetRandomVampire(ItemLevel20::Coffin));
  }

  // A test

  Routine SetRandomVampire(ItemLevel20 item) {
    SetCoffinUsable(false);
    canInteract = false;
    // ResetState clears the first before the catch is logged, so the second keeps the name for
    // LogFinishAction.
    currentItemUsing = currentItemUsingForLog = item;
    // Drawn before SetAnimCharacter, because Pair and the marks read it to decide who shows which
    // tell. Each side has an even chance.
    wolfInLeft = Random::Float(0, 1) < 0.5f;
    SetAnimCharacter(item);
    co_await Seconds(kCatchDelay);
    if (!HasResult()) ActiveButton();
  }

  void SetAnimCharacter(ItemLevel20 item) {
    const auto [vampire, wolf] = Pair();
    // Pair has sorted the two by role, so each case names the vampire's animation first whichever
    // side he stands on. Where animations give the tell, one of the two stays on plain idle: the
    // vampire reacts to garlic, cross and blood, the werewolf to the tablet and wolfsbane.
    switch (item) {
      case ItemLevel20::Garlic:
        sounds.Play(soundDirty);
        return Tell(vampire, "idle4", wolf, "idle");
      case ItemLevel20::Ipad: return Tell(vampire, "idle", wolf, "idle2");
      case ItemLevel20::Cross: return Tell(vampire, "idle5", wolf, "idle");
      case ItemLevel20::Blood: return Tell(vampire, "idle3", wolf, "idle");
      case ItemLevel20::wolfs_Bane: return Tell(vampire, "idle", wolf, "sneeze");
      case ItemLevel20::Coffin: return ShowSleepMarks();
      case ItemLevel20::Stetho_Scope: return ShowHeartRates();
      case ItemLevel20::None: return;
    }
  }

  // The vampire first, then the werewolf.
  std::pair<Ref<SkeletalUIAnimationController>, Ref<SkeletalUIAnimationController>> Pair() const {
    if (wolfInLeft) return {vampireGraphic2, vampireGraphic1};
    return {vampireGraphic1, vampireGraphic2};
  }

  static void Tell(Ref<SkeletalUIAnimationController> vampire, std::string_view vampireAnim,
                   Ref<SkeletalUIAnimationController> wolf, std::string_view wolfAnim) {
    vampire->SetAnimation(vampireAnim, true);
    wolf->SetAnimation(wolfAnim, true);
  }

  // In the closed coffins the vampire lies still as the dead, and the werewolf snores on.
  void ShowSleepMarks() {
    routineSoundSleep = StartRoutine(PlayLoop(soundSleep));
    wolfSleepRect->Show();
    vampireSleepRect->Show();
    const Vec2 left = rectConffinText1->LocalPosition();
    const Vec2 right = rectConffinText2->LocalPosition();
    wolfSleepRect->SetLocalPosition(wolfInLeft ? left : right);
    vampireSleepRect->SetLocalPosition(wolfInLeft ? right : left);
    routineSleepText = StartRoutine(AnimWolfSleepText());
  }

  Routine AnimWolfSleepText() {
    // Starts from the length of the text in the label. At seven dots it is cleared and gets one
    // dot in the same step, so the line runs from 1 to 7 and round again, each for 0.3 s.
    int dots = static_cast<int>(wolfSleepTxt->Text().size());
    while (true) {
      co_await Seconds(kSleepDot);
      if (dots >= kMostDots) {
        wolfSleepTxt->SetText("");
        dots = 0;
      }
      wolfSleepTxt->SetText(wolfSleepTxt->Text() + ".");
      ++dots;
    }
  }

  // The vampire's heart does not beat at all; the werewolf's races.
  void ShowHeartRates() {
    routineSoundHearBeat = StartRoutine(PlayLoop(soundHeartBeat));
    heartTxtVampire1->Parent()->Show();
    heartTxtVampire2->Parent()->Show();
    Ref<Label> vampire = wolfInLeft ? heartTxtVampire2 : heartTxtVampire1;
    vampire->SetText("0");
    routineHeart = StartRoutine(SetHeartWolf(wolfInLeft ? heartTxtVampire1 : heartTxtVampire2));
  }

  // Every round climbs from where the last one ended.
  Routine SetHeartWolf(Ref<Label> label) {
    // The first round goes 120, 140, 130, 155. Later rounds start from heartRate, where the last
    // write left it, so the number does not jump back to 120.
    heartRate = 120;
    label->SetText("120");
    while (true) {
      routineHeartRound = StartRoutine([this, label]() -> Routine {
        const auto write = [this, label](float value) {
          heartRate = value;
          label->SetText(std::to_string(static_cast<int>(value)));
        };
        // SetTarget ties the tween to the label, which is how KillTweens finds it when ResetState
        // ends the test.
        co_await TweenValue(heartRate, 140, 2.5f, write).SetTarget(label).SetEase(Ease::OutSine);
        co_await TweenValue(140, 130, 2.2f, write).SetTarget(label).SetEase(Ease::InSine);
        co_await TweenValue(130, 155, 2.5f, write).SetTarget(label).SetEase(Ease::InOutSine);
      });
      co_await Seconds(kHeartRound);
    }
  }

  // Until the test ends, or the level is decided behind its result.
  Routine PlayLoop(Sound sound) {
    while (!HasResult()) {
      sounds.Play(sound);
      co_await Seconds(kLoopGap);
    }
  }

  void ActiveButton() {
    buttonCatch1->Show();
    buttonCatch2->Show();
  }

  // A catch

  void OnClickButtonCatch(bool left) {
    // Drops a second press on either button: ResetState has set None by then.
    if (currentItemUsing == ItemLevel20::None) return;
    ResetState();
    // Read before the index goes up at the end, as FillRoundMark does, so mark and figure belong
    // to the same round. With seven tests, both lists need seven entries.
    Ref<Object> reveal = listWoflBehind[static_cast<size_t>(indexActiveWofl)];
    // True when the side pressed is the werewolf's. With him on the right, the right button gives
    // false == false, a catch; the left one gives true == false, the vampire.
    const bool right = left == wolfInLeft;
    // The werewolf shows himself where he stood, in that suspect's vest: caught, or laughing at
    // the wrong catch.
    (wolfInLeft ? vampireGraphic1 : vampireGraphic2)->Hide();
    PutWhereTheWerewolfStood(reveal);
    reveal->GetInChildren<MixAndMatchGraphic>()->AddSkin({wolfInLeft ? "vest1" : "vest2"});
    reveal->Show();
    if (right) {
      sounds.Play(Random::Pick(listSoundWolf));
      FillRoundMark();
      if (itemCompleteList.Empty()) NetTheWerewolf(reveal);
    } else {
      _lose = true;
      reveal->GetInChildren<SkeletalUIAnimationController>()->SetAnimation("mock", true);
      (left ? vampireGraphic1 : vampireGraphic2)->SetAnimation("offended", true);
    }
    LogFinishAction(StepName(currentItemUsingForLog),
                    right ? StepType::Key_Step : StepType::Wrong_Step);
    ++indexActiveWofl;
    StartRoutine(MoveVaprime(reveal));
  }

  void PutWhereTheWerewolfStood(Ref<Object> object) {
    // As a child of the side it stands on, the object walks out with it in WalkBy.
    object->SetParentKeepingLocal(wolfInLeft ? vampire1 : vampire2);
    object->SetLocalPosition(vampireGraphic1->LocalPosition());
  }

  // The last catch holds: a net drops over him, and he sulks.
  void NetTheWerewolf(Ref<Object> reveal) {
    reveal->GetInChildren<SkeletalUIAnimationController>()->SetAnimation("sulk", true);
    PutWhereTheWerewolfStood(caughtNet);
    caughtNet->Show();
    sounds.Play(soundNet);
  }

  // One more moon in the row: he is caught this round.
  void FillRoundMark() {
    const Ref<Image> mark = roundMarks[static_cast<size_t>(indexActiveWofl)];
    mark->greyscale = 0;
    mark->SetAlpha(1);
    UIExtensions::DoPunchAnim(mark);
  }

  // Undoes what the running test left on the scene, then ticks it off. The tick must come before
  // currentItemUsing is cleared, since that names the entry.
  void ResetState() {
    if (currentItemUsing == ItemLevel20::Coffin) {
      // Adds the opposite step to where the lids are now, so it relies on the closing slide having
      // ended: that takes 0.5 s, and the buttons appear 3.5 s after the tap.
      MoveLids(-kLidSlide, kLidOpen);
      wolfSleepRect->Hide();
      vampireSleepRect->Hide();
      routineSoundSleep.Stop();
      routineSleepText.Stop();
    } else if (currentItemUsing == ItemLevel20::Stetho_Scope) {
      heartTxtVampire1->Parent()->Hide();
      heartTxtVampire2->Parent()->Hide();
      routineSoundHearBeat.Stop();
      routineHeart.Stop();
      routineHeartRound.Stop();
      KillTweens(heartTxtVampire1);
      KillTweens(heartTxtVampire2);
    }
    buttonCatch1->Hide();
    buttonCatch2->Hide();
    itemCompleteList.TickOff(currentItemUsing);
    currentItemUsing = ItemLevel20::None;
  }

  // The pair walks out to both sides and, while tests are left, a new pair comes back in.
  Routine MoveVaprime(Ref<Object> reveal) {
    // Settled before the waits from the outcome of this catch; HasResult is asked again
    // afterwards, for a win forced on the way.
    const bool goOn = !itemCompleteList.Empty() && !_lose;
    if (goOn) {
      // A caught werewolf who is not the last one gets away, and the player is told so.
      co_await Seconds(kSlipsAway);
      slippedAway->Show();
      co_await Seconds(kOffStage - kWalkTime - kSlipsAway);
      WalkBy(-kWalk);
      co_await Seconds(kWalkTime);
      reveal->Hide();
    } else {
      co_await Seconds(kOffStage);
    }
    for (const auto& graphic : {vampireGraphic1, vampireGraphic2}) graphic->SetAnimation("idle");
    if (goOn && !HasResult()) {
      vampireGraphic1->Show();
      vampireGraphic2->Show();
      WalkBy(kWalk);
      co_await Seconds(kWalkTime);
      canInteract = !HasResult();
    }
    slippedAway->Hide();
    if (!useConffin && !_lose) SetCoffinUsable(true);
  }

  // The coffin stays on the bench while another test runs, but cannot be started then.
  void SetCoffinUsable(bool usable) {
    conffinScroll->SetInteractable(usable);
    touchableConffin->SetInteractable(usable);
  }

  // Mirrored steps: -560 moves vampire1 down by 560 in x and vampire2 up by 560, and +560 brings
  // both back to where they began.
  void WalkBy(float step) {
    MoveLocalX(vampire1, vampire1->LocalPosition().x + step, kWalkTime).SetEase(Ease::Linear);
    MoveLocalX(vampire2, vampire2->LocalPosition().x - step, kWalkTime).SetEase(Ease::Linear);
  }

  void MoveLids(float step, float seconds) {
    MoveLocalX(conffinLid1, conffinLid1->LocalPosition().x + step, seconds).SetEase(Ease::Linear);
    MoveLocalX(conffinLid2, conffinLid2->LocalPosition().x - step, seconds).SetEase(Ease::Linear);
  }

  void PlayRandomSoundUseItem() { sounds.Play(Random::Pick(listSoundUseItem)); }

  std::string GetCurrentHint() const {
    // The running test stays in the list until its catch, so it is found here; the random hint is
    // the fallback when no entry matches.
    for (const auto& entry : itemCompleteList.Entries()) {
      if (entry.step == currentItemUsing) return entry.hintKey;
    }
    return itemCompleteList.RandomHint();
  }

  static std::string StepName(ItemLevel20 item) {
    std::ostringstream name;
    name << item;
    return ToLower(name.str());
  }

  FIELD(Ref<Object>, vampire1);
  FIELD(Ref<Object>, vampire2);
  FIELD(Ref<SkeletalUIAnimationController>, vampireGraphic1);
  FIELD(Ref<SkeletalUIAnimationController>, vampireGraphic2);
  FIELD(Refs<Object>, listWoflBehind);
  FIELD(Ref<Button>, buttonCatch1);
  FIELD(Ref<Button>, buttonCatch2);
  FIELD(Ref<Area>, detectArea);
  FIELD(Ref<DraggableObject>, garlicDg);
  FIELD(Ref<DraggableObject>, bloodDg);
  FIELD(Ref<DraggableObject>, crossDg);
  FIELD(Ref<DraggableObject>, wolfsBaneDg);
  FIELD(Ref<DraggableObject>, stethoScopeDg);
  FIELD(Ref<TouchableObject>, touchableIpad);
  FIELD(Ref<DraggableObject>, ipadDg);
  FIELD(Ref<TouchableObject>, touchableConffin);
  FIELD(Ref<ScrollableObject>, conffinScroll);
  FIELD(Ref<Object>, leftTargetConffin);
  FIELD(Ref<Object>, rightTargetConffin);
  FIELD(Ref<Object>, conffinLid1);
  FIELD(Ref<Object>, conffinLid2);
  FIELD(Ref<Object>, wolfSleepRect);
  FIELD(Ref<Object>, vampireSleepRect);
  FIELD(Ref<Label>, wolfSleepTxt);
  FIELD(Ref<Object>, rectConffinText1);
  FIELD(Ref<Object>, rectConffinText2);
  FIELD(Ref<Label>, heartTxtVampire1);
  FIELD(Ref<Label>, heartTxtVampire2);
  FIELD(Ref<Object>, winContainer);
  FIELD(Refs<Image>, roundMarks);
  FIELD(Ref<Object>, slippedAway);
  FIELD(Ref<Object>, caughtNet);
  FIELD(Refs<SkeletalUIAnimationController>, steppedFigures);

  FIELD(Sound, soundDrag);
  FIELD(Sound, soundSleep);
  FIELD(Sound, soundHeartBeat);
  FIELD(Sound, soundDirty);
  FIELD(Sound, soundNet);
  FIELD(std::vector<Sound>, listSoundUseItem);
  FIELD(std::vector<Sound>, listSoundWolf);

  // True between tests. It drops when one starts, rises again in MoveVaprime when the new pair is
  // in place, and stays low after a loss or a win.
  FIELD(bool, canInteract, true);
  FIELD(bool, useConffin, false);
  FIELD(bool, wolfInLeft, false);
  FIELD(int, indexActiveWofl, 0);
  ItemLevel20 currentItemUsing = ItemLevel20::None;
  ItemLevel20 currentItemUsingForLog = ItemLevel20::None;

  ToDoList<ItemLevel20> itemCompleteList;
  RoutineHandle routineSoundSleep;
  RoutineHandle routineSoundHearBeat;
  RoutineHandle routineSleepText;
  RoutineHandle routineHeart;
  RoutineHandle routineHeartRound;
  float heartRate = 0;
  LevelSounds sounds;
};

REGISTER_COMPONENT(Level020);

}  // namespace quandrel::level020
