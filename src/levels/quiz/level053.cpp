// A woman is caged behind nine padlocks, each with an odd-shaped keyhole, while her kidnapper
// naps. The hammer wakes him. Once the locks are off, a last trap of bolted planks comes down.
#include "components/wood_nut_bolt/wnb_controller.h"
#include "engine/tween/clip.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/scratched_picture.h"

namespace quandrel::level053 {

// As crateFalls has it.
constexpr float kCrateLandingSeconds = 0.65f;
constexpr float kFigureSteps = 15;  // a second: the figures move on a cartoon's beat, and cheaply

// One padlock and what changes when it opens. Level053 keeps pointers to these structs, both as
// keys in hintKeys and inside waiting routines, so they must not move in memory once the level has
// been initialized.
struct Level053_Lock {
  FIELD(Ref<Area>, area);
  FIELD(Ref<DraggableObject>, key);
  FIELD(Refs<Object>, beforeObjs);
  FIELD(Refs<Object>, afterObjs);
  FIELD(Ref<Object>, hammerAnimation);
  FIELD(std::string, hintKey);
  // Logged as it stands when the right key opens the lock, and with "hammer_" in front when the
  // hammer hits it.
  FIELD(std::string, logAction);
  // Set by WaitForLock and read by WaitForHammerLock, so that the hammer held over an open lock
  // does not count as a blow.
  bool unlocked = false;
};

// Small routines run side by side and meet in a few shared values. Each lock that opens is ticked
// off hintKeys; once that list is empty, WaitForWoodNutGame brings down the planks, and the
// board's callback then settles the level. A blow of the hammer sets _lose directly.
class Level053 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    for (const Level053_Lock& lock : locks) hintKeys.Add(&lock, lock.hintKey);
    StepTheFigures();
    // On a replay the routines start at once; otherwise ShowIntro starts them when it has faded
    // out.
    replay ? InitializeRoutines() : Watch(ShowIntro());
  }

  // The clock is held through the opening and ShowIntro starts it again. A replay has no opening,
  // so its clock is left alone.
  void StartLevel() override {
    Level::StartLevel();
    if (!replay) GameplayManager::Instance()->StopCountDown();
  }

  void ShowHint() override {
    if (!hintKeys.Empty()) return ShowHintText(hintKeys.RandomHint());
    // Read before the unlock below, which may take the last such nut: the line then still fits the
    // board as it was when the hint was asked for.
    const bool anyLocked = !woodNutController->adsNuts.empty();
    Say(crateDialog, anyLocked ? "lv53_dialog_hole" : "lv53_dialog_order", 3);
    woodNutController->UnlockRandomAdsNut();
  }

  Routine ShowWinEffect() override {
    if (_forceWin) co_return;
    co_await Seconds(1);
    girlAnimator->SetAnimation(girlLove);
    Play(girlHappySound);
    co_await Seconds(1.5f);
    girlAnimator->Hide();
    girlStand->Show();
    Play(girlLaughSound);
    co_await Seconds(1.5f);
    winImage->Show();
    // Not awaited: the fade takes the first 0.5 of the 1.5 seconds below, which leaves the picture
    // a full second on show.
    Fade(winImage, 1, 0.5f);
    co_await Seconds(1.5f);
  }

  Routine ShowLoseEffect() override {
    co_await Seconds(1);
    badGuy->Hide();
    badGuyLose->Show();
    // Not awaited, so that he grows during the same second in which the next line moves him.
    ScaleTo(badGuyLose, 1, 1);
    co_await MoveLocal(badGuyLose, {}, 1);
    badGuyAnimator->SetAnimation(badGuyDetect, false);
    co_await Seconds(0.8f);
    co_await ScratchThePicture(*this, loseImage, scratchImgs, handBloods, scratchSound);
    Play(screamSound);
    co_await Seconds(1.5f);
  }

  OPERATION(PointOutTheKey) { Say(girlDialog, "lv53_dialog_drain", 3); }
  OPERATION(ExplainTheBolts) { Say(crateDialog, "lv53_dialog_trap", 3.5f); }

 private:
  // The opening's convoy, its drift and the figures in the cell move on the same few frames.
  void StepTheFigures() {
    StartRoutine(
        StepFigures(kFigureSteps, [this, figures = ScaleEach(steppedFigures)](float scale) {
          if (const auto clip = introImage->Get<Clip>()) clip->speed = scale;
          figures(scale);
        }));
  }

  // Takes 2 + 2 + 0.5 = 4.5 seconds. No routine watches the keys or the hammer until it is over,
  // so nothing done during it can open a lock or lose the level.
  Routine ShowIntro() {
    introImage->Show();
    co_await Seconds(2);
    Play(helpSound);
    co_await Seconds(2);
    co_await Fade(introImage, 0, 0.5f);
    introImage->Hide();
    GameplayManager::Instance()->StartCountDown();
    InitializeRoutines();
  }

  void InitializeRoutines() {
    // Two routines watch each lock, one for its key and one for the hammer. Both hold the lock's
    // address until they finish.
    for (Level053_Lock& lock : locks) Watch(WaitForLock(&lock));
    for (const Level053_Lock& lock : locks) Watch(WaitForHammerLock(&lock));
    Watch(WaitForMouse(), WaitForApple(), WaitForPhone(), WaitForKiss(), WaitForCabinet(),
          WaitForToilet(), WaitForKey(), WaitForHammer(), WaitForWoodNutGame());
  }

  // Waits for something that the player does while the level is undecided.
  template <class Condition>
  auto UntilPlayer(Condition done) {
    // The condition is copied into the lambda, because the wait outlives this call. Once there is
    // a result the wait no longer ends, so whatever follows it in the routine does not run.
    return Until([this, done] { return !HasResult() && done(); });
  }

  // The locks

  Routine WaitForLock(Level053_Lock* lock) {
    co_await UntilPlayer([lock] { return HeldOver(lock->key, lock->area); });
    LogFinishAction(lock->logAction, StepType::Key_Step);
    // Ticked off before GirlReacts and the count below, since both must see the list without this
    // lock.
    hintKeys.TickOff(lock);
    lock->unlocked = true;
    lock->key->Hide();
    for (const Ref<Object>& shut : lock->beforeObjs) shut->Hide();
    for (const Ref<Object>& open : lock->afterObjs) open->Show();
    GirlReacts("relieved");
    // One lock is left and the newspaper has not been used yet: WaitForKey hides it when it brings
    // out the key, and after that she has nothing to point out.
    if (hintKeys.Entries().size() == 1 && newspaper->IsActiveSelf()) PointOutTheKey();
  }

  Routine WaitForHammerLock(const Level053_Lock* lock) {
    co_await UntilPlayer([=, this] { return !lock->unlocked && HeldOver(hammer, lock->area); });
    // The joined string is a temporary that lives until this call returns, and Strike takes a view
    // of it. Strike must therefore stay a plain function that is done with the name by then.
    Strike(lock->hammerAnimation, "hammer_" + lock->logAction);
  }

  Routine WaitForHammer() {
    co_await UntilPlayer([this] { return HeldOver(hammer, lockArea); });
    Strike(hammerAnimation, "hammer_unlock_door");
  }

  void Strike(Ref<Object> blows, std::string_view step) {
    hammer->Hide();
    blows->Show();
    girlAnimator->SetAnimation("scream");
    manAnimator->SetAnimation("cower");
    LogFinishAction(step, StepType::Wrong_Step);
    _lose = true;
  }

  // Plays the reaction once and queues the mood that follows it: pleading while a lock is shut,
  // happy when none is.
  void GirlReacts(std::string_view animation) {
    girlAnimator->SetAnimation(animation, false);
    girlAnimator->AddAnimation(hintKeys.Empty() ? "happy" : "plead");
  }

  // Bringing out the keys

  Routine WaitForMouse() {
    co_await UntilPlayer([this] { return HeldOver(cheese, mouseHouseArea); });
    cheese->Hide();
    mouseAppearAnimation->Show();
    LogFinishAction("drop_cheese", StepType::Normal_Step);
    Play(pickItemSound);
    co_await Seconds(0.6f);
    Play(cheeseDropSound);
  }

  Routine WaitForApple() {
    co_await UntilPlayer([this] { return HeldOver(apple, manArea); });
    apple->Hide();
    appleAnimation->Show();
    manAnimator->SetAnimation("munch", false);
    // phoneRender is shown once the phone has been taken, so it tells whether he can go back to
    // scrolling after the apple.
    manAnimator->AddAnimation(phoneRender->IsActiveSelf() ? manWithoutPhone : "scroll");
    LogFinishAction("eat_apple", StepType::Normal_Step);
    Play(appleSound);
  }

  Routine WaitForPhone() {
    // Fires as soon as the drag begins, wherever the phone is then dropped.
    co_await UntilPlayer([this] { return phone->IsDragging(); });
    phoneRender->Show();
    LogFinishAction("drag_phone", StepType::Normal_Step);
    manAnimator->SetAnimation(manWithoutPhone);
    Play(pickItemSound);
  }

  Routine WaitForKiss() {
    co_await UntilPlayer([this] { return kiss->IsDragging(); });
    kissRender->Show();
    LogFinishAction("drag_lips", StepType::Normal_Step);
    GirlReacts("blow-kiss");
    Play(kissSound);
  }

  Routine WaitForCabinet() {
    co_await UntilPlayer([this] { return DoubleTappedOrSwiped(cabinet); });
    Open(cabinet, cabinetOpen, openDoorSound);
    shoe->SetInteractable(true);
    LogFinishAction("open_cabinet", StepType::Normal_Step);
  }

  Routine WaitForToilet() {
    co_await UntilPlayer([this] { return DoubleTappedOrSwiped(toiletLever); });
    toiletLever->SetInteractable(false);
    poopAppearAnimation->Show();
    GirlReacts("disgusted");
    Play(toiletSound);
    LogFinishAction("poop_appear", StepType::Normal_Step);
  }

  Routine WaitForKey() {
    co_await UntilPlayer([this] { return HeldOver(newspaper, toiletArea); });
    newspaper->Hide();
    keyAppear->Show();
    Play(toiletSound);
    LogFinishAction("drag_newspaper", StepType::Normal_Step);
  }

  // The planks

  Routine WaitForWoodNutGame() {
    // Initialize has filled the list before this routine starts; were it still empty here, the
    // planks would come without a lock being opened.
    co_await Until([this] { return hintKeys.Empty(); });
    co_await Seconds(2);
    for (const Ref<Object>& cage : cages) Fade(cage, 0, 0.5f);
    // The line lasts 1.6 seconds and the cage fades in 0.5, so both are over within the 2 seconds
    // below. The result is tested again after them, as the level may be lost meanwhile.
    if (!HasResult()) Say(girlDialog, "lv53_dialog_free", 1.6f);
    co_await Seconds(2);
    if (HasResult()) co_return;  // the planks would come down over the ending

    InitializeWoodNutBoltGame();
    GameplayManager::Instance()->StartCountDown();
    GameplayManager::Instance()->ShowCountDownUI();
    Play(mysteriousSound);
    Watch(WaitForJam());

    // Set by the board's callback. If the board is lost instead, _lose is set and this wait does
    // not end.
    co_await Until([this] { return _winWoodNut; });
    LogFinishAction("win_wood_nut", StepType::Key_Step);
    Play(winWoodNutGame);
    _win = true;
    girlInCrate->SetAnimation("cheer");
    crateLeaves->Show();
    co_await Seconds(1);
    woodNutController->Hide();
  }

  // Speaks up when no hole has been free both before and after a pause of 2.5 seconds. While the
  // board stays jammed the loop comes round every 2.5 seconds, sooner than the 3-second line runs
  // out, so the advice stays up. It stops once no ads nut is left to unlock.
  Routine WaitForJam() {
    while (!woodNutController->adsNuts.empty()) {
      co_await UntilPlayer([this] { return !woodNutController->HasFreeHole(); });
      co_await Seconds(2.5f);  // a plank may only be swinging past
      if (!woodNutController->HasFreeHole()) Say(crateDialog, "lv53_dialog_jammed", 3);
    }
  }

  void InitializeWoodNutBoltGame() {
    // Its bolts are out of reach until it has landed.
    SetInteractable(false);
    After(kCrateLandingSeconds, [this] { SetInteractable(true); });
    crateFalls->Show();
    woodNutController->Show();
    // The conditional picks which flag to set. A cleared board sets _winWoodNut, and
    // WaitForWoodNutGame logs the step before it sets _win; a failed one sets _lose at once.
    woodNutController->Initialize([this](bool cleared) { (cleared ? _winWoodNut : _lose) = true; });
  }

  // Must keep its size after Initialize: growing it could move the locks and leave hintKeys and
  // the routines with dangling pointers.
  FIELD(std::vector<Level053_Lock>, locks);
  FIELD(Refs<Object>, cages);
  FIELD(Ref<WNBController>, woodNutController);
  FIELD(Ref<Object>, crateFalls);
  FIELD(Ref<Object>, crateLeaves);

  FIELD(Ref<SkeletalUIAnimationController>, girlAnimator);
  FIELD(Ref<SkeletalUIAnimationController>, girlInCrate);
  FIELD(Ref<SkeletalUIAnimationController>, manAnimator);
  FIELD(Ref<SkeletalUIAnimationController>, badGuyAnimator);
  FIELD(std::string, girlLove);
  FIELD(std::string, manWithoutPhone);
  FIELD(std::string, badGuyDetect);
  FIELD(Ref<LevelDialog>, girlDialog);
  FIELD(Ref<LevelDialog>, crateDialog);

  FIELD(Ref<Area>, mouseHouseArea);
  FIELD(Ref<Area>, manArea);
  FIELD(Ref<Area>, toiletArea);
  FIELD(Ref<Area>, lockArea);
  FIELD(Ref<TouchableObject>, cabinet);
  FIELD(Ref<TouchableObject>, toiletLever);
  FIELD(Ref<DraggableObject>, hammer);
  FIELD(Ref<DraggableObject>, cheese);
  FIELD(Ref<DraggableObject>, apple);
  FIELD(Ref<DraggableObject>, phone);
  FIELD(Ref<DraggableObject>, shoe);
  FIELD(Ref<DraggableObject>, newspaper);
  FIELD(Ref<DraggableObject>, kiss);

  FIELD(Ref<Object>, mouseAppearAnimation);
  FIELD(Ref<Object>, appleAnimation);
  // Also serves as the record that the phone has been taken; WaitForApple reads it.
  FIELD(Ref<Object>, phoneRender);
  FIELD(Ref<Object>, poopAppearAnimation);
  FIELD(Ref<Object>, keyAppear);
  FIELD(Ref<Object>, kissRender);
  FIELD(Ref<Object>, cabinetOpen);
  FIELD(Ref<Object>, hammerAnimation);

  FIELD(Ref<Object>, introImage);
  FIELD(Refs<SkeletalUIAnimationController>, steppedFigures);
  FIELD(Ref<Object>, girlStand);
  FIELD(Ref<Object>, winImage);
  FIELD(Ref<Object>, badGuy);
  FIELD(Ref<Object>, badGuyLose);
  FIELD(Ref<Object>, loseImage);
  FIELD(Refs<Image>, scratchImgs);
  FIELD(Refs<Object>, handBloods);

  FIELD(Sound, helpSound);
  FIELD(Sound, pickItemSound);
  FIELD(Sound, cheeseDropSound);
  FIELD(Sound, appleSound);
  FIELD(Sound, kissSound);
  FIELD(Sound, openDoorSound);
  FIELD(Sound, toiletSound);
  FIELD(Sound, mysteriousSound);
  FIELD(Sound, winWoodNutGame);
  FIELD(Sound, girlHappySound);
  FIELD(Sound, girlLaughSound);
  FIELD(Sound, scratchSound);
  FIELD(Sound, screamSound);

  ToDoList<const Level053_Lock*> hintKeys;  // the locks that are still shut
  // The board is cleared, which is not yet a result: WaitForWoodNutGame turns it into _win.
  bool _winWoodNut = false;
};

REGISTER_COMPONENT(Level053);

}  // namespace quandrel::level053
