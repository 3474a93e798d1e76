// A patient escapes from a ruined hospital, a floor at a time. On the upper three she needs the
// monster's hole blocked and a way across the pit; in the lobby, a guard's disguise.
#include <fmt/format.h>

#include <array>

#include "levels/kit/figure_steps.h"
#include "levels/kit/floor_slider.h"
#include "levels/story/level055_parts.h"

namespace quandrel::level055 {

// Indices into `floors`, from the ground up.
enum FloorIndex { kFloor1, kFloor2, kFloor3, kFloor4 };

// What a floor can still lack. The upper three use Wall and Floor, the lobby uses Clothes and
// Items, as listed in hintKeys.
enum class Need { Wall, Floor, Clothes, Items };

// The sword and the hat. WaitForEquipItem1 ticks off Need::Items when its count reaches this
// number.
constexpr int kItemsNeeded = 2;
constexpr float kFigureSteps = 10;  // a second, as a cartoon's figures move

// The level runs as a set of waiting routines, one for each thing the player can do. They share
// currentFloor, the hintKeys lists and two flags, playingEffect and hasResult, which CanActOn
// reads to hold player steps back during a walk or after a result.
class Level055 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    // The routines of all four floors start together here. Those that wait for the player pass
    // only when CanActOn matches their own floor, so the lower floors' routines stay idle until
    // she gets there.
    Watch(WaitForBed(kFloor4, bed4, wallArea4, bedOnWall4), WaitForFloor4(),
          WaitForEscape(kFloor4));
    Watch(WaitForWall3(), WaitForFloor3(), WaitForEscape(kFloor3));
    Watch(WaitForBed(kFloor2, bed2, wallArea2, bedOnWall2), WaitForEscape(kFloor2),
          WaitForMetalObjects(hook, "hook"), WaitForMetalObjects(firstAidBox, "first_aid_box"),
          WaitForMetalObjects(tray, "tray"), WaitForFirstAidBox());
    Watch(WaitForEscape1(), WaitForClothes1(), WaitForFindItems1(),
          WaitForEquipItem1(sword, "sword", girlSword), WaitForEquipItem1(hat, "hat", girlHat));
    Watch(PlayMonsterSoundLoop());
    // No walk leads to the top floor, so its button, warning and first line are set up by a direct
    // call.
    Arrive();
    // The girl and the monsters on every floor move on a few frames a second, so that a still
    // floor is not drawn every frame.
    StartRoutine(
        StepFigures(kFigureSteps, ScaleEach(GetAllInChildren<SkeletalUIAnimationController>())));
  }

  Routine ShowWinEffect() override {
    if (_forceWin) co_return;
    // GoToLowerFloor sets _win as the last walk starts, so this pause is there to cover that
    // two-second walk.
    co_await Seconds(2.5f);
    winAnimation->Show();
    Play(freedomSound);
    co_await Seconds(1);
  }

  Routine ShowLoseEffect() override {
    // Only GetCaught sets this flag. A fall or a failed swing goes straight to the closing pause,
    // without the scare.
    if (catchByMonster) {
      co_await Seconds(1.5f);
      co_await loseImage->Strike();
    }
    co_await Seconds(2);
  }

  void ShowHint() override { ShowHintText(hintKeys[currentFloor].RandomHint(lastHintKey)); }

 private:
  // What every step waits for and does

  bool CanActOn(int floor) const { return !hasResult && !playingEffect && currentFloor == floor; }
  // Reads the list of the floor she is on now, so a routine should ask only after its wait for its
  // own floor has passed.
  bool StillNeeds(Need need) const { return hintKeys[currentFloor].Contains(need); }

  Routine DraggedOver(int floor, Ref<DraggableObject> item, Ref<Area> area) {
    co_await Until([=, this] { return CanActOn(floor) && HeldOver(item, area); });
  }

  Routine Opened(int floor, Ref<TouchableObject> opener) {
    co_await Until([=, this] { return CanActOn(floor) && DoubleTappedOrSwiped(opener); });
  }

  // Steps are named after their floor: "f4_wall".
  void LogStep(std::string_view step, StepType type) {
    // currentFloor counts from 0, so kFloor4, which is 3, gives "f4". Log a step before
    // currentFloor drops, or it takes the name of the floor below.
    LogFinishAction(fmt::format("f{}_{}", currentFloor + 1, step), type);
  }

  void Provide(Need need, std::string_view step) {
    // This comes first because later calls read the list: ShowWhetherSafe tests whether it is
    // empty, and IdleAnimation picks the uniform's version once Clothes is gone.
    hintKeys[currentFloor].TickOff(need);
    LogStep(step, StepType::Key_Step);
    ShowWhetherSafe();
    dialog->HideDialog();  // what she said before no longer holds
    girlAnimator->SetAnimation(girlPleased, false);
    girlAnimator->AddAnimation(IdleAnimation());
  }

  const std::string& IdleAnimation() const {
    return InUniform() ? girlSecurityUniformIdle : girlIdle;
  }
  const std::string& MoveAnimation() const {
    return InUniform() ? girlSecurityUniformMove : girlMove;
  }
  // Looks at the lobby's list whatever floor she is on. Clothes can be ticked off only in the
  // lobby, so this is false on the upper floors.
  bool InUniform() const { return !hintKeys[kFloor1].Contains(Need::Clothes); }

  // The walls

  Routine WaitForBed(int floor, Ref<DraggableObject> bed, Ref<Area> wall, Ref<Object> bedOnWall) {
    co_await DraggedOver(floor, bed, wall);
    bed->Hide();
    bedOnWall->Show();
    BlockWall();
  }

  Routine WaitForWall3() {
    co_await DraggedOver(kFloor3, machine, wallArea3);
    machine->SetInteractable(false);
    Move(machine, wallArea3->Position(), 0.5f);
    BlockWall();
    // If the gauze was tied first, she was asking for the wall to be blocked, and Provide has just
    // hidden that line. With the wall now ticked off, the same call asks for the gauze instead.
    if (gauzeOnHook->IsActiveInHierarchy()) AskForGauze();
  }

  // Shared by the three upper floors. It works on currentFloor, so call it only from a routine
  // that has passed its floor check.
  void BlockWall() {
    Provide(Need::Wall, "wall");
    Play(interactSound);
    Play(bumpSound);
    floors[currentFloor]->outwittedAnimation->Show();
    floors[currentFloor]->MonsterPlays("scared");
  }

  // The pits

  Routine WaitForFloor4() {
    co_await DraggedOver(kFloor4, woodPanel, holeArea4);
    Provide(Need::Floor, "floor");
    Play(interactSound);
    woodPanel->SetInteractable(false);
    Move(woodPanel, holeArea4->Position(), 0.5f);
    woodPanelAnimation->Show();
  }

  Routine WaitForFloor3() {
    // The gauze takes two drags: first onto the hook, then its free end from the hook to the girl.
    // The second wait starts only after the first is done.
    co_await DraggedOver(kFloor3, gauze, hookArea);
    LogStep("gauze_hook", StepType::Normal_Step);
    Play(interactSound);
    gauze->Hide();
    gauzeOnHookDraggable->Show();
    gauzeOnHook->Show();
    AskForGauze();

    co_await DraggedOver(kFloor3, gauzeOnHookDraggable, girlArea);
    Play(interactSound);
    Play(swingSound);
    hookStatic->Hide();
    // She stays hidden until GoToLowerFloor shows her again on the floor below.
    girlAnimator->Hide();
    dialog->HideDialog();
    // With the button gone, WaitForEscape cannot start a second way off this floor during the
    // swing.
    floors[kFloor3]->escapeButton->Hide();
    if (StillNeeds(Need::Wall)) {
      // Makes CanActOn false, so no other player step can follow the lost swing.
      hasResult = true;
      LogStep("girl_swing_fail", StepType::Wrong_Step);
      floors[kFloor3]->monster->Hide();
      hookAnimationFail->Show();
      Play(wallBreakSound);
      _lose = true;
    } else {
      // Reached only with the wall blocked, so this ticks off the floor's last need before she
      // goes down.
      Provide(Need::Floor, "girl_swing");
      hookAnimationPass->Show();
      LowerFloor();
    }
  }

  // With the gauze tied, the floor looks ready to run across. It never is.
  void AskForGauze() {
    Say(dialog, StillNeeds(Need::Wall) ? "lv55_dialog_block_first" : "lv55_dialog_pass_gauze", 5);
  }

  Routine WaitForFirstAidBox() {
    co_await Opened(kFloor2, firstAidLid);
    LogStep("open_first_aid_box", StepType::Normal_Step);
    Open(firstAidLid, firstAidBox, openSound);
    tray->Show();

    // The box can be used once the tray is gone. Feed hides the tray at the end of its half-second
    // shrink, so the box follows shortly after the machine takes the tray.
    co_await Until([this] { return CanActOn(kFloor2) && !tray->IsActiveInHierarchy(); });
    firstAidBox->SetInteractable(true);
  }

  // One routine runs for each piece, so the pieces share only the machine's count. The name is
  // taken by value because the routine uses it after a wait, when a caller's temporary would be
  // gone.
  Routine WaitForMetalObjects(Ref<DraggableObject> metal, std::string objName) {
    co_await DraggedOver(kFloor2, metal, machineArea);
    LogStep(objName, StepType::Normal_Step);
    metalMachine->Feed(metal);
    // Feed raises the count before it returns, so the check includes this piece. With three
    // needed, the first two leave the floor open and the third provides it.
    if (metalMachine->IsFull()) Provide(Need::Floor, "floor");
  }

  // The disguise

  Routine WaitForClothes1() {
    co_await DraggedOver(kFloor1, clothes, girlArea);
    Provide(Need::Clothes, "clothes");
    PutOn(clothes);
    girlLooks->ApplySkin(securityUniformSkins);
  }

  Routine WaitForFindItems1() {
    co_await DigOut(sword, swordInRocks, "tap_rocks_1");
    // A short gap between the two finds. Without it, the gesture that freed the sword could still
    // count and free the hat as well.
    co_await Seconds(0.25f);
    co_await DigOut(hat, hatInRocks, "tap_rocks_2");
    rocks->SetInteractable(false);
  }

  Routine DigOut(Ref<DraggableObject> item, Ref<Object> buried, std::string step) {
    co_await Opened(kFloor1, rocks);
    LogStep(step, StepType::Normal_Step);
    Open(buried, item, interactSound);
    rockDust->Play();
  }

  Routine WaitForEquipItem1(Ref<DraggableObject> item, std::string objName, Ref<Object> after) {
    co_await DraggedOver(kFloor1, item, girlArea);
    LogStep("item_" + objName, StepType::Key_Step);
    PutOn(item);
    after->Show();
    // The first item makes the count 1 and leaves Items on the list; the second makes it 2 and
    // ticks it off. The order of sword and hat does not matter.
    if (++equippedItems == kItemsNeeded) hintKeys[kFloor1].TickOff(Need::Items);
    ShowWhetherSafe();
  }

  void PutOn(Ref<DraggableObject> item) {
    Play(interactSound);
    item->Hide();
    girlSparkle->Play();
    dialog->HideDialog();
  }

  // Running for it

  // The third floor never is: only the swing crosses its pit.
  void ShowWhetherSafe() { floors[currentFloor]->ShowSafe(hintKeys[currentFloor].Empty()); }

  Routine EscapeTapped(int floor) {
    const Ref<TouchableObject> button = floors[floor]->escapeButton;
    co_await Until([=, this] { return CanActOn(floor) && button->isTap(); });
    // The button goes at once, so one tap gives one run. Arrive shows the next floor's own button.
    button->Hide();
    dialog->HideDialog();
    LogStep("tap_escape", StepType::Normal_Step);
  }

  // On the third floor she always falls: only the swing crosses its pit, and that hides the button.
  Routine WaitForEscape(int floor) {
    co_await EscapeTapped(floor);
    // The pit is tested before the wall, so with both needs open she falls and is not caught.
    if (StillNeeds(Need::Floor)) {
      Fall();
    } else if (StillNeeds(Need::Wall)) {
      co_await GetCaught("fail_wall");
    } else {
      LowerFloor();
    }
  }

  Routine WaitForEscape1() {
    co_await EscapeTapped(kFloor1);
    // The guard is fooled only by uniform and items together. Uniform alone logs "fail_item",
    // items alone "fail_cloth", and neither "fail_cloth_item".
    if (InUniform() && !StillNeeds(Need::Items)) {
      floors[kFloor1]->outwittedAnimation->Show();
      floors[kFloor1]->monster->SetAnimation("happy");
      Say(monsterDialog, "lv55_dialog_fooled", 2);
      LowerFloor();
    } else if (InUniform()) {
      co_await GetCaught("fail_item");
    } else {
      co_await GetCaught(StillNeeds(Need::Items) ? "fail_cloth_item" : "fail_cloth");
    }
  }

  void RunIntoTrouble(std::string_view step) {
    LogStep(step, StepType::Wrong_Step);
    // Nothing clears these two flags after a failed run, so CanActOn stays false and the waiting
    // routines do no more.
    playingEffect = true;
    hasResult = true;
    girlAnimator->SetAnimation(MoveAnimation());
  }

  void Fall() {
    RunIntoTrouble("fail_floor");
    girlFallAnimation->Show();
    SoundManager::PlaySfx(fallSound, false, 1);
    _lose = true;
  }

  Routine GetCaught(std::string step) {
    RunIntoTrouble(step);
    floors[currentFloor]->monster->Hide();
    floors[currentFloor]->failWallAnimation->Show();
    Play(wallBreakSound);
    co_await Seconds(1);
    girlAnimator->SetAnimation(IdleAnimation());
    girlLooks->AddSkin({"face-screaming"});
    // No wait separates these two lines. Keep it so, since ShowLoseEffect reads catchByMonster to
    // decide on the scare.
    _lose = true;
    catchByMonster = true;
  }

  // Changing floors

  void LowerFloor() { StartRoutine(GoToLowerFloor()); }

  Routine GoToLowerFloor() {
    playingEffect = true;
    girlAnimator->SetAnimation(MoveAnimation());
    // On the ground floor the win is settled before the walk, which also stops further player
    // steps.
    if (currentFloor == kFloor1) hasResult = _win = true;
    co_await WalkTo(floors[currentFloor]->girlRight, 2);
    // There is no floor below the lobby: going on would look up floors[-1].
    if (currentFloor == kFloor1) co_return;

    const Ref<Level055_Floor> upper = floors[currentFloor], lower = floors[currentFloor - 1];
    co_await SlideFloors(*this, upper, lower, upperFloorTarget, currentFloorTarget);
    upper->Hide();
    // Lowered only after the slide, because the lines above still use currentFloor to find the
    // floor being left.
    --currentFloor;

    // Needed after the third floor, where the swing hid her. On the others she is already visible.
    girlAnimator->Show();
    girl->SetPosition(girlLeft->Position());
    co_await WalkTo(girlMiddle, 1);
    Arrive();
  }

  Tween WalkTo(Ref<Object> place, float seconds) {
    // The place's local position becomes the girl's own target, so both must be measured in the
    // same space.
    return MoveLocal(girl, place->LocalPosition(), seconds).SetEase(Ease::InOutSine);
  }

  void Arrive() {
    // The plain idle is right on each arrival, since the uniform can be put on only after she has
    // reached the lobby.
    girlAnimator->SetAnimation(girlIdle);
    floors[currentFloor]->escapeButton->Show();
    ShowWhetherSafe();
    // Ends the hold that GoToLowerFloor began, so the new floor's routines can now react.
    playingEffect = false;
    Say(dialog, floors[currentFloor]->arrivalLine, 5);
  }

  Routine PlayMonsterSoundLoop() {
    co_await NextFrame();
    while (currentFloor > kFloor1) {
      // She may change floors during this wait. If it began on the way down from floor 2, it ends
      // in the lobby, after the loop's own test has passed.
      co_await Until([this] { return !playingEffect; });
      PlayMonsterSound();
      co_await Seconds(static_cast<float>(Random::Int(8, 15)));
    }
  }

  void PlayMonsterSound() {
    // Catches that case: in the lobby the index below would be 0 - 1 = -1.
    if (currentFloor == kFloor1) return;
    // The lobby has no sound in the list, so kFloor2, which is 1, takes entry 0 and kFloor4 takes
    // entry 2.
    Play(monsterSounds[currentFloor - 1]);
    floors[currentFloor]->MonsterPlays("react");
  }

  // In FloorIndex order, ground floor first, because currentFloor indexes it directly.
  FIELD(Refs<Level055_Floor>, floors);
  FIELD(Ref<Object>, currentFloorTarget);
  FIELD(Ref<Object>, upperFloorTarget);

  // The object that walks. Hiding girlAnimator leaves this one free to move, so the walk after the
  // swing still runs and sets its length.
  FIELD(Ref<Object>, girl);
  FIELD(Ref<Object>, girlLeft);
  FIELD(Ref<Object>, girlMiddle);
  FIELD(Ref<Area>, girlArea);
  FIELD(Ref<SkeletalUIAnimationController>, girlAnimator);
  FIELD(Ref<MixAndMatchGraphic>, girlLooks);
  FIELD(Ref<ParticleEffect>, girlSparkle);
  FIELD(Ref<LevelDialog>, dialog);
  FIELD(SkinNames, securityUniformSkins);
  FIELD(std::string, girlIdle);
  FIELD(std::string, girlMove);
  FIELD(std::string, girlPleased);
  FIELD(std::string, girlSecurityUniformIdle);
  FIELD(std::string, girlSecurityUniformMove);

  FIELD(Ref<Area>, wallArea4);
  FIELD(Ref<Area>, holeArea4);
  FIELD(Ref<DraggableObject>, bed4);
  FIELD(Ref<Object>, bedOnWall4);
  FIELD(Ref<DraggableObject>, woodPanel);
  FIELD(Ref<Object>, woodPanelAnimation);

  FIELD(Ref<Area>, wallArea3);
  FIELD(Ref<Area>, hookArea);
  FIELD(Ref<DraggableObject>, machine);
  FIELD(Ref<DraggableObject>, gauze);
  FIELD(Ref<DraggableObject>, gauzeOnHookDraggable);
  // Also serves as the sign that the gauze is tied: WaitForWall3 checks whether it is active.
  FIELD(Ref<Object>, gauzeOnHook);
  FIELD(Ref<Object>, hookStatic);
  FIELD(Ref<Object>, hookAnimationPass);
  FIELD(Ref<Object>, hookAnimationFail);

  FIELD(Ref<Area>, wallArea2);
  FIELD(Ref<Area>, machineArea);
  FIELD(Ref<DraggableObject>, bed2);
  FIELD(Ref<Object>, bedOnWall2);
  FIELD(Ref<DraggableObject>, hook);
  FIELD(Ref<DraggableObject>, firstAidBox);
  FIELD(Ref<DraggableObject>, tray);
  FIELD(Ref<TouchableObject>, firstAidLid);
  FIELD(Ref<Level055_MetalMachine>, metalMachine);

  FIELD(Ref<DraggableObject>, clothes);
  FIELD(Ref<DraggableObject>, sword);
  FIELD(Ref<DraggableObject>, hat);
  FIELD(Ref<TouchableObject>, rocks);
  FIELD(Ref<ParticleEffect>, rockDust);
  FIELD(Ref<Object>, swordInRocks);
  FIELD(Ref<Object>, hatInRocks);
  FIELD(Ref<Object>, girlSword);
  FIELD(Ref<Object>, girlHat);
  FIELD(Ref<LevelDialog>, monsterDialog);

  FIELD(Ref<Object>, girlFallAnimation);
  FIELD(Ref<Object>, winAnimation);
  FIELD(Ref<Level055_Scare>, loseImage);

  FIELD(std::vector<Sound>, monsterSounds);  // of floors 2, 3 and 4
  FIELD(Sound, interactSound);
  FIELD(Sound, openSound);
  FIELD(Sound, bumpSound);
  FIELD(Sound, swingSound);
  FIELD(Sound, fallSound);
  FIELD(Sound, wallBreakSound);
  FIELD(Sound, freedomSound);

  const std::string lastHintKey = "lv55_default_hint";
  // One list for each floor, in FloorIndex order. It is the single record of progress: hints, the
  // button's warning and the outcome of a run all come from it.
  std::array<ToDoList<Need>, 4> hintKeys{{
      {{Need::Clothes, "lv55_hint_clothes"}, {Need::Items, "lv55_hint_items"}},
      {{Need::Wall, "lv55_hint_wall_2"}, {Need::Floor, "lv55_hint_floor_2"}},
      {{Need::Wall, "lv55_hint_wall_3"}, {Need::Floor, "lv55_hint_floor_3"}},
      {{Need::Wall, "lv55_hint_wall_4"}, {Need::Floor, "lv55_hint_floor_4"}},
  }};
  int currentFloor = kFloor4;
  int equippedItems = 0;
  bool catchByMonster = false;
  // True while she walks or a floor slides, and left true after the final walk or a failed run.
  bool playingEffect = false;
  bool hasResult = false;
};

REGISTER_COMPONENT(Level055);
REGISTER_COMPONENT(Level055_Floor);
REGISTER_COMPONENT(Level055_Rope);
REGISTER_COMPONENT(Level055_MetalMachine);
REGISTER_COMPONENT(Level055_Scare);

}  // namespace quandrel::level055
