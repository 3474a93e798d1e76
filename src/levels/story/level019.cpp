// A policeman with a ray gun searches a block of flats for aliens, floor by floor. On each floor
// an alien hides behind the door he knocks at, and the player dresses it up as a human with
// whatever the room holds before letting him look in.
#include <fmt/format.h>

#include "engine/particles/particle_effect.h"
#include "engine/skeleton/bone_follower.h"
#include "levels/kit/floor_slider.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "levels/kit/trap_warning.h"

namespace quandrel::level019 {

// Runs four floors in turn: coroutines started in Initialize wait for the player's actions and
// record progress in a bool or by hiding an object. FloorDisguised and IfCompleteFloor read that
// progress when the door is asked for, and WaitForOpenFloor then sends the policeman up through
// UpperFloor, wins on the last floor, or has him shoot. playingEffect holds back new actions
// during an animation and hasResult does so for good, which lets the watchers share one level
// without ending it twice. Doors, buttons, floors and looks sit in lists that share one index,
// given by these enumerators.
enum FloorIndex { kFloor1, kFloor2, kFloor3, kFloor4 };

// A door opened on an unfinished floor, the saw or chemical3F loses the level; the last door wins
// it. Each losing path raises hasResult first, to shut out the other watchers, and _lose last,
// once the shooting has been seen.
class Level019 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    for (int floor = 0; floor < static_cast<int>(doors.size()); ++floor) {
      Watch(WaitForOpenFloor(floor));
    }
    // Watchers for all four floors start together, so nothing has to be started on arrival. Where
    // steps must come in order, one routine holds them in sequence or a condition such as tied
    // holds the later one back.
    Watch(WaitForHat1F(), WaitForGlass1F(), WaitForChemical1F(), WaitForRope2F(), WaitForDress2F(),
          WaitForDoubleTapPillow2F(), WaitForDragPillow2F(), WaitForSaw2F(), WaitForChemical3F(),
          WaitForHumanSkin3F(), WaitForChain4F(), WaitForScissor4F(), WaitForHypodermicNeedle4F());
    WarnOnPickUp(this, saw, remarkDialog, "lv19_remark_feather");
    // The condition matches the one in WaitForChemical3F: once the coat is on, this drink can no
    // longer lose the level, so there is nothing to warn of. Change both together.
    WarnOnPickUp(this, chemical3F, remarkDialog, "lv19_remark_growth",
                 [this] { return !coverHumanSkin3F; });
  }

  // He knocks once play begins: never behind the jump-scare warning.
  void StartLevel() override {
    Level::StartLevel();
    // A second call does not make him knock again. The flag also opens the game: Tick shows no
    // button and WaitForOpenFloor takes no press until it is set.
    if (knocked) return;
    knocked = true;
    KnockTheDoor();
  }

  // Only the door he stands at has its button, and only while the player may open it.
  void Tick() override {
    HeldStill();  // showing or hiding a button tells of its own change
    for (int floor = 0; floor < static_cast<int>(openDoorButtons.size()); ++floor) {
      const bool shown = knocked && CanAct() && floor == currentFloor;
      if (openDoorButtons[floor]->IsActiveSelf() != shown) openDoorButtons[floor]->SetActive(shown);
      // The pointing hand invites the press only once the disguise is whole.
      const bool invited = shown && FloorDisguised(floor);
      if (doorHands[floor]->IsActiveSelf() != invited) doorHands[floor]->SetActive(invited);
    }
  }

  // Plays for a win earned at the last door; a forced one returns at once. The scare comes 1 + 1 +
  // 1.2 = 3.2 s in, and the closing 1.75 s leaves its 0.35 s pop time to finish.
  Routine ShowWinEffect() override {
    if (!_win || _forceWin) co_return;
    police->SetScale(Vec2{-1, 1});
    co_await Seconds(1);
    co_await ShowJumpScare();
    co_await Seconds(1.75f);
  }

  Routine ShowLoseEffect() override { co_await Seconds(1.5f); }

  void ShowHint() override {
    ShowHintText(currentFloor < static_cast<int>(hintKeys.size()) ? hintKeys[currentFloor]
                                                                  : lastHintKey);
  }

 private:
  void Play(const Sound& sound) { sounds.Play(sound); }
  void OnDeactivate() override { sounds.StopAll(); }

  bool CanAct() const { return !hasResult && !playingEffect; }

  // Resumes when the level is free, the item is held over the area and the extra condition, if
  // given, holds. An item held there too early is not refused: it can still take effect once the
  // condition turns true.
  Routine HeldOverWhileFree(Ref<DraggableObject> item, Ref<Area> area,
                            std::function<bool()> also = {}) {
    co_await Until([=, this] { return CanAct() && HeldOver(item, area) && (!also || also()); });
  }

  Routine Opened(Ref<TouchableObject> opener) {
    co_await Until([=] { return DoubleTappedOrSwiped(opener); });
  }

  // The policeman at the door

  void KnockTheDoor() {
    // Sound and effect hang on the animation's event rather than on a timer, so they fall together
    // with the blow. Other events of the same animation are passed over.
    policeAnimator->SetAnimation(policeKnock, false, {}, [this](std::string_view event) {
      if (event != knockEvent) return;
      Play(knockSound);
      knockEffect->Play();
    });
    policeAnimator->AddAnimation(policeIdle);
  }

  // A tap, a swipe to the left or the button will do. With lastDragVector.x at -40 the drag
  // counts; at 40 it does not.
  bool DoorAsked(int floor) const {
    const Ref<TouchableObject> door = doors[floor];
    return door->isTap() || (door->isDrag() && door->lastDragVector.x < 0) ||
           openDoorButtons[floor]->isTouch();
  }

  // A first press on a floor half done only brings a whisper of what still gives the alien away;
  // the next one opens the door whatever it shows.
  Routine WaitForOpenFloor(int floor) {
    // Local to this floor's routine, so each floor gives its own single warning. With the rope
    // used but not the dress, the first press whispers lv19_whisper_tail and the second opens the
    // door and loses.
    bool warned = false;
    while (true) {
      co_await Until([=, this] { return knocked && CanAct() && DoorAsked(floor); });
      if (warned || FloorDisguised(floor)) break;
      warned = true;
      Say(remarkDialog, Whisper(floor), 2.5f);
      // A press on the button counts until it is cleared; a swipe, until it ends.
      openDoorButtons[floor]->ResetState();
      // Without this wait the same swipe would still be true on the next turn of the loop and,
      // with warned set, open the door at once.
      co_await Until([=, this] { return !DoorAsked(floor); });
    }
    // Set before the door opens, so that no item can change the disguise between his look and the
    // verdict.
    playingEffect = true;
    openDoorButtons[floor]->Hide();
    OpenDoor(floor);
    // Asked once per opening because it logs what is missing; FloorDisguised asks the same
    // question silently and can run on every tick.
    if (!IfCompleteFloor(floor)) {
      hasResult = true;
      co_await Seconds(0.2f);
      Play(detectSound);
      if (floor == kFloor4 && tied && !injected) {  // the door wakes it, and he sees why
        Say(remarkDialog, "lv19_woken", 2.5f);
        Say(dialog, "lv19_alien_seen", 2.5f);
      }
      co_await Seconds(0.8f);
      co_await Shoot(floor);
      _lose = true;
      co_return;
    }
    co_await Seconds(0.25f);
    Play(skipSound);
    // The last line is the punch line: it stays up well into the ending.
    Say(dialog, PassLine(floor), floor == kFloor4 ? 3.5f : 2);
    co_await Seconds(floor == kFloor4 ? 0.5f : 1.5f);  // he reads it out before he climbs on
    // Must be cleared before UpperFloor, which returns without doing anything while it is set.
    playingEffect = false;
    if (currentFloor + 1 < static_cast<int>(floors.size())) {
      UpperFloor();
    } else {
      hasResult = _win = true;
    }
  }

  // Floors count from 0 and the lines from 1, so kFloor2 gives lv19_pass_2. On the first floor a
  // bare head gets its own line; the glasses make no difference.
  std::string PassLine(int floor) const {
    if (floor == kFloor1 && !woreHat) return "lv19_pass_1_bare";
    return fmt::format("lv19_pass_{}", floor + 1);
  }

  void OpenDoor(int floor) {
    closedDoors[floor]->Hide();
    openedDoors[floor]->Show();
    Play(openDoorSound);
  }

  // Reads progress from the scene where a used item vanishes: floor 1 is done once the potion has
  // hidden alienHeadArea, floor 2 once rope and dress are both gone. The conditions must stay
  // equal to those in IfCompleteFloor, or the pointing hand would invite a press that loses.
  bool FloorDisguised(int floor) const {
    switch (floor) {
      case kFloor1: return !alienHeadArea->IsActiveSelf();
      case kFloor2: return !rope->IsActiveSelf() && !dress->IsActiveSelf();
      case kFloor3: return openBathDoor3F && putAlienInsideRobot3F && coverHumanSkin3F;
      case kFloor4: return tied && injected && cutMask;
      default: return true;
    }
  }

  // What the alien whispers first of all that still gives it away.
  std::string_view Whisper(int floor) const {
    // On floors 3 and 4 the checks follow the order the steps need, so the whisper fits one the
    // player can do now: the blanket comes before the milk, since the milk needs tied. A closed
    // bathroom also gives the robot line.
    switch (floor) {
      case kFloor2: return rope->IsActiveSelf() ? "lv19_whisper_antennae" : "lv19_whisper_tail";
      case kFloor3: return putAlienInsideRobot3F ? "lv19_whisper_coat" : "lv19_whisper_robot";
      case kFloor4:
        if (!tied) return "lv19_whisper_blanket";
        if (!injected) return "lv19_whisper_milk";
        return "lv19_whisper_antennae";
      default: return "lv19_whisper_antennae";
    }
  }

  // Logs what the floor still lacks, and says whether he is fooled.
  bool IfCompleteFloor(int floor) {
    const auto missing = [this](std::string_view step) {
      LogFinishAction(step, StepType::Wrong_Step);
    };
    switch (floor) {
      case kFloor1:
        if (alienHeadArea->IsActiveSelf()) missing("1_missing_chemical");
        return !alienHeadArea->IsActiveSelf();
      case kFloor2:
        if (rope->IsActiveSelf()) missing("2_missing_rope");
        if (dress->IsActiveSelf()) missing("2_missing_dress");
        return !rope->IsActiveSelf() && !dress->IsActiveSelf();
      case kFloor3:
        // Each step here needs the one before, so the first gap alone is logged. Floor 4 differs:
        // left untouched, it logs 4_missing_tie and 4_missing_cut_mask, but not the injection,
        // which could not have been given yet.
        if (!openBathDoor3F) {
          missing("3_missing_open_bath_room");
        } else if (!putAlienInsideRobot3F) {
          missing("3_missing_alien_inside_robot");
        } else if (!coverHumanSkin3F) {
          missing("3_missing_cover_human_skin");
        }
        return openBathDoor3F && putAlienInsideRobot3F && coverHumanSkin3F;
      case kFloor4:
        if (!tied) {
          missing("4_missing_tie");
        } else if (!injected) {
          missing("4_missing_inject");
        }
        if (!cutMask) missing("4_missing_cut_mask");
        return tied && injected && cutMask;
      default: return true;
    }
  }

  void UpperFloor() {
    if (playingEffect || currentFloor + 1 >= static_cast<int>(floors.size())) return;
    StartRoutine(GoToUpperFloor());
  }

  // He walks off, the floors slide, and he walks back in at the next door. playingEffect spans the
  // whole trip, so Tick shows no button and held items have no effect between floors.
  Routine GoToUpperFloor() {
    playingEffect = true;
    policeAnimator->SetAnimation(policeMove);
    police->SetScale(Vec2{1, 1});
    co_await MoveLocal(police, policeLeftTarget->LocalPosition(), 1).SetEase(Ease::InSine);
    co_await SlideFloors(*this, floors[currentFloor], floors[currentFloor + 1], downstairsTarget,
                         currentFloorTarget, 2.5f);
    floors[currentFloor]->Hide();
    // Moves on after the slide, since the calls above still need the old index for the floor being
    // left.
    ++currentFloor;
    police->SetScale(Vec2{-1, 1});
    co_await MoveLocal(police, policeRightTarget->LocalPosition(), 1).SetEase(Ease::OutSine);
    playingEffect = false;
    KnockTheDoor();
  }

  // The ray gun leaves the alien dizzy, and found out.
  Routine Shoot(int floor) {
    policeAnimator->SetAnimation(policeShoot, false);
    Play(gunSound);
    rayBeam->Show();
    // Set to full before the fade, which is not awaited: it runs its 0.9 s beside the change of
    // looks and the scream, and the equal wait below hides the beam as it reaches nothing.
    rayBeam->SetAlpha(1);
    Fade(rayBeam, 0, 0.9f);
    const Ref<Object> shotAt = shotLooks[floor];
    aliveLooks[floor]->Hide();
    shotAt->Show();
    Play(screamSound);
    co_await Seconds(0.9f);
    rayBeam->Hide();
    policeAnimator->SetAnimation(policeGotcha);
  }

  Routine ShowJumpScare() {
    Play(mysteriousSound);
    alien4->SetAnimation(alien4JumpScare);
    co_await Seconds(1);
    Play(laughSound);
    co_await Seconds(1.2f);
    jumpScareFigure->SetScale(Vec2{0.4f, 0.4f});
    jumpScare->Show();
    ScaleTo(jumpScareFigure, 1, 0.35f).SetEase(Ease::OutBack);
    Play(jumpScareSound);
  }

  // Puts a worn thing in its place on the wearer.
  Tween Settle(Ref<DraggableObject> item, Ref<Object> target, float seconds = 0.5f) {
    // Locked first, so the player cannot pull it away in flight. After the change of parent, local
    // position 0, 0 is the target's own origin. The turn runs alongside, and the tween handed back
    // is the move, for callers that wait.
    item->SetInteractable(false);
    item->SetParent(target);
    RotateLocal(item, 0, seconds);
    return MoveLocal(item, {0, 0}, seconds);
  }

  // Floor 1: a potion makes a human of the alien; a hat and glasses are extras

  Routine WaitForHeadwear(Ref<DraggableObject> item, Ref<Object> target, std::string step) {
    // This area is active until the potion is used, so hat and glasses can go on before it but not
    // after. Neither is needed to pass.
    co_await HeldOverWhileFree(item, alienHeadArea,
                               [this] { return alienHeadArea->IsActiveSelf(); });
    Play(pickItemSound);
    LogFinishAction(step, StepType::Normal_Step);
    Settle(item, target);
  }

  // Settle made the hat or glasses a child of the target, so moving the target takes them along.
  // The follower then ties the target to the face bone of the human skeleton, offset by onFace.
  void CarryOver(Ref<Object> worn, Vec2 onFace) {
    worn->SetParent(alien1Human);
    worn->Get<BoneFollower>()->Follow(alien1Human->Get<SkeletonGraphic>(), "face", onFace);
  }

  Routine WaitForHat1F() {
    co_await WaitForHeadwear(hat, hatTarget, "1_hat");
    woreHat = true;
  }
  Routine WaitForGlass1F() { co_await WaitForHeadwear(glass, glassTarget, "1_glass"); }

  Routine WaitForChemical1F() {
    co_await Opened(cabinet1F);
    Play(openCabinetSound);
    LogFinishAction("1_open_cabinet", StepType::Normal_Step);
    cabinet1F->Hide();
    cabinetOpened1F->Show();
    chemical1F->Show();
    chemical1F->SetInteractable(true);

    co_await HeldOverWhileFree(chemical1F, alien1FArea);
    LogFinishAction("1_chemical", StepType::Key_Step);
    Play(pickItemSound);
    chemical1F->Hide();
    alien1Look->Hide();
    alien1Human->Show();
    // This completes the floor: FloorDisguised and IfCompleteFloor read the area's activity, and
    // WaitForHeadwear takes nothing more.
    alienHeadArea->Hide();
    // Whatever he already wears stays on him as he turns human.
    CarryOver(hatTarget, {0, 130});
    CarryOver(glassTarget, {0, 10});
  }

  // Floor 2: a headscarf over the antennae and a dress over the tail

  Routine WaitForRope2F() {
    co_await HeldOverWhileFree(rope, alien2FArea);
    LogFinishAction("2_rope_tie", StepType::Key_Step);
    // Being hidden is the record that the rope was used. There is no flag for it, so showing it
    // again would undo the step.
    rope->Hide();
    Play(pickItemSound);
    headscarf2F->Show();
    antennae2F->Hide();
  }

  Routine WaitForDress2F() {
    co_await HeldOverWhileFree(dress, alien2FArea);
    LogFinishAction("2_wear_dress", StepType::Key_Step);
    Play(pickItemSound);
    dress->Hide();
    dress2F->Show();
    tail2F->Hide();
  }

  Routine WaitForDoubleTapPillow2F() {
    co_await Until([this] { return pillow->isDoubleTap(); });
    Play(pickItemSound);
    pillow->Hide();
    LogFinishAction("2_double_tap_pillow", StepType::Normal_Step);
  }

  Routine WaitForDragPillow2F() {
    co_await Until([this] { return pillow->isDrag(); });
    LogFinishAction("2_move_pillow", StepType::Normal_Step);
  }

  // Opening the cupboard costs nothing; holding the saw over the tail loses. The loss then runs
  // like a failed door, with hasResult set first so that the door cannot be asked for meanwhile.
  Routine WaitForSaw2F() {
    co_await Until([this] {
      return cabinet2F->isDoubleTap() || (cabinet2F->isDrag() && cabinet2F->lastDragVector.x > 0);
    });
    LogFinishAction("2_open_cabinet", StepType::Normal_Step);
    // Whatever is inside tickles: the cupboard shakes with a giggle before it opens.
    Play(giggleSound);
    Say(remarkDialog, "lv19_cupboard_giggle", 1.5f);
    co_await PunchScale(cabinet2F, {0.08f, -0.08f}, 0.6f, 6);
    Play(openCabinetSound);
    cabinet2F->Hide();
    cabinetOpened2F->Show();
    saw->Show();
    saw->SetInteractable(true);

    co_await HeldOverWhileFree(saw, alienTail2FArea);
    LogFinishAction("2_saw", StepType::Wrong_Step);
    hasResult = true;
    saw->Hide();
    Play(pickItemSound);
    Play(giggleSound);
    alien2->SetAnimation(alien2Giggle);
    Say(remarkDialog, "lv19_giggle", 1.5f);
    co_await Seconds(1);
    OpenDoor(kFloor2);
    co_await Seconds(0.2f);
    Play(detectSound);
    co_await Seconds(0.8f);
    co_await Shoot(kFloor2);
    _lose = true;
  }

  // Floor 3: into the robot from the bathroom, and a coat and hat over it

  Routine WaitForHumanSkin3F() {
    co_await Opened(bathroomDoor3F);
    bathroomDoor3F->Hide();
    bathroomDoorOpen3F->Show();
    openBathDoor3F = true;
    LogFinishAction("3_open_bathroom_door", StepType::Normal_Step);
    Play(openDoorSound);
    // Parented to its place first, so that 0, 0 is where it should stand. The move is awaited, and
    // the alien becomes draggable when the robot has arrived.
    robot->SetParent(robotTargetArea);
    ScaleTo(robot, 1, 0.5f);
    co_await MoveLocal(robot, {0, 0}, 0.5f);

    alien3Drag->SetInteractable(true);
    co_await HeldOverWhileFree(alien3Drag, alien3FTargetArea);
    putAlienInsideRobot3F = true;
    LogFinishAction("3_alien_inside_robot", StepType::Normal_Step);
    Play(pickItemSound);
    alien3Drag->SetInteractable(false);
    alien3Drag->SetParent(alien3FTargetArea);
    co_await MoveLocal(alien3Drag, {0, 0}, 0.75f);
    alien3Drag->Hide();
    robotPilot->Show();

    // Reached once the alien is inside, so a coat held over the robot earlier has no effect.
    co_await HeldOverWhileFree(humanSkin, alien3FTargetArea);
    coverHumanSkin3F = true;
    LogFinishAction("3_human_skin_cover", StepType::Key_Step);
    Play(pickItemSound);
    humanSkin->Hide();
    robot->Hide();
    alien3Human->Show();
  }

  Routine WaitForChemical3F() {
    // Works whether the alien is still outside or already in the robot, until the coat is on.
    co_await HeldOverWhileFree(chemical3F, alien3FArea, [this] { return !coverHumanSkin3F; });
    LogFinishAction("3_chemical_scale_up", StepType::Wrong_Step);
    hasResult = true;
    chemical3F->Hide();
    Play(pickItemSound);
    co_await Seconds(0.2f);
    Play(scaleUpSound);
    // Whoever drinks it grows: the little alien, or the robot once it sits inside.
    if (alien3Drag->IsActiveSelf()) {
      // It hops off the shelf as it grows, so that it stays clear of the clock above.
      MoveLocal(alien3Drag, {140, 220}, 1).SetEase(Ease::OutQuad);
      ScaleTo(alien3Drag, 1.6f, 1).SetEase(Ease::OutBack);
    } else {
      ScaleTo(robot, 1.5f, 1).SetEase(Ease::OutBack);
    }
    co_await Seconds(1);
    OpenDoor(kFloor3);
    co_await Seconds(0.2f);
    Play(detectSound);
    co_await Seconds(0.8f);
    co_await Shoot(kFloor3);
    _lose = true;
  }

  // Floor 4: a blanket round it, warm milk to calm it, and the antenna band snipped off

  Routine WaitForChain4F() {
    co_await HeldOverWhileFree(chain, alien4Area);
    LogFinishAction("4_chain_tie", StepType::Key_Step);
    tied = true;
    Play(pickItemSound);
    chain->Hide();
    blanket4F->Show();
    alien4->SetAnimation(alien4StandTied);
  }

  Routine WaitForHypodermicNeedle4F() {
    co_await Opened(firstAidKit);
    LogFinishAction("4_open_first_aid_kit", StepType::Normal_Step);
    firstAidKit->Hide();
    firstAidKitOpened->Show();
    Play(openCabinetSound);
    hypodermicNeedle->Show();

    co_await HeldOverWhileFree(hypodermicNeedle, alien4Area, [this] { return tied; });
    LogFinishAction("4_inject", StepType::Key_Step);
    Play(pickItemSound);
    // The injection counts from here, but playingEffect keeps the door shut until the alien has
    // sat down, so he cannot look in halfway.
    injected = playingEffect = true;
    co_await Settle(hypodermicNeedle, hypodermicNeedleTarget);
    co_await Seconds(0.5f);
    hypodermicNeedle->Hide();
    alien4->SetAnimation(alien4SitTied);
    playingEffect = false;
  }

  Routine WaitForScissor4F() {
    co_await HeldOverWhileFree(scissor, alien4Area);
    LogFinishAction("4_cut_out_mask", StepType::Key_Step);
    playingEffect = true;
    Play(pickItemSound);
    co_await Settle(scissor, scissorTarget);
    // Both blades swing in mirror image, six turns of 0.15 s = 0.9 s, just within the 0.12 + 0.8 =
    // 0.92 s before the scissors are hidden.
    RotateLocal(scissor1, -25, 0.15f).SetEase(Ease::OutQuad).SetLoops(6, LoopType::Yoyo);
    RotateLocal(scissor2, 25, 0.15f).SetEase(Ease::OutQuad).SetLoops(6, LoopType::Yoyo);
    co_await Seconds(0.12f);
    Play(scissorSound);
    scissorEffect->Play();
    co_await Seconds(0.8f);
    // Set when the cut is over, unlike injected, which is set at the start; playingEffect bridges
    // the gap. Neither the blanket nor the milk has to come first.
    cutMask = true;
    scissor->Hide();
    antennaBand4F->Hide();
    playingEffect = false;
  }

  // The building
  FIELD(Refs<Object>, floors);
  // This list and those for the open doors, touch areas, buttons and hands are read with the same
  // floor index, so they need the same length and order as floors.
  FIELD(Refs<Object>, closedDoors);
  FIELD(Refs<Object>, openedDoors);
  FIELD(Refs<TouchableObject>, doors);
  FIELD(Refs<TouchableObject>, openDoorButtons);
  FIELD(Refs<Object>, doorHands);
  FIELD(Ref<Object>, currentFloorTarget);
  FIELD(Ref<Object>, downstairsTarget);
  FIELD(Ref<LevelDialog>, dialog);
  FIELD(Ref<LevelDialog>, remarkDialog);

  // The policeman
  FIELD(Ref<Object>, police);
  FIELD(Ref<Object>, policeLeftTarget);
  FIELD(Ref<Object>, policeRightTarget);
  FIELD(Ref<SkeletalUIAnimationController>, policeAnimator);
  FIELD(std::string, policeIdle);
  FIELD(std::string, policeMove);
  FIELD(std::string, policeKnock);
  FIELD(std::string, policeShoot);
  FIELD(std::string, policeGotcha);
  // Has to match the event's name in the knock animation, or the knock brings neither sound nor
  // effect.
  FIELD(std::string, knockEvent);
  FIELD(Ref<ParticleEffect>, knockEffect);
  FIELD(Ref<Object>, rayBeam);
  // Each floor's looks of its alien, and the one it has once the ray hits it.
  FIELD(Refs<Object>, aliveLooks);
  FIELD(Refs<Object>, shotLooks);
  FIELD(Ref<Object>, jumpScare);
  FIELD(Ref<Object>, jumpScareFigure);

  FIELD(Sound, pickItemSound);
  FIELD(Sound, jumpScareSound);
  FIELD(Sound, mysteriousSound);
  FIELD(Sound, laughSound);
  FIELD(Sound, knockSound);
  FIELD(Sound, openDoorSound);
  FIELD(Sound, detectSound);
  FIELD(Sound, skipSound);
  FIELD(Sound, openCabinetSound);
  FIELD(Sound, gunSound);
  FIELD(Sound, screamSound);
  FIELD(Sound, giggleSound);
  FIELD(Sound, scaleUpSound);
  FIELD(Sound, scissorSound);

  // Floor 1
  FIELD(Ref<Object>, alien1Look);
  FIELD(Ref<Object>, alien1Human);
  FIELD(Ref<Area>, alienHeadArea);
  FIELD(Ref<Area>, alien1FArea);
  FIELD(Ref<TouchableObject>, cabinet1F);
  FIELD(Ref<Object>, cabinetOpened1F);
  FIELD(Ref<DraggableObject>, hat);
  FIELD(Ref<DraggableObject>, glass);
  FIELD(Ref<DraggableObject>, chemical1F);
  FIELD(Ref<Object>, hatTarget);
  FIELD(Ref<Object>, glassTarget);

  // Floor 2
  FIELD(Ref<SkeletalUIAnimationController>, alien2);
  FIELD(std::string, alien2Giggle);
  FIELD(Ref<Object>, antennae2F);
  FIELD(Ref<Object>, headscarf2F);
  FIELD(Ref<Object>, tail2F);
  FIELD(Ref<Object>, dress2F);
  FIELD(Ref<Area>, alien2FArea);
  FIELD(Ref<Area>, alienTail2FArea);
  FIELD(Ref<TouchableObject>, cabinet2F);
  FIELD(Ref<Object>, cabinetOpened2F);
  FIELD(Ref<TouchableObject>, pillow);
  FIELD(Ref<DraggableObject>, dress);
  FIELD(Ref<DraggableObject>, rope);
  FIELD(Ref<DraggableObject>, saw);

  // Floor 3
  FIELD(Ref<DraggableObject>, alien3Drag);
  FIELD(Ref<Object>, robotPilot);
  FIELD(Ref<Object>, alien3Human);
  FIELD(Ref<Area>, alien3FArea);
  FIELD(Ref<Area>, alien3FTargetArea);
  FIELD(Ref<Object>, robotTargetArea);
  FIELD(Ref<TouchableObject>, bathroomDoor3F);
  FIELD(Ref<Object>, bathroomDoorOpen3F);
  FIELD(Ref<DraggableObject>, humanSkin);
  FIELD(Ref<DraggableObject>, chemical3F);
  FIELD(Ref<Object>, robot);

  // Floor 4
  FIELD(Ref<SkeletalUIAnimationController>, alien4);
  FIELD(std::string, alien4StandTied);
  FIELD(std::string, alien4SitTied);
  FIELD(std::string, alien4JumpScare);
  FIELD(Ref<Object>, blanket4F);
  FIELD(Ref<Object>, antennaBand4F);
  FIELD(Ref<Area>, alien4Area);
  FIELD(Ref<TouchableObject>, firstAidKit);
  FIELD(Ref<Object>, firstAidKitOpened);
  FIELD(Ref<DraggableObject>, scissor);
  FIELD(Ref<DraggableObject>, hypodermicNeedle);
  FIELD(Ref<DraggableObject>, chain);
  FIELD(Ref<Object>, scissorTarget);
  FIELD(Ref<Object>, hypodermicNeedleTarget);
  FIELD(Ref<Object>, scissor1);
  FIELD(Ref<Object>, scissor2);
  FIELD(Ref<ParticleEffect>, scissorEffect);

  const std::vector<std::string> hintKeys{"lv19_hint_0", "lv19_hint_1", "lv19_hint_2",
                                          "lv19_hint_3"};
  const std::string lastHintKey = "lv19_default_hint";

  LevelSounds sounds;
  int currentFloor = kFloor1;
  bool knocked = false;
  bool woreHat = false;
  bool openBathDoor3F = false;
  bool putAlienInsideRobot3F = false;
  bool coverHumanSkin3F = false;
  bool tied = false;
  bool injected = false;
  bool cutMask = false;
  // Shared by the door, the floor change and two of the floor 4 items. Each clears it when done,
  // except a failed door, where hasResult has taken over.
  bool playingEffect = false;
  bool hasResult = false;
};

REGISTER_COMPONENT(Level019);

}  // namespace quandrel::level019
