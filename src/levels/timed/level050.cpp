// She rides up in a lift beside a man and his dog, and she has to let some wind go. Once his
// headphones are on, eleven things of the lift let her do it unnoticed, one floor at a time; the
// bar is how long she can hold it in.
#include "components/scrollable_object.h"
#include "engine/tween/prepared_tween.h"
#include "levels/kit/fart_cloud.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "levels/kit/muffler.h"
#include "levels/kit/number_meter.h"
#include "levels/kit/pressure_bar.h"
#include "levels/kit/trap_warning.h"

namespace quandrel::level050 {

NAMED_ENUM(ItemLevel50, Ballon, Tree, Bag, Perfume, Coca, Tights, Hat, Fan, Gum, TrashBag, Leash);
NAMED_ENUM(StepHintLevel50, InteractHeadphone, InteractBag, InteractDropBottle, InteractBottleGirl);

constexpr float kBreather = 1;         // seconds the bar holds after a right item
constexpr float kPerfumeBreather = 4;  // the spray takes longer
constexpr float kFigureSteps = 10;     // a second: enough for fidgeting, and cheap

class Level050 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    ShowProgress(countItem, targetItem);
    floorDisplay->ShowValue(kFirstFloor);
    for (const Muffler<ItemLevel50>& muffler : mufflers)
      itemCompleteList.Add(muffler.type, muffler.hint);
    itemCompleteList.Add(ItemLevel50::Perfume, "lv50_hint_perfume");
    itemCompleteList.Add(ItemLevel50::Bag, bagMuffler.hint);
    itemCompleteList.Add(ItemLevel50::Fan, "lv50_hint_fan");
    itemCompleteList.Add(ItemLevel50::Leash, "lv50_hint_leash");
    stepCompleteList = {{StepHintLevel50::InteractHeadphone, "lv50_hint_headphone"},
                        {StepHintLevel50::InteractBag, "lv50_hint_bag_girl"},
                        {StepHintLevel50::InteractDropBottle, "lv50_hint_bottle_trash"},
                        {StepHintLevel50::InteractBottleGirl, "lv50_hint_bottle"}};
    for (const Ref<DraggableObject>& item : listDg)
      item->OnStartDrag.Add(this, [this] { sounds.Play(soundPickItem); });
    ShowWhileHeld(trashBinDg, {trashBigLayer});
    ShowWhileHeld(headPhoneDg, {headPhoneImage1});
    ShowWhileHeld(gumDg, {gumImage});
    ShowWhileHeld(bagDg, {bagImage});
    tightsDg->OnStartDrag.Add(this, [this] { canActiveAreaGirl = true; });
    tightsDg->OnReturnToStartPos.Add(this, [this] { canActiveAreaGirl = false; });
    WarnOnPickUp(this, shoesDg, remark, "lv50_warn_shoes");
    WarnOnPickUp(this, bottleDg, remark, "lv50_warn_bottle");
    WhileHeld(bottleDg, binGlint);
    WhileHeld(shoesDg, shoesStink, false);
    fartBar->onFull.Add(this, [this] { HeldTooLong(); });
    StartRoutine(StepFigures(kFigureSteps, ScaleEach({girlAnim, manAnim, dogAnim})));
  }

  // Her bar counts only once the level is under way, and stands still behind a hint.
  void StartLevel() override {
    Level::StartLevel();
    PauseBehindPopups();
    Say(remark, "lv50_intro", 3);
    SetCoolDownFart(0);
    Watch(WaitHeadPhoneDetect(), WaitInteractBag(), WaitInteractFan(), WaitShoesDetect(),
          WaitBottleFullDetect(), WaitBottleTrashDetect(), WaitLeashDetect(), WaitPerfumeDetect());
    for (const Muffler<ItemLevel50>& muffler : mufflers) Watch(WaitMufflerDetect(muffler));
  }

  void ShowHint() override {
    if (HasResult()) return;
    if (!fistHint) return ShowHintText("lv50_hint_headphone");
    if (!secondHint) return ShowHintText("lv50_hint_bottle_trash");
    if (!stepCompleteList.Empty()) return ShowHintText(stepCompleteList.RandomHint());
    ShowHintText(itemCompleteList.RandomHint());
  }

  // A skip stops her bar and the level's clock at once, so no time-out can come first.
  void ForceWin() override {
    Level::ForceWin();
    GameplayManager::Instance()->StopCountDown();
    canInteract = false;
    StopTheBar();
  }

  Routine ShowWinEffect() override {
    StopTheBar();
    co_await Seconds(endPerfume ? 5.f : 1.5f);
    co_await StartWinAnim();
  }

  Routine ShowLoseEffect() override { co_await Seconds(2); }

  int Count() const { return countItem; }

 private:
  void OnDeactivate() override { sounds.StopAll(); }

  // The bar

  // A right item gives her a breather and then her count starts again; after the last, or once
  // the level is decided, it stays still.
  void SetCoolDownFart(float pause) {
    stateAnimGirlRoutine.Stop();
    if (countItem >= targetItem || HasResult()) return StopTheBar();
    stateAnimGirlRoutine = StartRoutine(CoolDownChangeAnimGirl(pause));
    if (pause > 0) {
      fartBar->RestartAfter(pause);
    } else {
      fartBar->Restart();
    }
  }

  void StopTheBar() {
    stateAnimGirlRoutine.Stop();
    fartBar->Hold();
  }

  // She shifts from foot to foot, then strains: four seconds in, and seven.
  Routine CoolDownChangeAnimGirl(float pause) {
    co_await Seconds(pause);
    girlAnim->SetAnimation("idle");
    co_await Seconds(4);
    girlAnim->SetAnimation("nhe");
    co_await Seconds(3);
    girlAnim->SetAnimation("manh");
  }

  void HeldTooLong() {
    if (HasResult()) return;
    canInteract = false;
    stateAnimGirlRoutine.Stop();
    GirlFarts();
    loudCloud->LetGo();
    SetLoseGame();
  }

  // Once she has had the tights, she lets it go the other way. While she holds something out to
  // cover it, her arms hold it.
  void GirlFarts(bool holding = false) {
    const std::string fart = hasUseTights ? "fart2" : "fart";
    girlAnim->SetAnimation(holding ? fart + "-holding" : fart);
  }

  // The steps

  bool DroppedOnGirl(const Ref<DraggableObject>& item) const {
    return canInteract && DroppedOn(item, girlArea);
  }

  Routine WaitHeadPhoneDetect() {
    co_await Until([this] { return DroppedOn(headPhoneDg, boyArea) && !HasResult(); });
    LogFinishAction("head_phone", StepType::Normal_Step);
    stepCompleteList.TickOff(StepHintLevel50::InteractHeadphone);
    fistHint = true;
    sounds.Play(soundHeadPhoneOn);
    headPhoneDg->SetInteractable(false);
    headPhoneDg->Hide();
    manLooks->AddSkinSkeletonAnimation({"hat-headphones"});
    manAnim->SetAnimation("music");
    musimAnim->Show();
    shoesDg->SetInteractable(true);
    canInteract = true;
  }

  Routine WaitInteractBag() {
    co_await Until([this] {
      const float y = bagScroll->Position().y;
      return bagTouch->isDoubleTap() || y >= topBagTarget->Position().y ||
             y <= bottomBagTarget->Position().y;
    });
    LogFinishAction("open_bag", StepType::Normal_Step);
    stepCompleteList.TickOff(StepHintLevel50::InteractBag);
    sounds.Play(soundOpenBag);
    bagScroll->Hide();
    bagCloseAnim->Hide();
    bagOpenAnim->Show();
    perfumeDg->Show();
  }

  Routine WaitBottleTrashDetect() {
    co_await Until([this] { return canInteract && DroppedOn(bottleDg, trashArea); });
    LogFinishAction("bottle_trash", StepType::Normal_Step);
    stepCompleteList.TickOff(StepHintLevel50::InteractDropBottle);
    canInteract = false;
    secondHint = true;
    bottleDg->SetInteractable(false);
    bottleDg->Hide();
    binGlint->Hide();
    bottleFullAnim->Show();
    co_await Seconds(0.5f);
    waterAnim->Show();
    sounds.Play(soundWaterSplash);
    co_await Seconds(0.5f);
    bottleFullAnim->Hide();
    bottleEmptyAnim->Show();
    co_await Seconds(0.5f);
    waterAnim->Hide();
    bottleEmptyAnim->Hide();
    bottleEmptyDg->Show();
    if (!HasResult()) canInteract = true;
  }

  // The right things: each lets one out unheard, and the lift goes up a floor.

  // What every right thing does first: no other counts until her breather is over.
  void Counted(ItemLevel50 item, std::string_view step, float pause) {
    canInteract = false;
    LogFinishAction(std::string(step), StepType::Key_Step);
    itemCompleteList.TickOff(item);
    ++countItem;
    ShowProgress(countItem, targetItem);
    SetCoolDownFart(pause);
    if (countItem < targetItem) return;
    endPerfume = item == ItemLevel50::Perfume;
    _win = true;
  }

  // Once her breather is over: the lift reaches the next floor.
  void BreatherOver() {
    floorDisplay->Add(1);
    sounds.Play(soundTing);
    if (!HasResult()) canInteract = true;
  }

  Routine WaitMufflerDetect(Muffler<ItemLevel50> muffler) {
    co_await Until([&] {
      const bool armed = muffler.type != ItemLevel50::Tights || canActiveAreaGirl;
      return armed && DroppedOnGirl(muffler.item);
    });
    if (muffler.type == ItemLevel50::Tights) hasUseTights = true;
    if (muffler.type == ItemLevel50::Coca)
      stepCompleteList.TickOff(StepHintLevel50::InteractBottleGirl);
    Counted(muffler.type, muffler.step, kBreather);
    muffler.item->SetInteractable(false);
    muffler.item->Hide();
    muffler.doing->Show();
    sounds.Play(muffler.noise);
    StartRoutine(StartAnimGirlFart(true));
    co_await Seconds(kBreather);
    muffler.doing->Hide();
    muffler.done->Show();
    if (muffler.type == ItemLevel50::Coca) {
      bagDg->Show();
      bagImage->Show();
      Watch(WaitMufflerDetect(bagMuffler));
    }
    BreatherOver();
  }

  // Under the noise she lets it go, and the others never hear; the dog only sniffs.
  Routine StartAnimGirlFart(bool holding = false) {
    GirlFarts(holding);
    puffCloud->Puff();
    DogSniffs();
    co_await Seconds(1);
    if (!HasResult()) girlAnim->SetAnimation("relief");
  }

  void DogSniffs() {
    dogAnim->SetAnimation("react", false);
    dogAnim->AddAnimation("sit");
  }

  Routine WaitInteractFan() {
    co_await Until([this] { return fanTouch->isDoubleTap() && canInteract; });
    Counted(ItemLevel50::Fan, "fan", kBreather);
    fanTouch->SetInteractable(false);
    sounds.Play(soundFan);
    windOb->Show();
    fanTween1->Get<PreparedTween>()->Play();
    StartRoutine(StartAnimGirlFart());
    co_await Seconds(kBreather);
    fanTween1->Get<PreparedTween>()->Pause();
    windOb->Hide();
    BreatherOver();
  }

  // She takes the dog on its lead, and it barks over her: it gets the blame.
  Routine WaitLeashDetect() {
    co_await Until([this] { return DroppedOnGirl(leashDg); });
    Counted(ItemLevel50::Leash, "leash", kBreather);
    leashDg->SetInteractable(false);
    leashDg->Hide();
    leashAnim->Show();
    sounds.Play(soundGirl);
    sounds.Play(soundDog);
    dogAnim->SetAnimation("react", false);
    dogAnim->AddAnimation("happy");
    girlAnim->SetAnimation("blame");
    co_await Seconds(kBreather);
    leashAnim->Hide();
    if (!HasResult()) girlAnim->SetAnimation("relief");
    BreatherOver();
  }

  Routine WaitPerfumeDetect() {
    co_await Until([this] { return DroppedOnGirl(perfumeDg); });
    Counted(ItemLevel50::Perfume, "perfume", kPerfumeBreather);
    perfumeDg->SetInteractable(false);
    perfumeDg->Hide();
    StartRoutine(StartAnimGirlFart());
    StartRoutine(StartAnimPerfume());
    co_await Seconds(kPerfumeBreather);
    BreatherOver();
  }

  Routine StartAnimPerfume() {
    perfumeSpray->Show();
    sounds.Play(soundSpray);
    co_await Seconds(1.2f);
    perfumeSpray->Hide();
    perfumeMist->Show();
    co_await Seconds(2);
    perfumeMist->Hide();
  }

  // The traps

  Routine WaitShoesDetect() {
    co_await Until([this] {
      return canInteract && (DroppedOn(shoesDg, roomArea1) || DroppedOn(shoesDg, roomArea2));
    });
    LogFinishAction("shoes", StepType::Wrong_Step);
    canInteract = false;
    shoesDg->SetInteractable(false);
    shoesDg->Hide();
    shoesStink->Hide();
    shoesOnFloor->Show();
    socksCloud->LetGo();
    SetLoseGame();
  }

  Routine WaitBottleFullDetect() {
    co_await Until([this] { return canInteract && DroppedOn(bottleDg, girlArea); });
    LogFinishAction("bottle_full", StepType::Wrong_Step);
    canInteract = false;
    StopTheBar();
    bottleDg->SetInteractable(false);
    bottleDg->Hide();
    binGlint->Hide();
    sounds.Play(soundDrinkWater);
    drinkAnim->Show();
    girlAnim->SetAnimation("drink");
    co_await Seconds(1);
    drinkAnim->Hide();
    GirlFarts();
    loudCloud->LetGo();
    co_await Seconds(0.5f);
    SetLoseGame();
  }

  // Everyone in the lift knows: the man is sick and the dog cowers.
  void SetLoseGame() {
    if (HasResult()) return;
    canInteract = false;
    StopTheBar();
    musimAnim->Hide();
    sounds.Play(soundVomiting);
    manAnim->SetAnimation("sick");
    SetAnimDogLose();
    _lose = true;
  }

  void SetAnimDogLose() {
    sounds.Play(soundDog);
    dogAnim->SetAnimation("scared");
  }

  // The man gets out at his floor and the doors close behind him; at last, alone, she lets go.
  Routine StartWinAnim() {
    canInteract = false;
    sounds.Play(soundTing);
    co_await Seconds(0.5f);
    manAnim->SetAnimation("walk");
    manWinAnim->SetScale(Vec2{-1, 1});  // he faced her; now he faces the way out
    co_await MoveLocalX(manWinAnim, manWinAnim->LocalPosition().x + kManWalksOff, 1.5f)
        .SetEase(Ease::Linear);
    SetAnimDogLose();
    girlAnim->SetAnimation("bliss");
    loudCloud->LetGo();
    co_await Seconds(0.5f);
    sounds.Play(soundYes);
    co_await Seconds(0.5f);
  }

  void ShowWhileHeld(const Ref<DraggableObject>& item, std::vector<Ref<Object>> resting) {
    item->OnStartDrag.Add(this, [item, resting] {
      item->SetAlpha(1);
      for (const Ref<Object>& picture : resting) picture->Hide();
    });
    item->OnReturnToStartPos.Add(this, [item, resting] {
      item->SetAlpha(0);
      for (const Ref<Object>& picture : resting) picture->Show();
    });
  }

  // A picture that shows only while the item is held, or (with `held` false) only while it rests.
  void WhileHeld(const Ref<DraggableObject>& item, const Ref<Object>& picture, bool held = true) {
    item->OnStartDrag.Add(this, [picture, held] { picture->SetActive(held); });
    item->OnReturnToStartPos.Add(this, [picture, held] { picture->SetActive(!held); });
  }

  static constexpr int kFirstFloor = 1;
  static constexpr float kManWalksOff = 700;

  FIELD(int, targetItem, 11);
  FIELD(std::vector<Muffler<ItemLevel50>>, mufflers);
  FIELD(Muffler<ItemLevel50>, bagMuffler);  // the man's bag: it comes out only for the empty bottle
  FIELD(Refs<DraggableObject>, listDg);
  FIELD(Ref<PressureBar>, fartBar);
  FIELD(Ref<LevelDialog>, remark);

  FIELD(Ref<Area>, girlArea);
  FIELD(Ref<Area>, boyArea);
  FIELD(Ref<Area>, trashArea);
  FIELD(Ref<Area>, roomArea1);
  FIELD(Ref<Area>, roomArea2);

  FIELD(Ref<SkeletalUIAnimationController>, girlAnim);
  FIELD(Ref<SkeletalUIAnimationController>, manAnim);
  FIELD(Ref<MixAndMatchGraphic>, manLooks);
  FIELD(Ref<SkeletalUIAnimationController>, dogAnim);
  FIELD(Ref<Object>, manWinAnim);
  FIELD(Ref<Object>, musimAnim);

  FIELD(Ref<DraggableObject>, headPhoneDg);
  FIELD(Ref<Object>, headPhoneImage1);
  FIELD(Ref<DraggableObject>, trashBinDg);
  FIELD(Ref<Object>, trashBigLayer);
  FIELD(Ref<DraggableObject>, gumDg);
  FIELD(Ref<Object>, gumImage);
  FIELD(Ref<DraggableObject>, bagDg);
  FIELD(Ref<Object>, bagImage);
  FIELD(Ref<DraggableObject>, tightsDg);
  FIELD(Ref<DraggableObject>, perfumeDg);
  FIELD(Ref<DraggableObject>, bottleDg);
  FIELD(Ref<DraggableObject>, bottleEmptyDg);
  FIELD(Ref<DraggableObject>, leashDg);
  FIELD(Ref<DraggableObject>, shoesDg);
  FIELD(Ref<Object>, shoesOnFloor);
  FIELD(Ref<Object>, shoesStink);
  FIELD(Ref<Object>, binGlint);

  FIELD(Ref<TouchableObject>, fanTouch);
  FIELD(Ref<Object>, fanTween1);
  FIELD(Ref<Object>, windOb);
  FIELD(Ref<TouchableObject>, bagTouch);
  FIELD(Ref<ScrollableObject>, bagScroll);
  FIELD(Ref<Object>, topBagTarget);
  FIELD(Ref<Object>, bottomBagTarget);
  FIELD(Ref<Object>, bagCloseAnim);
  FIELD(Ref<Object>, bagOpenAnim);

  FIELD(Ref<Object>, bottleFullAnim);
  FIELD(Ref<Object>, waterAnim);
  FIELD(Ref<Object>, bottleEmptyAnim);
  FIELD(Ref<Object>, drinkAnim);
  FIELD(Ref<Object>, leashAnim);
  FIELD(Ref<Object>, perfumeSpray);
  FIELD(Ref<Object>, perfumeMist);

  FIELD(Ref<FartCloud>, puffCloud);
  FIELD(Ref<FartCloud>, loudCloud);
  FIELD(Ref<FartCloud>, socksCloud);
  FIELD(Ref<NumberMeter>, floorDisplay);

  FIELD(Sound, soundFan);
  FIELD(Sound, soundSpray);
  FIELD(Sound, soundVomiting);
  FIELD(Sound, soundDrinkWater);
  FIELD(Sound, soundDog);
  FIELD(Sound, soundTing);
  FIELD(Sound, soundWaterSplash);
  FIELD(Sound, soundHeadPhoneOn);
  FIELD(Sound, soundYes);
  FIELD(Sound, soundGirl);
  FIELD(Sound, soundPickItem);
  FIELD(Sound, soundOpenBag);

  ToDoList<ItemLevel50> itemCompleteList;
  ToDoList<StepHintLevel50> stepCompleteList;
  LevelSounds sounds;
  RoutineHandle stateAnimGirlRoutine;
  int countItem = 0;
  bool canInteract = false;
  bool canActiveAreaGirl = false;
  bool hasUseTights = false;
  bool fistHint = false;
  bool secondHint = false;
  bool endPerfume = false;
};

REGISTER_COMPONENT(Level050);

}  // namespace quandrel::level050
