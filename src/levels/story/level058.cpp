// A monster climbs a family's house floor by floor and knocks at every door. Behind each, the
// family dresses up as something even stranger than it is, and opens only when the costume is done.
#include <fmt/format.h>

#include "engine/particles/particle_effect.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/floor_slider.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "levels/kit/scratched_picture.h"
#include "levels/kit/trap_warning.h"

namespace quandrel::level058 {

enum FloorIndex { kFloor1, kFloor2, kFloor3, kFloor4 };
constexpr int kTopFloor = kFloor4;
constexpr float kFigureSteps = 10;  // a second: smooth enough for an idle or a walk, and cheap

class Level058 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    WarnOnPickUp(this, toiletRollF1, familyDialog, "lv58_remark_roll");
    WarnOnPickUp(this, tableclothF2, familyDialog, "lv58_remark_cloth");
    WarnOnPickUp(this, wigF3, familyDialog, "lv58_remark_wig");
    WarnOnPickUp(this, chemicalF4, familyDialog, "lv58_remark_chemical");
    // The monster and the family move on a few frames a second, so that a still floor is not
    // drawn every frame.
    StartRoutine(StepFigures(kFigureSteps, ScaleEach(steppedFigures)));
  }

  // The monster knocks a second after play begins, and never behind the jump-scare warning.
  void StartLevel() override {
    Level::StartLevel();
    if (knocked) return;
    knocked = true;
    StartRoutine(KnockAtFirstDoor());
  }

  Routine ShowWinEffect() override {
    if (!_win || _forceWin) co_return;
    tentacles->Show();
    co_await Seconds(0.35f);
    Play(screamSound);
    co_await Seconds(0.35f);
    Play(killSound);
    co_await Seconds(0.2f);
    monster->SetParent(tentacles);
    monsterAnimator->SetAnimation(monsterWalk);
    // The arms swing up from his hips and lift it off its feet, long enough to be seen.
    co_await RotateLocal(tentacles, 30, 0.6f).SetEase(Ease::InOutSine);
    RotateLocal(tentacles, 36, 0.5f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    co_await Seconds(2.2f);
  }

  Routine ShowLoseEffect() override {
    co_await Seconds(1.5f);
    co_await ScratchThePicture(*this, loseImage, scratchImgs, handPrints, scratchSound);
    Play(screamSounds[currentFloor]);
    co_await Seconds(2);
  }

  void ShowHint() override { ShowHintText(fmt::format("lv58_hint_{}", currentFloor + 1)); }

 private:
  // Every sound goes through the level's own player, so that leaving the level silences it.
  void Play(const Sound& sound) { sounds.Play(sound); }
  void OnDeactivate() override { sounds.StopAll(); }

  // What every step waits for

  bool CanAct() const { return !hasResult && !playingEffect; }

  Routine DraggedOver(Ref<DraggableObject> item, Ref<Area> area) {
    co_await Until([=, this] { return CanAct() && HeldOver(item, area); });
  }

  Routine Opened(Ref<TouchableObject> opener) {
    co_await Until([=, this] { return CanAct() && DoubleTappedOrSwiped(opener); });
  }

  void PutOn(Ref<DraggableObject> item, Ref<Object> worn) {
    Play(interactSound);
    item->Hide();
    worn->Show();
  }

  // A part of the disguise, brought to whoever wears it.
  Routine Wear(Ref<DraggableObject> item, Ref<Area> wearer, std::string step, Ref<Object> worn) {
    co_await DraggedOver(item, wearer);
    LogFinishAction(step, StepType::Key_Step);
    PutOn(item, worn);
  }

  // A trap decides the level at once; the monster comes in once its own moment has played.
  void Spoil(std::string_view step) {
    LogFinishAction(step, StepType::Wrong_Step);
    hasResult = true;
  }

  // The monster at the door

  Routine KnockAtFirstDoor() {
    co_await Seconds(1);
    Knock();
  }

  void Knock() {
    monsterAnimator->SetAnimation(monsterKnock, false);
    monsterAnimator->AddAnimation(monsterIdle);
    Play(knockSound);
    knockEffect->Play();
    StartFloor(currentFloor);
  }

  void StartFloor(int floor) {
    switch (floor) {
      case kFloor1: Watch(WaitForToiletRollF1(), WaitForAlienEyeF1(), WaitForAlienThornF1()); break;
      case kFloor2: Watch(WaitForHairF2(), WaitForBeardF2(), WaitForTableclothF2()); break;
      case kFloor3: Watch(WaitForWigF3(), WaitForGlueF3(), WaitForOpenClosetF3()); break;
      default:
        // The man is taller than the children: his lines sit beside his head, not on it.
        familyDialog->SetLocalPosition(topFloorFamilyBubble);
        Watch(WaitForMoonF4(), WaitForVestF4(), WaitForOctopusF4(), WaitForChemicalF4());
        break;
    }
    escapeButtons[floor]->Show();
    Watch(WaitForTapButton(floor), PointAtTheDoorOnceDressed(floor));
  }

  bool CheckCompleteFloor(int floor) const {
    const auto on = [](const auto& worn) { return worn->IsActiveInHierarchy(); };
    switch (floor) {
      case kFloor1: return on(alienEyeGirlF1) && on(alienThornGirlF1);
      case kFloor2: return on(wigManF2) && on(beardManF2);
      case kFloor3: return on(shortZipperGirlF3) && on(longZipperGirlF3);
      case kFloor4: return on(moonAfterF4) && on(octopusTentaclesManF4) && on(octopusHeadManF4);
      default: return false;
    }
  }

  Routine PointAtTheDoorOnceDressed(int floor) {
    co_await Until([=, this] { return CheckCompleteFloor(floor); });
    doorHands[floor]->Show();
  }

  Routine DoorPressed(int floor) {
    co_await Until([=, this] { return CanAct() && escapeButtons[floor]->isTap(); });
  }

  // A press with the costume half on is answered from inside first; the next one opens anyway.
  Routine WaitForTapButton(int floor) {
    co_await DoorPressed(floor);
    if (!CheckCompleteFloor(floor)) {
      Play(interactSound);
      Say(familyDialog, "lv58_not_ready", 2);
      co_await NextFrame();
      co_await DoorPressed(floor);
    }
    LogFinishAction(fmt::format("f{}_open", floor + 1), StepType::Normal_Step);
    OpenDoor(floor);
    if (!CheckCompleteFloor(floor)) {
      hasResult = true;
      co_await ShowFail(floor, true);
      _lose = true;
      co_return;
    }
    scareEffects[floor]->Hide();
    co_await Seconds(0.25f);
    // At the top the line stays up through the grab.
    Say(dialog, fmt::format("lv58_pass_dialog_{}", floor + 1), floor == kTopFloor ? 3.5f : 1.5f);
    if (floor == kTopFloor) {
      hasResult = true;
      co_await Seconds(1);  // the monster has its say before the arms reach for it
      Play(scareSound);
      _win = true;
      co_return;
    }
    Play(hmmSound);
    co_await Seconds(2);
    // A trap used while the monster still stands there decides the level: it climbs no more.
    if (!hasResult) StartRoutine(GoToUpperFloor());
  }

  void OpenDoor(int floor) {
    escapeButtons[floor]->Hide();
    SwingOpen(doors[floor], kHingeOnTheRight);
    Play(openSound);
  }

  // A door turns on its hinge until it is seen edge-on there.
  static constexpr float kHingeOnTheRight = 1;
  static constexpr float kHingeOnTheLeft = -1;
  Tween SwingOpen(Ref<Node> door, float hingeSide) {
    constexpr float kDoorHalfWidth = 120, kEdgeOn = 0.12f, kSeconds = 0.35f;
    if (door->Scale().x < 0.2f) return {};  // already open
    const float hinge = door->LocalPosition().x + hingeSide * kDoorHalfWidth;
    MoveLocalX(door, hinge - hingeSide * kDoorHalfWidth * kEdgeOn, kSeconds)
        .SetEase(Ease::InOutSine);
    return ScaleX(door, door->Scale().x * kEdgeOn, kSeconds).SetEase(Ease::InOutSine);
  }

  Routine ShowFail(int floor, bool openDoorWithoutComplete) {
    OpenDoor(floor);
    co_await Seconds(0.2f);
    monsterAnimator->SetAnimation(monsterWalk);
    // Its bubble comes in with it, so that the tail still points at who speaks.
    const float inside = monsterComeInRoomPosition->LocalPosition().x;
    MoveLocalX(dialog, dialog->LocalPosition().x + inside - monster->LocalPosition().x, 0.8f)
        .SetEase(Ease::InOutSine);
    co_await MoveLocal(monster, monsterComeInRoomPosition->LocalPosition(), 0.8f)
        .SetEase(Ease::InOutSine);
    monsterAnimator->SetAnimation(monsterIdle);
    Play(laughSound);
    familyDialog->HideDialog();  // the monster's verdict is the line to read now
    Say(dialog,
        openDoorWithoutComplete ? std::string("lv58_lose_dialog_general")
                                : fmt::format("lv58_lose_dialog_{}", floor + 1),
        2);
  }

  Routine GoToUpperFloor() {
    playingEffect = true;
    monsterAnimator->SetAnimation(monsterWalk);
    monsterAnimator->SetScale({-monsterFacing, monsterFacing});
    co_await MoveLocal(monster, monsterLeftPosition->LocalPosition(), 2).SetEase(Ease::InOutSine);

    co_await SlideFloors(*this, floors[currentFloor], floors[currentFloor + 1], lowerFloorTarget,
                         currentFloorTarget);
    floors[currentFloor]->Hide();
    ++currentFloor;
    monsterAnimator->SetScale(monsterFacing);
    co_await MoveLocal(monster, monsterRightPosition->LocalPosition(), 1).SetEase(Ease::InOutSine);
    Knock();
    playingEffect = false;
  }

  // Floor 1: the girl becomes an alien

  Routine WaitForAlienEyeF1() {
    co_await Wear(alienEyeF1, girlAreaF1, "f1_alien_eyes", alienEyeGirlF1);
  }

  Routine WaitForAlienThornF1() {
    co_await Opened(closetF1);
    LogFinishAction("f1_open_closet", StepType::Normal_Step);
    Play(openSound);
    closetF1->Hide();
    closetDoorOpenF1->Show();
    alienThornF1->Show();

    co_await Wear(alienThornF1, girlAreaF1, "f1_alien_thorn", alienThornGirlF1);
  }

  Routine WaitForToiletRollF1() {
    co_await DraggedOver(toiletRollF1, girlAreaF1);
    Play(mysterySound);
    Spoil("f1_toilet_roll");
    toiletRollF1->Hide();
    girlF1->Hide();
    mummyF1->Show();
    alienEyeMummyF1->SetActive(alienEyeGirlF1->IsActiveSelf());
    alienThornMummyF1->SetActive(alienThornGirlF1->IsActiveSelf());
    co_await ShowFail(kFloor1, false);
    _lose = true;
  }

  // Floor 2: the boy grows a wig and a beard

  Routine WaitForHairF2() { co_await Wear(wigF2, boyAreaF2, "f2_wig", wigManF2); }

  Routine WaitForBeardF2() {
    co_await Opened(doorF2);
    LogFinishAction("f2_open_bathroom_door", StepType::Normal_Step);
    Play(openSound);
    doorF2->SetInteractable(false);
    SwingOpen(doorF2, kHingeOnTheLeft);

    co_await DraggedOver(scissorF2, dogAreaF2);
    LogFinishAction("f2_cut_dog_fur", StepType::Normal_Step);
    scissorF2->Hide();
    scissorAnimationF2->Show();
    co_await Seconds(0.8f);
    dogAfterF2->Show();
    dogAfterF2->SetAlpha(0);
    Fade(dogAfterF2, 1, 0.5f);
    co_await Fade(dogBeforeF2, 0, 0.5f);
    scissorAnimationF2->Hide();
    dogBeforeF2->Hide();
    dogFurF2->Show();
    Play(dogSound);

    co_await Wear(dogFurF2, boyAreaF2, "f2_dog_fur", beardManF2);
  }

  Routine WaitForTableclothF2() {
    co_await DraggedOver(tableclothF2, boyAreaF2);
    Spoil("f2_tablecloth");
    PutOn(tableclothF2, tableclothManF2);
    co_await ShowFail(kFloor2, false);
    _lose = true;
  }

  // The scissors' clip calls it at every snip; hair flies at every other one.
  OPERATION(PlayScissorsEffect) {
    if (scissorCount++ % 2 != 0) return;
    hairCutEfx->Emit(Random::Int(8, 10));
    Play(scissorSound);
  }

  // Floor 3: zips on the girl's costume, once the glue is on

  Routine WaitForGlueF3() {
    co_await DraggedOver(glueF3, girlAreaF3);
    LogFinishAction("f3_glue", StepType::Normal_Step);
    glueF3->Hide();
    glueAnimationF3->Show();
    Play(glueSound);
    glueGirlF3->Show();
    glueGirlF3->fillAmount = 0;
    co_await TweenField(glueGirlF3, &Image::fillAmount, 1, 1.5f).SetEase(Ease::InOutSine);
    glueAnimationF3->Hide();
    Watch(WaitForZipper(shortZipperF3, "f3_short_zipper", shortZipperSound, shortZipperGirlF3),
          WaitForZipper(longZipperF3, "f3_long_zipper", longZipperSound, longZipperGirlF3));
  }

  Routine WaitForOpenClosetF3() {
    co_await Opened(closetDoorF3);
    LogFinishAction("f3_open_closet", StepType::Normal_Step);
    Play(openSound);
    closetDoorF3->Hide();
    closetDoorOpenF3->Show();
    longZipperF3->Show();
  }

  Routine WaitForZipper(Ref<DraggableObject> zipper, std::string step, Sound sound,
                        Ref<Image> worn) {
    co_await DraggedOver(zipper, girlAreaF3);
    LogFinishAction(step, StepType::Key_Step);
    zipper->Hide();
    Play(sound);
    worn->Show();
    worn->fillAmount = 0;
    TweenField(worn, &Image::fillAmount, 1, 1);
  }

  Routine WaitForWigF3() {
    co_await DraggedOver(wigF3, girlAreaF3);
    Spoil("f3_wig");
    PutOn(wigF3, wigGirlF3);
    co_await Seconds(0.5f);
    co_await ShowFail(kFloor3, false);
    _lose = true;
  }

  // Floor 4: the man turns octopus under a changed moon

  Routine WaitForMoonF4() {
    co_await Opened(moonF4);
    LogFinishAction("f4_tap_moon", StepType::Key_Step);
    Play(interactSound);
    moonF4->Hide();
    moonAfterF4->Show();
    Say(familyDialog, "lv58_moon_line", 2.5f);
  }

  Routine WaitForVestF4() {
    co_await Opened(vestF4);
    LogFinishAction("f4_tap_vest", StepType::Key_Step);
    Play(interactSound);
    vestF4->SetInteractable(false);
    vestF4->SetAlpha(0);  // he wears it no more: it flies off in the throw
    vestThrowAnimationF4->Show();
    if (octopusHeadManF4->IsActiveInHierarchy()) octopusTentaclesManF4->Show();
  }

  // The arms only come out once the vest is off; until then he says it is in their way.
  Routine WaitForOctopusF4() {
    co_await Wear(octopusF4, manAreaF4, "f4_octopus", octopusHeadManF4);
    if (vestF4->Interactable()) {
      Say(familyDialog, "lv58_vest_line", 2);
    } else {
      octopusTentaclesManF4->Show();
    }
  }

  Routine WaitForChemicalF4() {
    co_await DraggedOver(chemicalF4, manAreaF4);
    Play(interactSound);
    Spoil("f4_chemical");
    chemicalF4->Hide();
    (vestF4->Interactable() ? alienF4 : alienWithOutVestF4)->Show();
    manF4->Hide();
    co_await Seconds(0.5f);
    co_await ShowFail(kFloor4, false);
    _lose = true;
  }

  // Shared by the floors
  FIELD(Refs<Object>, floors);
  FIELD(Refs<TouchableObject>, escapeButtons);
  FIELD(Refs<Object>, doors);
  FIELD(Refs<Object>, doorHands);
  FIELD(Refs<Object>, scareEffects);
  FIELD(std::vector<Sound>, screamSounds);
  FIELD(Ref<Object>, currentFloorTarget);
  FIELD(Ref<Object>, lowerFloorTarget);
  FIELD(Ref<Object>, monster);
  FIELD(Ref<SkeletalUIAnimationController>, monsterAnimator);
  FIELD(Refs<SkeletalUIAnimationController>, steppedFigures);
  FIELD(float, monsterFacing, 1);
  FIELD(std::string, monsterKnock);
  FIELD(std::string, monsterWalk);
  FIELD(std::string, monsterIdle);
  FIELD(Ref<ParticleEffect>, knockEffect);
  FIELD(Ref<Object>, monsterLeftPosition);
  FIELD(Ref<Object>, monsterRightPosition);
  FIELD(Ref<Object>, monsterComeInRoomPosition);
  FIELD(Ref<LevelDialog>, dialog);
  FIELD(Ref<LevelDialog>, familyDialog);
  FIELD(Vec2, topFloorFamilyBubble);
  FIELD(Sound, interactSound);
  FIELD(Sound, openSound);
  FIELD(Sound, mysterySound);
  FIELD(Sound, knockSound);
  FIELD(Sound, hmmSound);
  FIELD(Sound, laughSound);
  FIELD(Sound, scareSound);
  FIELD(Sound, screamSound);
  FIELD(Sound, killSound);
  FIELD(Sound, scratchSound);

  // Floor 1
  FIELD(Ref<Area>, girlAreaF1);
  FIELD(Ref<Object>, girlF1);
  FIELD(Ref<DraggableObject>, alienEyeF1);
  FIELD(Ref<Object>, alienEyeGirlF1);
  FIELD(Ref<TouchableObject>, closetF1);
  FIELD(Ref<Object>, closetDoorOpenF1);
  FIELD(Ref<DraggableObject>, alienThornF1);
  FIELD(Ref<Object>, alienThornGirlF1);
  FIELD(Ref<DraggableObject>, toiletRollF1);
  FIELD(Ref<Object>, mummyF1);
  FIELD(Ref<Object>, alienEyeMummyF1);
  FIELD(Ref<Object>, alienThornMummyF1);

  // Floor 2
  FIELD(Ref<Area>, boyAreaF2);
  FIELD(Ref<Area>, dogAreaF2);
  FIELD(Ref<DraggableObject>, wigF2);
  FIELD(Ref<Object>, wigManF2);
  FIELD(Ref<TouchableObject>, doorF2);
  FIELD(Ref<DraggableObject>, scissorF2);
  FIELD(Ref<Object>, scissorAnimationF2);
  FIELD(Ref<Object>, dogBeforeF2);
  FIELD(Ref<Object>, dogAfterF2);
  FIELD(Ref<DraggableObject>, dogFurF2);
  FIELD(Ref<Object>, beardManF2);
  FIELD(Ref<DraggableObject>, tableclothF2);
  FIELD(Ref<Object>, tableclothManF2);
  FIELD(Ref<ParticleEffect>, hairCutEfx);
  FIELD(Sound, scissorSound);
  FIELD(Sound, dogSound);

  // Floor 3
  FIELD(Ref<Area>, girlAreaF3);
  FIELD(Ref<DraggableObject>, glueF3);
  FIELD(Ref<Object>, glueAnimationF3);
  FIELD(Ref<Image>, glueGirlF3);
  FIELD(Ref<TouchableObject>, closetDoorF3);
  FIELD(Ref<Object>, closetDoorOpenF3);
  FIELD(Ref<DraggableObject>, shortZipperF3);
  FIELD(Ref<DraggableObject>, longZipperF3);
  FIELD(Ref<Image>, shortZipperGirlF3);
  FIELD(Ref<Image>, longZipperGirlF3);
  FIELD(Ref<DraggableObject>, wigF3);
  FIELD(Ref<Object>, wigGirlF3);
  FIELD(Sound, glueSound);
  FIELD(Sound, shortZipperSound);
  FIELD(Sound, longZipperSound);

  // Floor 4
  FIELD(Ref<Area>, manAreaF4);
  FIELD(Ref<Object>, manF4);
  FIELD(Ref<TouchableObject>, moonF4);
  FIELD(Ref<Object>, moonAfterF4);
  FIELD(Ref<TouchableObject>, vestF4);
  FIELD(Ref<Object>, vestThrowAnimationF4);
  FIELD(Ref<DraggableObject>, octopusF4);
  FIELD(Ref<Object>, octopusHeadManF4);
  FIELD(Ref<Object>, octopusTentaclesManF4);
  FIELD(Ref<DraggableObject>, chemicalF4);
  FIELD(Ref<Object>, alienF4);
  FIELD(Ref<Object>, alienWithOutVestF4);

  // The endings
  FIELD(Ref<Object>, tentacles);
  FIELD(Ref<Object>, loseImage);
  FIELD(Refs<Image>, scratchImgs);
  FIELD(Refs<Image>, handPrints);

  int currentFloor = kFloor1;
  LevelSounds sounds;
  int scissorCount = 0;
  bool knocked = false;
  bool playingEffect = false;
  bool hasResult = false;
};

REGISTER_COMPONENT(Level058);

}  // namespace quandrel::level058
