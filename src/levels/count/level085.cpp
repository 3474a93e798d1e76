// A storm is coming, and the son has shut himself in a sturdy cage in the living room. Everyone and
// everything the family loves goes in with him: eighteen in all, some of them stuck until a tool
// frees them. Dad goes nowhere without his tablet, and a hammer bounces off the bars onto the son.
#include "engine/tween/prepared_tween.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "levels/kit/trap_warning.h"

namespace quandrel::level085 {

// Runs as a set of routines that wait side by side for a drop, a tap or a slide and then play out
// its result. Initialize starts them, with a Load for seventeen of the things and WaitInteractDad
// for the eighteenth; the openers and tools show new items or set the flags that some Loads wait
// for. They share stepItemSetup, which wins at 18, and canInteract, which the drop tests check and
// which turns false once a trap or a result stops play. Dad without his tablet, or the hammer in
// the cage, sets _lose after a short scene.
NAMED_ENUM(StepLevel085, Ipad, Hammer, Wardrobe, Lego, LifeBuoy, Bird, Chicken, Door, Wrench);
// Fifteen of the things to load; the chicken, the bird and the tablet are listed as steps instead,
// which makes eighteen. LifeBuoy, Wrench and Lego appear in both enums, because each has a job to
// be done first and is then loaded as well.
NAMED_ENUM(ItemLevel085, Dog, Cat, Mom, HangerRack, Bottle, Fish, Durian, RollingPin, Dad, Pump,
           LifeBuoy, Mouse, Light, Wrench, Lego);

// Must equal the number of Load routines plus Dad, 17 + 1. Set higher, the level could not be won
// by loading; set lower, it would be won with things left outside.
constexpr int kThingsToLoad = 18;
constexpr float kFigureSteps = 10;  // a second, as a cartoon's figures move
// Dad's place in the cage, and where he stomps off to when his tablet is left behind.
constexpr Vec2 kDadInTheCage{24, -630};
constexpr Vec2 kOutsideTheDoor{270, -630};

class Level085 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    // The family, their pets, the broken lamp's flicker and the fish in its tank move on a few
    // frames a second, all on the same ones, so that a still room is not drawn every frame.
    StartRoutine(StepFigures(kFigureSteps,
                             [figures = ScaleEach(steppedFigures, {light}),
                              swimming = fishAnim->Get<PreparedTween>()->GetTween()](float scale) {
                               // The fish is moved by a prepared tween, not by a skeleton, so it
                               // is given the scale separately from the figures.
                               figures(scale);
                               swimming.SetTimeScale(scale);
                             }));
    ShowCount();
    fishDg->OnStartDrag.Add(this, [this] { ShowFishHeld(true); });
    fishDg->OnReturnToStartPos.Add(this, [this] { ShowFishHeld(false); });
    ipadDg->OnStartDrag.Add(this, [this] { ShowIpadHeld(true); });
    ipadDg->OnReturnToStartPos.Add(this, [this] { ShowIpadHeld(false); });
    // The condition is asked at the pick-up, so the warning falls silent once the tablet is in.
    // The hammer's has none, because in the cage it loses at any time.
    WarnOnPickUp(this, dadDg, dialog, "lv85_dialog_dad", [this] { return !useIpad; });
    WarnOnPickUp(this, hammerDg, dialog, "lv85_dialog_hammer");
    // False until now, which makes the drop tests refuse and HintKey return nothing.
    canInteract = true;
    Watch(WaitInteractDoor(), WaitInteractWardrobe(), WaitInteractTirePump(), WaitConnectLego(),
          WaitFixLight(), WaitInteractBreak(), WaitCompleteStep());
    // The type of the hint decides which list is ticked off. The pump and the wrench also pass a
    // flag, because each has a job to do before it may be loaded.
    Watch(Load(chickenDg, chickenSetup, "chicken", StepLevel085::Chicken),
          Load(birdDg, birdSetup, "bird", StepLevel085::Bird),
          Load(cocaDg, cocaSetup, "coca", ItemLevel085::Bottle),
          Load(pumpDg, pumpSetup, "pump", ItemLevel085::Pump, &lifeBuoyHasPumpes),
          Load(fishDg, fishSetup, "fish", ItemLevel085::Fish),
          Load(lifeBuoyDg, lifeBuoySetup, "lifebuoy", ItemLevel085::LifeBuoy),
          Load(legoBigDg, legoSetup, "lego", ItemLevel085::Lego),
          Load(wrenchDg, wrenchSetup, "wrench", ItemLevel085::Wrench, &lightHasFixed),
          Load(lightDg, lightSetup, "light", ItemLevel085::Light),
          Load(mouseDg, mouseSetup, "mouse", ItemLevel085::Mouse),
          Load(rollingPinDg, rollingPinSetup, "rollingpin", ItemLevel085::RollingPin),
          Load(durianDg, durianSetup, "durian", ItemLevel085::Durian),
          Load(parchingDg, parchingSetup, "parching", ItemLevel085::HangerRack),
          Load(ipadDg, ipadSetup, "ipad", StepLevel085::Ipad),
          Load(momDg, momSetup, "mom", ItemLevel085::Mom),
          Load(catDg, catSetup, "cat", ItemLevel085::Cat),
          Load(dogDg, dogSetup, "dog", ItemLevel085::Dog));
    // Dad and the hammer have routines of their own, since dropping either in the cage can lose
    // the level.
    Watch(WaitInteractDad(), WaitInteractHammer(), ThunderNowAndThen());
  }

  void OnDeactivate() override { sounds.StopAll(); }

  // The storm is there from the first moment, and the son says why the cage.
  void StartLevel() override {
    Level::StartLevel();
    Play(thunderSfx);
    Say(dialog, "lv85_dialog_start", 3.5f);
  }

  void ShowHint() override { ShowHintText(HintKey()); }

  void ForceWin() override {
    Level::ForceWin();
    // Stops play at once, without waiting for WaitForWin to see the flag.
    canInteract = false;
  }

  Routine WaitForWin() override {
    co_await Until([this] { return _win || _forceWin; });
    canInteract = false;
  }

  Routine WaitForLose() override {
    co_await Until([this] { return _lose; });
    canInteract = false;
  }

  // The door shuts, lightning strikes the house, and everyone inside is fine and cheers.
  Routine ShowWinEffect() override {
    dialog->HideDialog();
    cageOpen->Hide();
    cageClose->Show();
    Play(dropSfx);
    co_await Seconds(0.4f);
    Play(thunderSfx);
    strike->Show();
    co_await Seconds(0.5f);
    Play(winSfx);
    sonSkeleton->SetAnimation("smile", true);
    momSetup->Get<SkeletalUIAnimationController>()->SetAnimation("cheer", true);
    dadSetup->Get<SkeletalUIAnimationController>()->SetAnimation("happy", true);
    // After a forced win the tablet may never have been loaded, so it is checked first; an
    // ordinary win has all eighteen in.
    if (ipadSetup->IsActiveSelf()) PunchPosition(ipadSetup, {0, -8}, 2, 6);
    co_await Seconds(2);
  }

  // What went wrong stays in view: Dad storms out for his tablet, or the son sees stars.
  Routine ShowLoseEffect() override {
    // A loss by the hammer needs only a pause, because WaitInteractHammer has already put the
    // stunned son on view.
    if (dadWalkedOut) {
      dadSetup->Get<SkeletalUIAnimationController>()->SetAnimation("angry", true);
      JumpLocal(dadSetup, kOutsideTheDoor, 18, 4, 1.2f);
      // The tablet picture has its own local position, so it is moved by the same offset as Dad,
      // (270, -630) - (24, -630) = (246, 0), and in the same 1.2 s. The two stay together, and the
      // 2 s wait outlasts them.
      MoveLocal(ipadAnim, ipadAnim->LocalPosition() + (kOutsideTheDoor - kDadInTheCage), 1.2f);
      co_await Seconds(2);
    } else {
      co_await Seconds(1.5f);
    }
  }

  // Which hint the button shows now: empty once the level is decided or a trap is playing out.
  // Until the wardrobe is open it is the wardrobe; then the steps left, then the things left.
  std::string HintKey() const {
    if (HasResult() || !canInteract) return {};
    if (!openWardrobe) return "lv85_step_wardrobe";
    // The inner call picks a thing still to load and passes it as the fallback, used when no steps
    // are left.
    return itemLevelSteps.RandomHint(itemLevelHints.RandomHint());
  }

 private:
  SfxHandle Play(const Sound& sound) { return sounds.Play(sound); }

  // With canInteract tested here and in DroppedOnArea, a routine still waiting for a drop stays
  // where it is once play has stopped.
  bool DroppedInCage(Ref<DraggableObject> item) const {
    return canInteract && DroppedOn(item, cageArea);
  }
  bool DroppedOnArea(Ref<DraggableObject> item, Ref<Area> area) const {
    return canInteract && DroppedOn(item, area);
  }

  void ShowCount() { ShowProgress(stepItemSetup, kThingsToLoad); }

  // At rest the draggable fish is transparent and the swimming one is seen; picking it up swaps
  // the two, and its return to the start swaps them back.
  void ShowFishHeld(bool held) {
    if (held)
      fishAnim->Hide();
    else
      fishAnim->Show();
    fishCanvasGroup->SetAlpha(held ? 1 : 0);
  }

  // The tablet at rest is transparent too, and Dad's animation changes along with it while it is
  // held.
  void ShowIpadHeld(bool held) {
    dadSkeleton->SetAnimation(held ? "idle2" : "idle", true);
    ipadCanvasGroup->SetAlpha(held ? 1 : 0);
  }

  // Opening and freeing

  Routine WaitInteractDoor() {
    co_await Until([this] {
      return DoubleTappedOrSlid(doorTouch, doorScroll, doorLeftLimit, doorRightLimit);
    });
    LogFinishAction("open_door", StepType::Normal_Step);
    Play(openDoorSfx);
    doorTouch->Hide();
    door->Hide();
    // These two come into view only with the door open, though their Load routines have been
    // waiting since Initialize.
    durianDg->Show();
    rollingPinDg->Show();
    itemLevelSteps.TickOff(StepLevel085::Door);
  }

  Routine WaitInteractWardrobe() {
    co_await Until([this] {
      return DoubleTappedOrSlid(wardrobeTouch, wardrobeScroll, wardrobeLeftLimit,
                                wardrobeRightLimit);
    });
    LogFinishAction("open_wardrobe", StepType::Normal_Step);
    Play(openWardrobeSfx);
    // From here HintKey stops insisting on the wardrobe and turns to the lists.
    openWardrobe = true;
    wardrobeTouch->Hide();
    wardrobe->Show();
    itemLevelSteps.TickOff(StepLevel085::Wardrobe);
  }

  Routine WaitInteractTirePump() {
    co_await Until([this] { return DroppedOnArea(tirePumpDg, lifebuoyArea); });
    LogFinishAction("pump_lifebuoy", StepType::Normal_Step);
    Play(pumpSfx);
    lifeBuoyOld->Hide();
    lifeBuoyDg->Show();
    // The pump's Load waits for this flag. The buoy's needs none, because lifeBuoyDg is shown only
    // here.
    lifeBuoyHasPumpes = true;
    itemLevelSteps.TickOff(StepLevel085::LifeBuoy);
  }

  Routine WaitConnectLego() {
    co_await Until([this] { return DroppedOnArea(legoSmallDg, legoArea); });
    LogFinishAction("lego_small", StepType::Normal_Step);
    Play(interactSfx);
    // The joined piece is the one that Load waits for; the small one is used up here and does not
    // count towards the eighteen.
    legoBigDg->Show();
    legoSmall->Hide();
    legoSmallDg->Hide();
    itemLevelSteps.TickOff(StepLevel085::Lego);
  }

  Routine WaitFixLight() {
    co_await Until([this] { return DroppedOnArea(wrenchDg, lightArea); });
    LogFinishAction("wrench_light", StepType::Normal_Step);
    Play(interactSfx);
    // The wrench is in the repair until it is done, then back on the sideboard.
    wrenchDg->Hide();
    lightAnim->Show();
    light->Hide();
    co_await Seconds(0.7f);
    Play(dropSfx);
    lightDg->Show();
    lightAnim->Hide();
    // Moved back before it is shown, or it would reappear where it was dropped, over the light.
    wrenchDg->SetLocalPosition(wrenchDg->StartPosition());
    wrenchDg->Show();
    // Set last, so that the wrench cannot be loaded until the repair is over.
    lightHasFixed = true;
    itemLevelSteps.TickOff(StepLevel085::Wrench);
  }

  Routine WaitInteractBreak() {
    co_await Until([this] { return DroppedOnArea(hammerDg, breakArea); });
    LogFinishAction("hammer_breake", StepType::Normal_Step);
    PlayHammerBlow();
    // The hammer is not shown again after this, although WaitInteractHammer is still waiting for
    // it in the cage.
    hammerDg->Hide();
    hammerAnim->Show();
    // Long enough for the three sounds at 0, 0.2 and 0.4 s before the break appears.
    co_await Seconds(0.5f);
    hammerAnim->Hide();
    brokenAnim->Show();
    broken->Show();
    itemLevelSteps.TickOff(StepLevel085::Hammer);
  }

  // The chicken and the bird perch on the hanger rack; with both gone it can be taken.
  Routine WaitCompleteStep() {
    // Load counts each bird as it lands in the cage, in either order: 1, then 2. Each of the two
    // Loads runs once, so the count cannot skip past 2.
    co_await Until([this] { return stepCompleteParching == 2; });
    parchingDg->Show();
    parching->Hide();
  }

  // Loading

  template <class Hint>
  Routine Load(Ref<DraggableObject> item, Ref<Object> picture, std::string step, Hint hint,
               const bool* ready = nullptr) {
    // The parameters are taken by value because this is a coroutine: its frame keeps the copies
    // while it waits, where a reference might outlive its object. ready is a pointer so that each
    // test reads the flag afresh; a plain bool would stay at the false it had when the level
    // began.
    SwingCageOpenOnPickUp(item, ready);
    co_await Until([=, this] { return DroppedInCage(item) && (!ready || *ready); });
    if (item == chickenDg || item == birdDg) ++stepCompleteParching;
    // WaitInteractDad reads this when Dad is dropped, so the tablet has to be in before him.
    if (item == ipadDg) useIpad = true;
    LogFinishAction(step, StepType::Key_Step);
    Play(item == momDg ? girlSfx : interactSfx);
    item->Hide();
    SetupItem(picture);
    RemoveHint(hint);
    if (const Sound* voice = VoiceOf(item)) Play(*voice);
  }

  // A voice comes on top of the general loading sound; nullptr means the thing has none. The
  // result points at a field of the level.
  const Sound* VoiceOf(Ref<DraggableObject> item) const {
    if (item == chickenDg) return &chickenSfx;
    if (item == birdDg) return &birdSfx;
    if (item == mouseDg) return &mouseSfx;
    if (item == catDg) return &catSfx;
    if (item == dogDg) return &dogSfx;
    return nullptr;
  }

  // Two overloads, so that the Load template can pass on either enum and the compiler picks the
  // matching list.
  void RemoveHint(StepLevel085 step) { itemLevelSteps.TickOff(step); }
  void RemoveHint(ItemLevel085 item) { itemLevelHints.TickOff(item); }

  void SetupItem(Ref<Object> picture) {
    ++stepItemSetup;
    ShowCount();
    // Equality is enough because the count rises by one at a time. WaitInteractDad repeats the
    // test for when Dad comes last.
    if (stepItemSetup == kThingsToLoad) _win = true;
    OpenCageOnce();
    picture->Show();
  }

  // The door stands open for the first thing carried in, before it gets there; not for a tool
  // still on its way to a job, nor for the hammer.
  void SwingCageOpenOnPickUp(Ref<DraggableObject> item, const bool* ready = nullptr) {
    item->OnStartDrag.Add(this, [this, ready] {
      // firstItem is read but not cleared here, so a thing picked up and let go elsewhere leaves
      // the cage drawn open and the next pick-up does the same again. Once something is in, this
      // handler does nothing.
      if (!canInteract || !firstItem || (ready && !*ready)) return;
      cageClose->Hide();
      cageOpen->Show();
    });
  }

  void OpenCageOnce() {
    if (!firstItem) return;
    // Cleared at the first load, by Dad or by any other thing; the cage then stays open until
    // ShowWinEffect shuts it.
    firstItem = false;
    cageClose->Hide();
    cageOpen->Show();
  }

  // Dad counts like any other thing once his tablet is in; without it he won't stay.
  Routine WaitInteractDad() {
    SwingCageOpenOnPickUp(dadDg);
    co_await Until([this] { return DroppedInCage(dadDg); });
    Play(manSfx);
    dadDg->Hide();
    // Raised whether or not he stays, but shown and tested for the win only when the tablet is in.
    // Without it the count could not reach 18 anyway, the tablet being one of the eighteen.
    ++stepItemSetup;
    OpenCageOnce();
    dadSetup->Show();
    RemoveHint(ItemLevel085::Dad);
    if (useIpad) {
      ShowCount();
      if (stepItemSetup == kThingsToLoad) _win = true;
      LogFinishAction("dad", StepType::Key_Step);
      co_return;
    }
    Play(loseSfx);
    LogFinishAction("dad", StepType::Wrong_Step);
    // Play stops now and _lose follows a second later, so no other drop is taken and no hint given
    // while he makes his scene.
    canInteract = false;
    dadWalkedOut = true;
    dialog->HideDialog();
    ipadAnim->Show();
    co_await Seconds(1);
    // A result that came during the wait, such as a forced win, is left to stand.
    if (!HasResult()) _lose = true;
  }

  Routine WaitInteractHammer() {
    co_await Until([this] { return DroppedInCage(hammerDg); });
    LogFinishAction("hammer", StepType::Wrong_Step);
    canInteract = false;
    dialog->HideDialog();
    PlayHammerBlow();
    hammerDg->Hide();
    hammerAnim2->Show();
    // The blow takes 0.5 s and the stunned look another 1 s before the loss is set; ShowLoseEffect
    // then holds the picture for 1.5 s more.
    co_await Seconds(0.5f);
    Play(loseSfx);
    hammerAnim2->Hide();
    sonSkeleton->SetAnimation("stun", true);
    bonk->Show();
    co_await Seconds(1);
    if (!HasResult()) _lose = true;
  }

  // The storm outside, so that the cage reads as shelter.
  Routine ThunderNowAndThen() {
    while (!HasResult()) {
      co_await Seconds(Random::Float(9, 14));
      // Asked again because the level may have been decided during the wait of 9 to 14 s.
      if (!HasResult()) Play(thunderSfx);
    }
  }

  // A blow sounds three times, 0.2 s apart.
  void PlayHammerBlow() {
    Play(hammerSfx);
    // The level's own Play takes no delay, so the later two go to sounds directly, where StopAll
    // still reaches them.
    sounds.Play(hammerSfx, 0.2f);
    sounds.Play(hammerSfx, 0.4f);
  }

  FIELD(Ref<RectangleArea>, cageArea);
  FIELD(Ref<RectangleArea>, lifebuoyArea);
  FIELD(Ref<RectangleArea>, lightArea);
  FIELD(Ref<RectangleArea>, legoArea);
  FIELD(Ref<RectangleArea>, breakArea);

  FIELD(Ref<DraggableObject>, chickenDg);
  FIELD(Ref<DraggableObject>, birdDg);
  FIELD(Ref<DraggableObject>, cocaDg);
  FIELD(Ref<DraggableObject>, pumpDg);
  FIELD(Ref<DraggableObject>, fishDg);
  FIELD(Ref<DraggableObject>, lifeBuoyDg);
  FIELD(Ref<DraggableObject>, legoBigDg);
  FIELD(Ref<DraggableObject>, wrenchDg);
  FIELD(Ref<DraggableObject>, lightDg);
  FIELD(Ref<DraggableObject>, mouseDg);
  FIELD(Ref<DraggableObject>, rollingPinDg);
  FIELD(Ref<DraggableObject>, durianDg);
  FIELD(Ref<DraggableObject>, parchingDg);
  FIELD(Ref<DraggableObject>, ipadDg);
  FIELD(Ref<DraggableObject>, momDg);
  FIELD(Ref<DraggableObject>, catDg);
  FIELD(Ref<DraggableObject>, dogDg);
  FIELD(Ref<DraggableObject>, dadDg);
  // This one is dropped on lifebuoyArea to fill the buoy; pumpDg is the one that Load takes into
  // the cage.
  FIELD(Ref<DraggableObject>, tirePumpDg);
  FIELD(Ref<DraggableObject>, legoSmallDg);
  FIELD(Ref<DraggableObject>, hammerDg);

  FIELD(Ref<TouchableObject>, doorTouch);
  FIELD(Ref<TouchableObject>, wardrobeTouch);
  FIELD(Ref<ScrollableObject>, doorScroll);
  FIELD(Ref<ScrollableObject>, wardrobeScroll);
  FIELD(Ref<Object>, doorLeftLimit);
  FIELD(Ref<Object>, doorRightLimit);
  FIELD(Ref<Object>, wardrobeLeftLimit);
  FIELD(Ref<Object>, wardrobeRightLimit);

  FIELD(Ref<SkeletalUIAnimationController>, dadSkeleton);
  FIELD(Ref<SkeletalUIAnimationController>, sonSkeleton);
  FIELD(Refs<SkeletalUIAnimationController>, steppedFigures);
  FIELD(Ref<Object>, fishCanvasGroup);
  FIELD(Ref<Object>, ipadCanvasGroup);
  FIELD(Ref<LevelDialog>, dialog);

  FIELD(Ref<Object>, door);
  FIELD(Ref<Object>, wardrobe);
  FIELD(Ref<Object>, legoSmall);
  FIELD(Ref<Object>, lifeBuoyOld);
  FIELD(Ref<Object>, lightAnim);
  FIELD(Ref<Object>, light);
  FIELD(Ref<Object>, fishAnim);
  FIELD(Ref<Object>, broken);
  FIELD(Ref<Object>, brokenAnim);
  FIELD(Ref<Object>, hammerAnim);
  FIELD(Ref<Object>, hammerAnim2);
  FIELD(Ref<Object>, cageClose);
  FIELD(Ref<Object>, cageOpen);
  FIELD(Ref<Object>, parching);
  FIELD(Ref<Object>, ipadAnim);
  FIELD(Ref<Object>, bonk);
  FIELD(Ref<Object>, strike);
  FIELD(Ref<Object>, chickenSetup);
  FIELD(Ref<Object>, birdSetup);
  FIELD(Ref<Object>, cocaSetup);
  FIELD(Ref<Object>, pumpSetup);
  FIELD(Ref<Object>, fishSetup);
  FIELD(Ref<Object>, lifeBuoySetup);
  FIELD(Ref<Object>, legoSetup);
  FIELD(Ref<Object>, wrenchSetup);
  FIELD(Ref<Object>, lightSetup);
  FIELD(Ref<Object>, mouseSetup);
  FIELD(Ref<Object>, rollingPinSetup);
  FIELD(Ref<Object>, durianSetup);
  FIELD(Ref<Object>, parchingSetup);
  FIELD(Ref<Object>, ipadSetup);
  FIELD(Ref<Object>, dadSetup);
  FIELD(Ref<Object>, momSetup);
  FIELD(Ref<Object>, catSetup);
  FIELD(Ref<Object>, dogSetup);

  FIELD(Sound, openDoorSfx);
  FIELD(Sound, openWardrobeSfx);
  FIELD(Sound, pumpSfx);
  FIELD(Sound, interactSfx);
  FIELD(Sound, hammerSfx);
  FIELD(Sound, winSfx);
  FIELD(Sound, catSfx);
  FIELD(Sound, dogSfx);
  FIELD(Sound, birdSfx);
  FIELD(Sound, chickenSfx);
  FIELD(Sound, mouseSfx);
  FIELD(Sound, loseSfx);
  FIELD(Sound, girlSfx);
  FIELD(Sound, manSfx);
  FIELD(Sound, dropSfx);
  FIELD(Sound, thunderSfx);

  LevelSounds sounds;
  // Each step needs a TickOff somewhere. One that is never ticked off would keep this list from
  // running out, and the hints for the things below would not be reached.
  ToDoList<StepLevel085> itemLevelSteps{
      {StepLevel085::Ipad, "lv85_step_ipad"},         {StepLevel085::Hammer, "lv85_step_hammer"},
      {StepLevel085::Wardrobe, "lv85_step_wardrobe"}, {StepLevel085::Lego, "lv85_step_lego"},
      {StepLevel085::LifeBuoy, "lv85_step_lifebuoy"}, {StepLevel085::Bird, "lv85_step_bird"},
      {StepLevel085::Chicken, "lv85_step_chicken"},   {StepLevel085::Door, "lv85_step_door"},
      {StepLevel085::Wrench, "lv85_step_wrench"}};
  ToDoList<ItemLevel085> itemLevelHints{{ItemLevel085::Dog, "lv85_hint_dog"},
                                        {ItemLevel085::Cat, "lv85_hint_cat"},
                                        {ItemLevel085::Mom, "lv85_hint_mom"},
                                        {ItemLevel085::HangerRack, "lv85_hint_hanger_rack"},
                                        {ItemLevel085::Bottle, "lv85_hint_bottle"},
                                        {ItemLevel085::Fish, "lv85_hint_fish"},
                                        {ItemLevel085::Durian, "lv85_hint_durian"},
                                        {ItemLevel085::RollingPin, "lv85_hint_rolling_pin"},
                                        {ItemLevel085::Dad, "lv85_hint_dad"},
                                        {ItemLevel085::Pump, "lv85_hint_pump"},
                                        {ItemLevel085::LifeBuoy, "lv85_hint_life_buoy"},
                                        {ItemLevel085::Mouse, "lv85_hint_mouse"},
                                        {ItemLevel085::Light, "lv85_hint_light"},
                                        {ItemLevel085::Wrench, "lv85_hint_wrench"},
                                        {ItemLevel085::Lego, "lv85_hint_lego"}};
  // Things in the cage so far, Dad included, from 0 up to kThingsToLoad.
  int stepItemSetup = 0;
  int stepCompleteParching = 0;
  bool canInteract = false;
  bool firstItem = true;
  bool openWardrobe = false;
  // This flag and lightHasFixed are handed to Load by address and read for as long as it waits, so
  // they must remain members of the level.
  bool lifeBuoyHasPumpes = false;
  bool lightHasFixed = false;
  bool useIpad = false;
  // Tells ShowLoseEffect which of the two losses to play: true for Dad, false for the hammer.
  bool dadWalkedOut = false;
};

REGISTER_COMPONENT(Level085);

}  // namespace quandrel::level085
