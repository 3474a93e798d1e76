// A masked prowler has chased her into the toilets, so she flushes herself down the pipe, and on
// every floor below he comes out of the stairwell after her. Five floors, top to bottom: on each,
// one thing there stops him before he reaches her stall, and then she flushes herself on down.
// The banana peel trips him; what she is given she throws at him from her stall: the baby's dirty
// nappy turns his stomach, the eggs from the coat's pocket knock him flat, and the dog food she
// tosses at his feet brings her dog bounding onto him to lick his face. The monster mask she puts
// on sends him running. As she flushes herself on down, he gets up and runs for the stairs after
// her, so only one of him is ever seen. On the way out at the bottom the police are waiting for
// him. If he reaches her, he bangs on her stall door and he wins. Each floor's things come to
// life only while she is on it, so none is taken out of turn.
#include <algorithm>

#include "components/level_dialog.h"
#include "engine/time.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "levels/kit/scratched_picture.h"
#include "levels/kit/sliding_cover.h"
#include "shell/localization/localize_text.h"

namespace quandrel::level060 {

constexpr float kChaseSeconds = 15;
constexpr float kWarnAfterSeconds = 7;
constexpr float kBlinkSeconds = 0.5f;
constexpr float kCatchSeconds = 1.6f;
constexpr float kBangBack = 110;       // he stands back to bang on her door at arm's length
constexpr float kFlushedSmall = 0.1f;  // her size, and his, as the flush takes them
constexpr float kComingSeconds = 2;
constexpr float kPunchLineSeconds = 3;
constexpr int kBabyFloor = 1;
constexpr float kThrowSeconds = 0.55f;
constexpr float kRunOffSeconds = 0.8f;
constexpr float kSteps = 10;  // a second: the prowler and the figures move on these

// One floor of the stack, as the template lays it out.
struct Level060_Floor {
  FIELD(Ref<Object>, things);  // what can be touched there: live only while she is on this floor
  FIELD(Ref<SkeletalUIAnimationController>, girl);  // in the stall, behind its low door
  FIELD(Ref<Object>, killer);                       // comes out of the stairwell, towards her
  FIELD(Ref<Object>, door);  // her stall's, which he bangs on if he gets there
  FIELD(Ref<SkeletalUIAnimationController>, killerFigure);
  FIELD(std::string, killerStopped);  // what he does when this floor's trick gets him
  FIELD(Sound, killerSound);
};

enum class Step { Peel, Banana, Milk, Dropping, Mask, Pocket, Eggs, DogFood };

class Level060 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
    for (const Ref<DraggableObject>& item : pickUps)
      item->OnStartDrag.Add(this, [this] { sounds.Play(pickItemSound); });
    StartRoutine(StepFigures(kSteps, ScaleEach(steppedFigures)));
    Watch(WaitInteractCurtain(), WaitInteractBanana(), WaitInteractBananaGirl(), WaitInteractBaby(),
          WaitInteractShit(), WaitInteractMask(), WaitInteractPocket(), WaitInteractEggGirl(eggDg1),
          WaitInteractEggGirl(eggDg2), WaitFullEggGirl(), WaitInteractDogFoodAndGirl());
  }

  // The opening begins once the level has started, never behind the warning, and holds the clock
  // until she is up on the first floor and he is coming.
  void StartLevel() override {
    Level::StartLevel();
    PauseBehindPopups();
    HoldForIntro();
    introRoutine = StartRoutine(Intro());
  }

  // The first step not yet done. The curtain is a step she may skip, so it is never hinted.
  void ShowHint() override {
    if (HasResult()) return;
    ShowHintText(steps.FirstHint());
  }

  // A skip wins there and then: no chase may run out behind it.
  void ForceWin() override {
    Level::ForceWin();
    canInteract = false;
    introRoutine.Stop();
    floorChange.Stop();
    StopChase();
    const Ref<GameplayManager> game = GameplayManager::Instance();
    game->StopCountDown();
  }

  Routine WaitForWin() override {
    co_await Until([this] { return _win; });
    StopChase();
    canInteract = false;
  }

  Routine WaitForLose() override {
    co_await Until([this] { return _lose; });
    StopChase();
    canInteract = false;
  }

  Routine ShowWinEffect() override;
  Routine ShowLoseEffect() override;

  int CurrentFloor() const { return current; }
  bool AcceptsDrops() const { return canInteract; }
  const Refs<Object> FloorThings() const {
    Refs<Object> things;
    for (const Level060_Floor& floor : floors) things.push_back(floor.things);
    return things;
  }

 private:
  void OnDeactivate() override { sounds.StopAll(); }

  // The opening: she peeks over her stall door as he creeps in after her, and as he gets there
  // she flushes herself away, and he follows her down.
  Routine Intro() {
    sounds.Play(creepyIntroSound);
    co_await Seconds(0.5f);
    sounds.Play(screamGirlSound);
    manRecIntroFigure->SetAnimation("sneak", true);
    co_await MoveLocalX(manRecIntro, introStallX - 200, 1.8f).SetEase(Ease::Linear);
    StartRoutine(Sink(girlToiletIntro));
    manRecIntroFigure->SetAnimation("think", true);
    co_await Seconds(0.8f);
    manRecIntro->Hide();
    manToiletIntro->Show();
    co_await Sink(manToiletIntro);
    co_await MoveDownFloor(0);
  }

  // Down behind the stall's door with a flush: swirled away small into the bowl, never faded.
  Routine Sink(Ref<Object> figure) {
    sounds.Play(toiletFlushSound);
    flushSwirl->SetPosition(figure->Position());
    flushSwirl->Show();
    co_await ScaleTo(figure, figure->Scale() * kFlushedSmall, 0.8f).SetEase(Ease::InBack);
    figure->Hide();
    flushSwirl->Hide();
  }

  // The view goes down a floor, she drops down the pipe and comes up in its toilet, and the
  // prowler comes out after her.
  Routine MoveDownFloor(int to) {
    canInteract = false;
    StopChase();
    if (current >= 0) floors[current].things->Hide();
    current = to;
    co_await MoveLocalY(containerFloor, containerFloor->LocalPosition().y + floorHeight, 1)
        .SetEase(Ease::Linear);
    girlDrop->SetLocalPosition({girlDrop->LocalPosition().x, dropFromY});
    girlDrop->Show();
    sounds.Play(fallingSound);
    co_await MoveLocalY(girlDrop, dropToY, 0.6f).SetEase(Ease::InQuad);
    girlDrop->Hide();
    sounds.Play(upToiletSound);
    const Level060_Floor& floor = floors[to];
    const Ref<Object> girl(&floor.girl->GetObject());
    const Vec2 size = girl->Scale();
    girl->SetScale(size * kFlushedSmall);
    girl->Show();
    floor.girl->SetAnimation("scream", true);
    co_await ScaleTo(girl, size, 0.5f).SetEase(Ease::OutBack);
    floor.girl->SetAnimation("tremble", true);
    if (HasResult()) co_return;
    if (to == 0) ResumeAfterIntro();
    floor.things->Show();
    chase = StartRoutine(Chase(floor));
    canInteract = true;
    lines = StartRoutine(SayOnArriving(to));
  }

  // She sees him coming on every floor; by the baby she also sees what might stop him.
  Routine SayOnArriving(int floor) {
    Say(comingDialog, "lv60_line_coming", kComingSeconds);
    if (floor != kBabyFloor) co_return;
    co_await Seconds(kComingSeconds);
    Say(babyDialog, "lv60_line_baby", 4);
  }

  // The chase clock of a floor: he reaches her stall in fifteen seconds, and a warning blinks
  // for the last eight. He steps along a few times a second, as the figures do.
  Routine Chase(Level060_Floor floor) {
    floor.killer->Show();
    floor.killerFigure->SetAnimation("sneak", true);
    sounds.Play(ohNoKillerSound);
    const float fromX = floor.killer->LocalPosition().x;
    float elapsed = 0;
    while (elapsed < kChaseSeconds) {
      co_await NextFrame();
      elapsed += Time::Delta();
      if (elapsed >= kWarnAfterSeconds)
        warning->SetActive(std::fmod(elapsed - kWarnAfterSeconds, 2 * kBlinkSeconds) <
                           kBlinkSeconds);
      if (Time::StepsAt(kSteps) || elapsed >= kChaseSeconds) {
        const float share = std::min(1.f, elapsed / kChaseSeconds);
        floor.killer->SetLocalPosition(
            {fromX + chaseDistance * share, floor.killer->LocalPosition().y});
      }
    }
    warning->Hide();
    if (HasResult() || GameplayManager::Instance()->State != GameState::PLAYING) co_return;
    co_await Catch(floor);
    if (HasResult()) co_return;
    _lose = true;
  }

  // He is at her stall: he bangs on its door with both fists, and she ducks down behind it and
  // shrieks, and then he has her.
  Routine Catch(Level060_Floor floor) {
    canInteract = false;
    floor.things->Hide();
    MoveLocalX(floor.killer, floor.killer->LocalPosition().x - kBangBack, 0.15f);
    floor.killerFigure->SetAnimation("bang", true);
    floor.girl->GetSkeletonGraphic()->Wear({"face-screaming"});
    floor.girl->SetAnimation("crouch", true);
    sounds.Play(knockSound);
    sounds.Play(shriekSound);
    co_await ShakePosition(floor.door, kCatchSeconds, {12, 0});
    sounds.Play(screamKillerSound);
  }

  // Nothing to touch is left over the ending, nor any gesture tip.
  void HideFloorThings() {
    for (const Level060_Floor& floor : floors) floor.things->Hide();
    flushSwirl->Hide();
  }

  void StopChase() {
    chase.Stop();
    lines.Stop();
    comingDialog->HideDialog();
    babyDialog->HideDialog();
    warning->Hide();
  }

  const Level060_Floor& Here() const { return floors[current]; }

  // The trick is on its way: he stops where he is, and nothing more is taken on this floor.
  void HoldHim() {
    canInteract = false;
    StopChase();
  }

  // She throws a thing from her hand: it flies over in an arc and lands on `target`.
  Tween ThrowAt(Ref<Object> thing, Vec2 target) {
    Here().girl->SetAnimation("throw", false);
    thing->SetLocalPosition(handAt);
    thing->Show();
    return JumpLocal(thing, thing->Parent()->WorldToLocal(target), throwHeight, 1, kThrowSeconds)
        .SetEase(Ease::Linear);
  }

  // The trick sends him reeling back towards the stairwell, and a moment later he goes down on
  // his back there, clear of her door, with what is on his head going down with it; he lies
  // there for the rest of the level.
  Routine KnockDown(Level060_Floor floor, float after, Ref<Object> onHisHead) {
    const Ref<Object> killer = floor.killer;
    MoveLocalX(killer, std::min(killer->LocalPosition().x - reelDistance, reelToX), 0.6f)
        .SetEase(Ease::OutQuad);
    co_await Seconds(after);
    floor.killerFigure->SetAnimation("collapse", false);
    headWhenUp = onHisHead->LocalPosition();
    MoveLocal(onHisHead, lyingHead, 0.5f).SetEase(Ease::InQuad);
    headThing = onHisHead;
  }

  // As she goes down the pipe he picks himself up and runs back into the stairwell after her,
  // so the floor she has left is empty and there is only ever one of him.
  Routine RunForTheStairs(Level060_Floor floor, std::string_view running = "run") {
    if (!floor.killer->IsActiveSelf()) co_return;
    if (headThing) MoveLocal(headThing, headWhenUp, 0.3f);
    headThing = {};
    floor.killerFigure->SetAnimation(running, true);
    floor.killer->SetScale({-1, 1});
    co_await MoveLocalX(floor.killer, fleeToX, kRunOffSeconds).SetEase(Ease::InQuad);
    floor.killer->Hide();
  }

  // This floor's trick has got him: he stops where he is, and she gets away down the pipe.
  Routine Escape(std::string_view girlAnimation, float wait) {
    canInteract = false;
    StopChase();
    const Level060_Floor floor = floors[current];
    floor.killerFigure->SetAnimation(floor.killerStopped, floor.killerStopped != "collapse");
    sounds.Play(floor.killerSound);
    floor.girl->SetAnimation(girlAnimation, true);
    co_await Seconds(wait);
    if (!runOff.IsRunning()) runOff = StartRoutine(RunForTheStairs(floor));
    co_await Sink(Ref<Object>(&floor.girl->GetObject()));
    if (current + 1 < static_cast<int>(floors.size()))
      floorChange = StartRoutine(MoveDownFloor(current + 1));
    else
      winGame = _win = true;
  }

  bool DroppedOnGirl(Ref<DraggableObject> item) const {
    return canInteract && !HasResult() && DroppedOn(item, girlArea);
  }

  void Done(Step step, std::string_view name, StepType type) {
    steps.TickOff(step);
    LogFinishAction(std::string(name), type);
  }

  // The steps, floor by floor

  Routine WaitInteractCurtain() {
    co_await Until([this] { return curtainCover->IsWorked(); });
    sounds.Play(curtainSound);
    LogFinishAction("curtain", StepType::Normal_Step);
    curtain->Hide();
    curtainClose->Show();
    curtainCover->GetObject().Hide();
  }

  Routine WaitInteractBanana() {
    co_await Until([this] { return bananaCover->IsWorked(); });
    sounds.Play(peelBananaSound);
    Done(Step::Peel, "peel_banana", StepType::Normal_Step);
    banana->Hide();
    bananaCover->GetObject().Hide();
    bananaDg->Show();
  }

  Routine WaitInteractBananaGirl() {
    co_await Until([this] {
      return DroppedOnGirl(bananaDg) || (canInteract && DroppedOn(bananaDg, peelArea));
    });
    bananaDg->Hide();
    Done(Step::Banana, "banana_girl", StepType::Key_Step);
    const Ref<Object> killer = floors[current].killer;
    peelOnFloor->SetLocalPosition({killer->LocalPosition().x + 90, peelOnFloor->LocalPosition().y});
    peelOnFloor->Show();
    sounds.Play(slipSound);
    // His foot finds the peel and he slides on it, out into the room, and goes down flat.
    MoveLocalX(killer, killer->LocalPosition().x + slideDistance, 0.5f).SetEase(Ease::OutQuad);
    co_await Escape("laugh", 1.2f);
  }

  Routine WaitInteractBaby() {
    co_await Until([this] { return canInteract && !HasResult() && DroppedOn(milkDg, babeArea); });
    Done(Step::Milk, "milk_baby", StepType::Normal_Step);
    milkDg->Hide();
    babyDrinking->Show();
    baby->SetAnimation("happy", true);
    sounds.Play(drinkSound);
    co_await Seconds(1);
    babyDrinking->Hide();
    dirtyWater->SetAlpha(0);
    dirtyWater->Show();
    Fade(dirtyWater, 1, 1);
    sounds.Play(fartWaterSound);
    shitDg->Show();
  }

  Routine WaitInteractShit() {
    co_await Until([this] { return DroppedOnGirl(shitDg); });
    shitDg->Hide();
    HoldHim();
    Done(Step::Dropping, "baby_girl", StepType::Key_Step);
    // She flings it at him, it sticks on his face in its cloud of smell and he gags and reels.
    co_await ThrowAt(girlHoldsDropping, stinkOnHim->Position());
    girlHoldsDropping->Hide();
    stinkOnHim->Show();
    sounds.Play(fartWaterSound);
    Here().killerFigure->GetSkeletonGraphic()->Wear({"face-disgusted"});
    StartRoutine(KnockDown(Here(), 1.1f, stinkOnHim));
    co_await Escape("laugh", 1.2f);
  }

  Routine WaitInteractMask() {
    co_await Until([this] { return DroppedOnGirl(maskDg); });
    maskDg->Hide();
    HoldHim();
    Done(Step::Mask, "mask_girl", StepType::Key_Step);
    girlMask->Show();
    StartRoutine(FleeFromTheMask(Here()));
    co_await Escape("angry", 1.2f);
  }

  // A start, and then he turns and runs back into the stairwell.
  Routine FleeFromTheMask(Level060_Floor floor) {
    co_await Seconds(0.6f);
    runOff = StartRoutine(RunForTheStairs(floor, "flee"));
  }

  Routine WaitInteractPocket() {
    co_await Until([this] { return pocketCover->IsWorked(); });
    sounds.Play(pocketSound);
    Done(Step::Pocket, "pocket", StepType::Normal_Step);
    pocketCover->GetObject().Hide();
    eggDg1->Show();
    eggDg2->Show();
  }

  // She throws each egg at him as it is given to her, and it breaks on his mask.
  Routine WaitInteractEggGirl(Ref<DraggableObject> egg) {
    co_await Until([this, egg] { return DroppedOnGirl(egg); });
    egg->Hide();
    const bool first = egg == eggDg1;
    LogFinishAction(first ? "egg_girl1" : "egg_girl2", StepType::Key_Step);
    if (++eggsThrown == 2) HoldHim();
    const Ref<Object> thrown = first ? eggToilet1 : eggToilet2;
    const Ref<Object> splat = first ? eggSplat1 : eggSplat2;
    eggSplat->Show();
    co_await ThrowAt(thrown, splat->Position());
    thrown->Hide();
    if (HasResult()) co_return;
    sounds.Play(splatSound);
    splat->Show();
  }

  Routine WaitFullEggGirl() {
    co_await Until([this] { return eggSplat1->IsActiveSelf() && eggSplat2->IsActiveSelf(); });
    steps.TickOff(Step::Eggs);
    StartRoutine(KnockDown(Here(), 0.9f, eggSplat));
    co_await Escape("laugh", 1.5f);
  }

  Routine WaitInteractDogFoodAndGirl() {
    co_await Until([this] { return DroppedOnGirl(dogFoodDg); });
    dogFoodDg->Hide();
    HoldHim();
    Done(Step::DogFood, "dog_food_girl", StepType::Key_Step);
    // She tosses the food at his feet, her dog bounds after it and jumps up on him, and he goes
    // down under the dog, which licks his face.
    const Ref<Object> killer = Here().killer;
    co_await ThrowAt(dogBowl,
                     killer->Parent()->LocalToWorld() * (killer->LocalPosition() + bowlAtFeet));
    dogIdle->Hide();
    dogLick->Show();
    dogLickFigure->SetAnimation("run", true);
    sounds.Play(dogBarkSound);
    co_await JumpLocal(dogLick, killer->LocalPosition() + dogOnHim, dogJumpHeight, 1, 0.6f)
        .SetEase(Ease::Linear);
    dogLickFigure->SetAnimation("happy", true);
    sounds.Play(dogLickSound);
    co_await Escape("laugh", 2);
  }

  FIELD(Ref<Object>, containerFloor);
  FIELD(Ref<Object>, flushSwirl);  // the water whirling round her toilet as it takes her
  FIELD(float, floorHeight, 1330);
  FIELD(std::vector<Level060_Floor>, floors);
  FIELD(Ref<Object>, girlDrop);
  FIELD(float, dropFromY);
  FIELD(float, dropToY);
  FIELD(float, chaseDistance);
  FIELD(float, slideDistance);
  FIELD(float, reelDistance);
  FIELD(float, reelToX);  // as near her stall as he may go down, lying clear of her door
  FIELD(float, fleeToX);
  FIELD(Ref<Object>, stinkOnHim);
  FIELD(Vec2, handAt);  // her throwing hand, over the stall door
  FIELD(float, throwHeight, 160);
  FIELD(Vec2, bowlAtFeet);
  FIELD(float, dogJumpHeight, 140);
  FIELD(Vec2, lyingHead);  // where his head is, from his feet, once he has gone down
  FIELD(Ref<Area>, peelArea);
  FIELD(Ref<LevelDialog>, comingDialog);
  FIELD(Ref<LevelDialog>, babyDialog);
  FIELD(Ref<Object>, dogBowl);
  FIELD(Ref<SkeletalUIAnimationController>, dogLickFigure);
  FIELD(Vec2, dogOnHim);
  FIELD(Refs<SkeletalUIAnimationController>, steppedFigures);
  FIELD(Refs<DraggableObject>, pickUps);

  FIELD(Ref<Object>, manRecIntro);
  FIELD(Ref<SkeletalUIAnimationController>, manRecIntroFigure);
  FIELD(Ref<Object>, girlToiletIntro);
  FIELD(Ref<Object>, manToiletIntro);
  FIELD(float, introStallX);
  FIELD(Ref<Object>, warning);

  FIELD(Ref<Area>, girlArea);
  FIELD(Ref<Area>, babeArea);
  FIELD(Ref<DraggableObject>, bananaDg);
  FIELD(Ref<DraggableObject>, milkDg);
  FIELD(Ref<DraggableObject>, shitDg);
  FIELD(Ref<DraggableObject>, maskDg);
  FIELD(Ref<DraggableObject>, eggDg1);
  FIELD(Ref<DraggableObject>, eggDg2);
  FIELD(Ref<DraggableObject>, dogFoodDg);
  FIELD(Ref<SlidingCover>, curtainCover);
  FIELD(Ref<SlidingCover>, bananaCover);
  FIELD(Ref<SlidingCover>, pocketCover);

  FIELD(Ref<Object>, curtain);
  FIELD(Ref<Object>, curtainClose);
  FIELD(Ref<Object>, banana);
  FIELD(Ref<Object>, peelOnFloor);
  FIELD(Ref<SkeletalUIAnimationController>, baby);
  FIELD(Ref<Object>, babyDrinking);
  FIELD(Ref<Object>, dirtyWater);
  FIELD(Ref<Object>, girlHoldsDropping);
  FIELD(Ref<Object>, girlMask);
  FIELD(Ref<Object>, eggToilet1);
  FIELD(Ref<Object>, eggToilet2);
  FIELD(Ref<Object>, eggSplat);
  FIELD(Ref<Object>, eggSplat1);
  FIELD(Ref<Object>, eggSplat2);
  FIELD(Ref<Object>, dogIdle);
  FIELD(Ref<Object>, dogLick);

  FIELD(Ref<Object>, winScene);
  FIELD(Ref<Object>, winGirl);
  FIELD(Ref<Object>, winKiller);
  FIELD(Ref<Object>, winPolice);
  FIELD(Ref<Object>, fight);
  FIELD(Ref<Object>, killerTie);
  FIELD(float, winGirlX);
  FIELD(float, winKillerX);
  FIELD(Ref<Object>, loseScene);
  FIELD(Refs<Image>, scratchImgs);
  FIELD(Refs<Object>, handPrints);

  FIELD(Sound, curtainSound);
  FIELD(Sound, yesGirlSound);
  FIELD(Sound, screamGirlSound);
  FIELD(Sound, screamKillerSound);
  FIELD(Sound, ohNoKillerSound);
  FIELD(Sound, combatSound);
  FIELD(Sound, peelBananaSound);
  FIELD(Sound, pickItemSound);
  FIELD(Sound, fartWaterSound);
  FIELD(Sound, drinkSound);
  FIELD(Sound, toiletFlushSound);
  FIELD(Sound, fallingSound);
  FIELD(Sound, upToiletSound);
  FIELD(Sound, creepyIntroSound);
  FIELD(Sound, dogLickSound);
  FIELD(Sound, dogBarkSound);
  FIELD(Sound, knockSound);
  FIELD(Sound, shriekSound);
  FIELD(Sound, slipSound);
  FIELD(Sound, splatSound);
  FIELD(Sound, pocketSound);
  FIELD(Sound, soundSlash);
  FIELD(Sound, handcuffsSound);

  ToDoList<Step> steps{{Step::Peel, "lv60_hint_peel"}, {Step::Banana, "lv60_hint_banana"},
                       {Step::Milk, "lv60_hint_milk"}, {Step::Dropping, "lv60_hint_dropping"},
                       {Step::Mask, "lv60_hint_mask"}, {Step::Pocket, "lv60_hint_pocket"},
                       {Step::Eggs, "lv60_hint_eggs"}, {Step::DogFood, "lv60_hint_dog_food"}};
  LevelSounds sounds;
  RoutineHandle introRoutine;
  RoutineHandle floorChange;
  RoutineHandle chase;
  RoutineHandle lines;
  RoutineHandle runOff;
  int current = -1;  // the floor she is on, from the top; none during the opening
  bool canInteract = true;
  bool winGame = false;
  int eggsThrown = 0;
  Ref<Object> headThing;  // what the trick left on his head while he lies there
  Vec2 headWhenUp;
};

// Out at the bottom of the building she runs into the street, he comes out after her, and a
// police officer is there to stop him.
Routine Level060::ShowWinEffect() {
  co_await NextFrame();
  HideFloorThings();
  // The street is all ending: the task's line would only sit over the sky and the house.
  GameplayManager::Instance()->ObjectiveLocalizeText()->Hide();
  winScene->SetAlpha(0);
  winScene->Show();
  co_await Fade(winScene, 1, 0.5f);
  sounds.Play(screamGirlSound);
  co_await MoveLocalX(winGirl, winGirlX, 0.9f).SetEase(Ease::InOutSine);
  winGirl->GetInChildren<SkeletalUIAnimationController>()->SetAnimation("worried", true);
  winKiller->Show();
  sounds.Play(screamKillerSound);
  co_await MoveLocalX(winKiller, winKillerX, 0.6f).SetEase(Ease::InOutSine);
  winPolice->Show();
  sounds.Play(ohNoKillerSound);
  co_await Seconds(0.4f);
  winKiller->Hide();
  winPolice->Hide();
  fight->Show();
  sounds.Play(combatSound);
  co_await Seconds(1.4f);
  fight->Hide();
  killerTie->Show();
  sounds.Play(handcuffsSound);
  winGirl->GetInChildren<SkeletalUIAnimationController>()->SetAnimation("cheer", true);
  co_await Seconds(0.5f);
  sounds.Play(yesGirlSound);
  sounds.Play(dogLickSound);
  co_await Seconds(kPunchLineSeconds);
}

// He has got to her: his masked face, and claw marks across it.
Routine Level060::ShowLoseEffect() {
  co_await Seconds(1);
  HideFloorThings();
  sounds.Play(creepyIntroSound);
  loseScene->SetAlpha(0);
  co_await ScratchThePicture(*this, loseScene, scratchImgs, handPrints, soundSlash);
  co_await Seconds(1.5f);
}

REGISTER_COMPONENT(Level060);

}  // namespace quandrel::level060
