// Zombies have cornered a nurse below a helicopter's ladder. Fourteen things piled under her lift
// her to it; a rubber chicken or a bomb gives her to the zombies.
#include <vector>

#include "components/scrollable_object.h"
#include "engine/particles/particle_effect.h"
#include "engine/tween/prepared_tween.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/trap_warning.h"

namespace quandrel::level003 {

NAMED_ENUM(ItemLevel03, Bottle, Crutches, Baseball_Bat, Infusion, Bone, Water_Pipe, Axe, Bread,
           Giraffe_Neck, Snake, Stick, sword_Fish, Rope_Roll, zombie_Dog, Chiken_Toy,
           Sticks_Elderly, Bom);
using enum ItemLevel03;

// Equals the number of entries in itemCompleteList, the giraffe being one of them; the axe, the
// chicken and the bomb have none. Encourage builds dialog keys from this number too, so a change
// here reaches those keys.
constexpr int kThingsToWin = 14;
// The offsets for one thing more. All three rise by 45, so pile, giraffe and nurse keep level with
// each other in whatever order the things come.
constexpr Vec2 kPileStep{14, 45}, kGiraffeStep{12, 45}, kNurseStep{13, 45};
constexpr Vec2 kNurseOnGround{-5, -38}, kGiraffeWithdrawn{-1150, 650}, kBirdGone{-780, 70};
constexpr float kGiraffeReach = 400;
constexpr float kAmbientSeconds = 25;
constexpr int kOverlayTrack = 1;
constexpr int kInFlightOrder = 5;

// A thing that the pile takes.
class ObjectTapLevel03 : public Component {
 public:
  FIELD(ItemLevel03, itemType);
  FIELD(Ref<DraggableObject>, draggableObject);
  // The picture that joins the pile. The draggable is hidden at the moment this one is shown.
  FIELD(Ref<Object>, itemDrop);
};

// A figure that is drawn with a thing in its grip. While that is dragged, `display` stands for it.
struct Holder {
  FIELD(Ref<DraggableObject>, item);
  FIELD(Ref<SkeletalUIAnimationController>, figure);
  FIELD(Ref<Object>, display);
  FIELD(Sound, voice);
  FIELD(std::string, holding, "idle");
  FIELD(std::string, robbed, "idle2");
};

// A zombie, and its rush at the nurse.
struct Zombie {
  FIELD(Ref<SkeletalUIAnimationController>, figure);
  // Where the rush ends, in the space of the figure's parent. The sound plays on arrival.
  FIELD(Vec2, target);
  FIELD(float, seconds);
  FIELD(Sound, sound);
};

constexpr float kFigureSteps = 10;  // a second, with the idle effects: smooth enough, and cheap

// Every deed of the player has a routine that Initialize starts and that waits for its gesture, so
// the things can go up in any order. A thing claims its slot in countSaveGirlItem as it takes off
// and lifts the nurse through SetNurseMoveCorrect as it lands. CanDrag is the gate they share:
// while the giraffe moves, or once a trap is sprung or the level is won, nothing new goes up.
class Level003 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    // The zombies, the nurse, the pelican, the hovering helicopter and the swaying giraffe and
    // snake move on the same few frames.
    StartRoutine(StepFigures(
        kFigureSteps,
        [figures = ScaleEach(steppedFigures, steppedLoops),
         sways = std::vector{recGiraffee->GetTween(), snakeSway->GetTween()}](float scale) {
          figures(scale);
          for (const Tween& sway : sways) sway.SetTimeScale(scale);
        }));
    for (const Holder& holder : holders) ReactToTheft(holder);
    draggableAxe->OnStartDrag.Add(this, [this] { Play(soundItem); });
    Watch(WaitForDoor(), WaitForGiraffe(), WaitForWindow(), WaitForTree(), WaitForChicken(),
          WaitForBomb());
    for (const Ref<ObjectTapLevel03> thing : ObjectTapLevel03s) {
      thing->draggableObject->OnStartDrag.Add(this, [this] { Play(soundItem); });
      Watch(WaitForCorrectItem(thing));
    }
    Watch(PlayNowAndThen(listSoundZombie, kAmbientSeconds), PlayNowAndThen({soundCry}, 2));
    Watch(Encourage(), AskForAxe(windowImage), AskForAxe(treeBranch));
    WarnOnPickUp(this, draggableChicken, dialog, "lv3_dialog_chicken");
    WarnOnPickUp(this, draggableBom, dialog, "lv3_dialog_bomb");
  }

  void ShowHint() override { ShowHintText(itemCompleteList.RandomHint()); }

  Routine WaitForWin() override {
    // The count rises at take-off, so the win is known while the last thing is still in the air.
    // Setting _win here closes CanDrag and makes a trap that is playing stop at its next check.
    co_await Until([this] { return _win || countSaveGirlItem == kThingsToWin; });
    _win = true;
    DisableDrag();
  }

  Routine WaitForLose() override {
    co_await Level::WaitForLose();
    co_await Seconds(0.5f);
  }

  // After a skip the helicopter comes down for her, however low the pile is.
  Routine ShowWinEffect() override {
    // Both are read before anything moves: hover is the place to return to, seat the way from
    // helicopter to ladder seat. With the helicopter at (0, 5) and its seat at (0, 2), seat is (0,
    // -3); for a nurse at (1, -1) the helicopter goes to (1, 2), which puts the seat exactly on
    // her.
    const Vec2 hover = helicopter->Position();
    const Vec2 seat = ladderSeat->Position() - hover;
    dialog->Hide();
    Fade(searchlight, 0, 0.5f);
    helicopter->SetSortingOrder(1);
    co_await Seconds(0.5f);
    co_await Move(helicopter, girlRect->Position() - seat, 0.5f).SetEase(Ease::InOutSine);
    // A climb still running would go on setting local positions, and those mean another place once
    // the helicopter is her parent.
    KillTweens(girlRect);
    girlRect->SetParent(helicopter);
    girlRect->SetSortingOrder(2);
    nurse->SetAnimation("idle_win");
    Play(soundCheer);
    co_await Move(helicopter, hover + Vec2{0, 0.15f}, 0.7f).SetEase(Ease::InOutSine);
    Say(farewell, "lv3_dialog_win", 3);
    // After a skip there may be nothing to throw. The throws last 1.1 seconds at most, within the
    // wait that follows.
    if (!listDropItem.empty()) TopplePile();
    co_await Seconds(1.5f);
  }

  Routine ShowLoseEffect() override {
    zombieJumpscareContainer->Show();
    ScaleTo(zombieJumpscare, 1, 0.2f).SetEase(Ease::OutBack);
    Play(soundZombieJumpscare);
    co_await Seconds(2);
  }

 private:
  // What the nurse says

  Routine Encourage() {
    // Speaks at 0, 1, 7 and 13 steps, and the number is part of the key, as in
    // "lv3_dialog_step_7". A sprung trap is never reset, so after one she gives no more
    // encouragement.
    for (const int step : {0, 1, kThingsToWin / 2, kThingsToWin - 1}) {
      co_await Until([&] { return stepsClimbed >= step && !trapSprung; });
      Say(dialog, fmt::format("lv3_dialog_step_{}", step), 3);
    }
  }

  Routine AskForAxe(Ref<TouchableObject> obstacle) {
    while (true) {
      co_await Until([&] { return TappedOrSwiped(obstacle) && CanDrag(); });
      Say(dialog, "lv3_dialog_axe", 2);
      // Keeps repeated taps from starting the line again while it is being shown.
      co_await Seconds(2);
    }
  }

  // The pile

  Routine WaitForCorrectItem(Ref<ObjectTapLevel03> thing) {
    co_await WaitUntilOffered(thing->draggableObject);
    const ItemLevel03 type = thing->itemType;
    LogItem(type, StepType::Key_Step);
    itemCompleteList.TickOff(type);
    listDropItem.push_back(thing->itemDrop);
    // The slot is claimed as the flight begins, so two things in the air at once get different
    // places. No check of _win follows the flight: the fourteenth thing brings on the win by
    // taking its slot, and must still land and lift her.
    co_await FlyOntoPile(thing->draggableObject, thing->itemDrop, ++countSaveGirlItem);
    Settle(thing->itemDrop);
    if (type == sword_Fish) SendBirdOff();
    SetNurseMoveCorrect();
  }

  Routine WaitForGiraffe() {
    // Pulling counts once the target is no more than 400 to the right of the scrollable: with the
    // scrollable at x 100, from x 500 down.
    co_await Until([this] {
      return tappableGiraffee->isDoubleTap() ||
             giraffeeTarget->AnchoredPosition().x <=
                 giraffeescrollable->AnchoredPosition().x + kGiraffeReach;
    });
    co_await Until([this] { return CanDrag(); });
    SetGiraffeMoving(true);
    LogItem(Giraffe_Neck, StepType::Key_Step);
    itemCompleteList.TickOff(Giraffe_Neck);
    recGiraffee->Pause();
    recGiraffee->SetParent(pile);
    giraffeescrollable->Hide();
    Play(soundItem);
    co_await MoveLocal(recGiraffee, kGiraffeWithdrawn, 0.5f);
    // A win during the withdrawal leaves the giraffe out, with no slot taken.
    if (_win) co_return;
    // Uses the count before raising it, unlike the dragged things. With five things up it lands at
    // five giraffe steps from its start and the count becomes 6; the next dragged thing takes slot
    // 7.
    co_await MoveLocal(recGiraffee, initPosGiraffee + kGiraffeStep * countSaveGirlItem++, 0.5f);
    Settle(recGiraffee);
    giraffeeAlarm->Show();
    SetNurseMoveCorrect();
    SetGiraffeMoving(false);
  }

  // Switches the traps off for the length of the move; the good things can still be dragged, but
  // wait in WaitUntilOffered. The flag must be set first, because CanDrag reads it. Asking CanDrag
  // at the end as well keeps the traps off if the level was won meanwhile.
  void SetGiraffeMoving(bool moving) {
    giraffeMoving = moving;
    draggableChicken->SetEnabled(CanDrag());
    draggableBom->SetEnabled(CanDrag());
  }

  Routine WaitUntilOffered(Ref<DraggableObject> item) {
    co_await item->WaitForDragInto(areaDetect1);
    // A thing brought over during the giraffe's move is remembered and goes up when that move
    // ends.
    co_await Until([this] { return CanDrag(); });
  }

  Tween FlyOntoPile(Ref<DraggableObject> item, Ref<Object> picture, int slot) {
    picture->SetParent(pile);
    picture->SetAlpha(1);
    picture->Show();
    picture->SetSortingOrder(kInFlightOrder);
    item->SetInteractable(false);
    item->Hide();
    // Either way up is flat, and turning over in the air would look wild.
    const bool upsideDown = std::abs(std::remainder(picture->Rotation(), 360.f)) > 135;
    // Odd slots tilt by 2 degrees and even ones by -2. A picture at 200 degrees counts as -160, so
    // it is upside down and in slot 3 ends at 182; one at 270 counts as -90 and ends at 2.
    return Sequence()
        .Append(MoveLocal(picture, initPosItemSpawn + kPileStep * slot, 0.5f))
        .Join(Rotate(picture, (upsideDown ? 180 : 0) + (slot % 2 ? 2 : -2), 0.4f))
        .Join(ScaleTo(picture, 1, 0.5f).SetEase(Ease::OutBack));
  }

  // Each lies behind the one below, so that heads and fins stay in sight.
  void Settle(Ref<Node> picture) {
    // Clears the in-flight order, which would otherwise keep the picture in front whatever its
    // place among its siblings.
    picture->SetSorting({});
    picture->SetSiblingIndex(0);
    PunchScale(picture, {0.08f, -0.2f}, 0.4f, 6);
  }

  // Aims at the step itself, so that climbs which overlap still add up.
  void SetNurseMoveCorrect() {
    Play(soundLand);
    landEffect->Play();
    KillTweens(girlRect);
    // The target comes from the count, not from where she is now. After two steps it is (-5 + 26,
    // -38 + 90), or (21, 52), even if the first climb was cut short.
    MoveLocal(girlRect, kNurseOnGround + kNurseStep * ++stepsClimbed, 0.5f).SetEase(Ease::Linear);
    nurse->SetAnimation("step-up", false);
    nurse->AddAnimation("balance");
  }

  void TopplePile() {
    ScatterPile(120);
    // The shortest throw takes 0.7 seconds, so the zombies are stunned no sooner than the first
    // thing can land.
    After(0.7f, [this] {
      Play(soundTopple);
      for (const Zombie& zombie : zombies) Overlay(zombie, "stunned");
    });
  }

  // Throws every thing that high, to land somewhere among the zombies.
  void ScatterPile(float height) {
    pile->SetSortingOrder(4);
    for (int i = 0; const Ref<Object> picture : listDropItem) {
      const float side = i++ % 2 ? 1 : -1;
      const Vec2 ground{side * Random::Float(40, 430), Random::Float(-650, -570)};
      // A flight or a landing punch still running would pull against the throw.
      KillTweens(picture);
      const float seconds = Random::Float(0.7f, 1.1f);
      JumpLocal(picture, ground, height, 1, seconds);
      // Here i has already been raised, so the things turn by about 180, 360 and 0 degrees in
      // rotation, give or take 25, and come down nearly flat. Sides alternate, beginning with the
      // left.
      Spin(picture, side * (180 * (i % 3) + Random::Float(-25, 25)), seconds);
    }
    // The giraffe is not in listDropItem, so it leaves by itself, and only if it had been used.
    if (!itemCompleteList.Contains(Giraffe_Neck))
      MoveLocalX(recGiraffee, kGiraffeWithdrawn.x, 0.6f);
  }

  // Side steps

  void ReactToTheft(const Holder& holder) {
    // The handlers keep a reference into the holders vector, so it must not grow or shrink after
    // Initialize. Only a return to the start brings back the holding pose; a thing that the pile
    // takes leaves its figure robbed.
    holder.item->OnStartDrag.Add(this, [this, &holder] {
      Play(holder.voice);
      holder.figure->SetAnimation(holder.robbed);
      Fade(holder.display, 1, 0.1f);
    });
    holder.item->OnReturnToStartPos.Add(this, [this, &holder] {
      holder.figure->SetAnimation(holder.holding);
      Fade(holder.display, 0, 0.1f);
    });
  }

  void SendBirdOff() {
    bird->SetScale({-1, 1});
    bird->SetAnimation("bird");
    MoveLocal(bird, kBirdGone, 3).SetEase(Ease::InOutSine);
  }

  Routine WaitForDoor() {
    co_await Until([this] {
      const float x = doorScroll->Position().x;
      return doorTouch->isDoubleTap() || x <= targetDoorLeft->Position().x ||
             x >= targetDoorRight->Position().x;
    });
    LogFinishAction("open_door", StepType::Normal_Step);
    Play(soundOpenDoor);
    draggableAxe->Show();
    doorScroll->SetInteractable(false);
    // Lets touches through to what is behind the door while it is still sliding.
    doorDisplay->SetBlocksHits(false);
    // Goes on towards the side it was pulled to. A door double-tapped in its middle, at x 0, goes
    // left.
    const float side = doorScroll->LocalPosition().x > 0 ? 1 : -1;
    co_await MoveLocalX(doorScroll, side * doorDisplay->Size().x, 0.2f);
    doorDisplay->Hide();
  }

  Routine WaitForWindow() {
    co_await draggableAxe->WaitForDragInto(windowArea);
    LogFinishAction("break_window", StepType::Normal_Step);
    // The glass breaks only when the stroke is over, while the tree below shakes during it.
    co_await Swing(axeTween1);
    Open(windowImage, brokenWindow, soundCrack);
    glassEffect->Play();
  }

  Routine WaitForTree() {
    co_await draggableAxe->WaitForDragInto(treeArea);
    LogFinishAction("chop_tree", StepType::Normal_Step);
    Play(soundChopTree);
    leavesEffect->Play();
    ShakeRotation(treeBranch, 0.8f, 8);
    co_await Swing(axeTween2);
    treeBranch->Hide();
    stick->Show();
    // In mid-fall it would take its place in the air for the one to return to.
    stick->SetBlocksHits(false);
    Rotate(stick, 180, 0.5f).SetEase(Ease::InSine);
    co_await MoveAnchoredY(stick, -100, 1).SetRelative().SetEase(Ease::OutSine);
    stick->SetBlocksHits(true);
  }

  Routine Swing(Ref<PreparedTween> axe) {
    axe->Show();
    axe->Play();
    // The swinging axe stands in for the dragged one, so that two are not seen at once.
    axeDisplay->Hide();
    co_await Seconds(0.8f);
    axe->Hide();
    axeDisplay->Show();
  }

  // The two traps. A skip can still save her while one plays.

  Routine WaitForChicken() {
    co_await WaitUntilOffered(draggableChicken);
    co_await SpringTrap(Chiken_Toy, draggableChicken, imageDropLoseChicken);
    if (_win) co_return;
    imageDropLoseChicken->SetSorting({});
    SetNurseMoveCorrect();
    co_await Seconds(0.3f);
    // Moves the figure and not girlRect, whose climb takes 0.5 seconds and is still under way
    // after 0.3. Down and back match the chicken's squash and stretch, half a second each.
    MoveLocalY(nurse, -18, 0.5f).SetLoops(2, LoopType::Yoyo);
    co_await ScaleY(imageDropLoseChicken, 0.3f, 0.5f);
    Play(soundChicken);
    ScaleY(imageDropLoseChicken, 1, 0.5f);
    PlayAt(squeakEffect, imageDropLoseChicken);
    if (_win) co_return;
    nurse->SetAnimation("scream");
    RushNurse();
    co_await Seconds(0.5f);
    _lose = true;
  }

  Routine WaitForBomb() {
    co_await WaitUntilOffered(draggableBom);
    fuse->Show();
    Play(soundFuse);
    co_await SpringTrap(Bom, draggableBom, imageDropLoseBom);
    if (_win) co_return;
    nurse->SetAnimation("scream");
    co_await PunchScale(imageDropLoseBom, {0.3f, 0.3f}, 0.5f);
    if (_win) co_return;
    Play(soundBom);
    PlayAt(paticalBom, imageDropLoseBom);
    imageDropLoseBom->Hide();
    ScatterPile(900);
    // Faded out after 0.9 seconds, about when the things come down.
    for (const Ref<Object> picture : listDropItem) Fade(picture, 0, 0.3f).SetDelay(0.6f);
    AnimZombieAttack();
  }

  // No coroutine: the trap is sprung at the call, and the caller awaits only the flight. The
  // picture goes to the next free slot without claiming it: with five things up it flies to slot 6
  // and the count stays 5, so a trap never counts towards the win.
  Tween SpringTrap(ItemLevel03 type, Ref<DraggableObject> trap, Ref<Object> picture) {
    LogItem(type, StepType::Wrong_Step);
    trapSprung = true;
    dialog->HideDialog();
    DisableDrag();
    return FlyOntoPile(trap, picture, countSaveGirlItem + 1);
  }

  void AnimZombieAttack() {
    RushNurse();
    nurse->SetAnimation("fall");
    // Back to where her climbs are measured from, however high she stood.
    MoveLocal(girlRect, kNurseOnGround, 1).SetEase(Ease::OutSine);
    Play(soundCry);
    _lose = true;
  }

  void RushNurse() {
    // The door may never have been opened, and would hide the zombie who comes from behind it.
    doorDisplay->Hide();
    for (const Zombie& zombie : zombies) {
      Overlay(zombie, "rush");
      MoveLocal(zombie.figure, zombie.target, zombie.seconds).OnComplete([&zombie] {
        Play(zombie.sound);
      });
    }
    // The one from the doorway grows as he comes forward.
    zombieAxe->SetSortingOrder(1);
    ScaleTo(zombieAxe, {-0.46f, 0.46f}, 1);
  }

  // Helpers

  bool CanDrag() const { return !giraffeMoving && !trapSprung && !_win; }

  void DisableDrag() {
    for (const Ref<ObjectTapLevel03> thing : ObjectTapLevel03s) {
      // Ends a drag under way before the object is disabled, so that nothing is left hanging in
      // mid-drag.
      thing->draggableObject->OnEndDrag();
      thing->draggableObject->SetEnabled(false);
    }
  }

  // The log takes its names from the enum, Baseball_Bat as "baseball_bat", so respelling an entry
  // changes what is logged.
  void LogItem(ItemLevel03 item, StepType type) { LogFinishAction(ToLower(NameOf(item)), type); }

  static void Overlay(const Zombie& zombie, std::string_view animation) {
    zombie.figure->SetAnimation(animation, true, {}, {}, kOverlayTrack);
  }

  static void PlayAt(Ref<ParticleEffect> effect, Ref<Object> place) {
    effect->SetPosition(place->Position());
    effect->Play();
  }

  // Takes the list by value, since it must outlive the caller's temporary across the waits. The
  // cry comes after 2 seconds, then 27, then 52, until there is a result.
  Routine PlayNowAndThen(std::vector<Sound> sounds, float firstAfter) {
    co_await Seconds(firstAfter);
    while (!HasResult()) {
      Play(Random::Pick(sounds));
      co_await Seconds(kAmbientSeconds);
    }
  }

  FIELD(Refs<ObjectTapLevel03>, ObjectTapLevel03s);
  FIELD(std::vector<Holder>, holders);
  FIELD(std::vector<Zombie>, zombies);
  FIELD(Ref<Object>, zombieAxe);
  FIELD(Ref<SkeletalUIAnimationController>, bird);

  FIELD(Ref<Object>, pile);
  // The place of slot 0, in the pile's space. Dragged things start at slot 1, one step above it.
  FIELD(Vec2, initPosItemSpawn);
  FIELD(Vec2, initPosGiraffee);
  FIELD(Ref<Area>, areaDetect1);
  FIELD(Ref<Object>, girlRect);
  FIELD(Ref<SkeletalUIAnimationController>, nurse);
  FIELD(Ref<ParticleEffect>, landEffect);
  FIELD(Ref<LevelDialog>, dialog);
  FIELD(Ref<LevelDialog>, farewell);
  FIELD(Ref<Object>, helicopter);
  FIELD(Ref<Object>, ladderSeat);
  FIELD(Ref<Object>, searchlight);

  FIELD(Ref<ScrollableObject>, giraffeescrollable);
  FIELD(Ref<TouchableObject>, tappableGiraffee);
  FIELD(Ref<Object>, giraffeeTarget);
  FIELD(Ref<PreparedTween>, recGiraffee);
  FIELD(Ref<PreparedTween>, snakeSway);
  FIELD(Ref<Object>, giraffeeAlarm);

  FIELD(Ref<Object>, doorDisplay);
  FIELD(Ref<ScrollableObject>, doorScroll);
  FIELD(Ref<TouchableObject>, doorTouch);
  FIELD(Ref<Object>, targetDoorLeft);
  FIELD(Ref<Object>, targetDoorRight);

  FIELD(Ref<DraggableObject>, draggableAxe);
  FIELD(Ref<Object>, axeDisplay);
  FIELD(Ref<Area>, windowArea);
  FIELD(Ref<PreparedTween>, axeTween1);
  FIELD(Ref<TouchableObject>, windowImage);
  FIELD(Ref<Object>, brokenWindow);
  FIELD(Ref<ParticleEffect>, glassEffect);
  FIELD(Ref<Area>, treeArea);
  FIELD(Ref<PreparedTween>, axeTween2);
  FIELD(Ref<TouchableObject>, treeBranch);
  FIELD(Ref<Object>, stick);
  FIELD(Ref<ParticleEffect>, leavesEffect);

  FIELD(Ref<DraggableObject>, draggableChicken);
  FIELD(Ref<Object>, imageDropLoseChicken);
  FIELD(Ref<ParticleEffect>, squeakEffect);
  FIELD(Ref<DraggableObject>, draggableBom);
  FIELD(Ref<Object>, imageDropLoseBom);
  FIELD(Ref<Object>, fuse);
  FIELD(Ref<ParticleEffect>, paticalBom);
  FIELD(Ref<Object>, zombieJumpscareContainer);
  FIELD(Ref<Object>, zombieJumpscare);

  FIELD(Sound, soundItem);
  FIELD(Sound, soundLand);
  FIELD(Sound, soundOpenDoor);
  FIELD(Sound, soundCrack);
  FIELD(Sound, soundChopTree);
  FIELD(Sound, soundChicken);
  FIELD(Sound, soundFuse);
  FIELD(Sound, soundBom);
  FIELD(Sound, soundCry);
  FIELD(Sound, soundCheer);
  FIELD(Sound, soundTopple);
  FIELD(Sound, soundZombieJumpscare);
  FIELD(std::vector<Sound>, listSoundZombie);
  FIELD(Refs<SkeletalUIAnimationController>, steppedFigures);
  FIELD(Refs<Object>, steppedLoops);

  ToDoList<ItemLevel03> itemCompleteList{
      {Bottle, "lv3_hint_01"},     {Crutches, "lv3_hint_02"},      {Baseball_Bat, "lv3_hint_03"},
      {Infusion, "lv3_hint_04"},   {Bone, "lv3_hint_05"},          {Water_Pipe, "lv3_hint_06"},
      {Bread, "lv3_hint_07"},      {Giraffe_Neck, "lv3_hint_08"},  {Snake, "lv3_hint_09"},
      {Stick, "lv3_hint_10"},      {sword_Fish, "lv3_hint_11"},    {Rope_Roll, "lv3_hint_12"},
      {zombie_Dog, "lv3_hint_13"}, {Sticks_Elderly, "lv3_hint_14"}};
  Refs<Object> listDropItem;
  // Slots taken, including things still in flight; traps are left out.
  int countSaveGirlItem = 0;
  // Climbs begun, which sets the nurse's height. It lags behind the slots while things fly, and
  // the chicken adds one here though it takes no slot.
  int stepsClimbed = 0;
  bool giraffeMoving = false;
  bool trapSprung = false;
};

REGISTER_COMPONENT(ObjectTapLevel03);
REGISTER_COMPONENT(Level003);

}  // namespace quandrel::level003
