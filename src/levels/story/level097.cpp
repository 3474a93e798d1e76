// A guard with a red head watches three posts, each under two laser beams. In each of three
// rooms the girl takes a post, strikes a pose and hides under what the room offers; then the
// guard tests the posts. Hidden well, she walks on to the next room; seen, the beams fire.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/particles/particle_effect.h"
#include "levels/kit/drop_tests.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "levels/kit/number_meter.h"

namespace quandrel::level097 {

// The ordinals index rooms, girls, girlTouches and girlSkeletons, and UpdateState reaches the next
// room by adding one, so the values must stay consecutive from zero and in playing order.
enum class Room { Level01, Level02, Level03 };
// The first three ordinals double as positions in poseList: ChangePose casts an index from 0 to 2
// straight to a Pose. None stands until her first drop in a room, which turns it into
// LateralRecumbent.
enum class Pose { Sit, LateralRecumbent, stand, None };
// The ordinals index postAreas, snapPoints and effectExploses directly, and beams in pairs.
enum class Post { Pos1, Pos2, Pos3 };

// Serves as the number of posts too: ResetRoutinePos counts up to it and postWatchers is sized by
// it, so changing it changes both meanings at once.
constexpr int kRooms = 3;
constexpr float kFigureSteps = 10;
constexpr float kSneakSpeed = 420;  // units a second
constexpr float kSweep = 14;        // degrees each way
// Paler than the full alpha that Scan puts back at its end, so the testing sweep can be told from
// the beams that fire.
constexpr float kScanAlpha = 0.55f;

// The view points into a static array, so it stays valid after the return. The name is picked by
// ordinal, Room::Level02 giving "level02"; whoever reorders the enum must reorder the array with
// it.
std::string_view StepName(Room room) {
  static constexpr std::array<std::string_view, 3> names{"level01", "level02", "level03"};
  return names[static_cast<int>(room)];
}

std::string_view StepName(Pose pose) {
  static constexpr std::array<std::string_view, 4> names{"sit", "lateralrecumbent", "stand",
                                                         "none"};
  return names[static_cast<int>(pose)];
}

std::string_view StepName(Post post) {
  static constexpr std::array<std::string_view, 3> names{"pos1", "pos2", "pos3"};
  return names[static_cast<int>(post)];
}

// Several routines run side by side and meet in shared flags. Three post watchers wait for the
// girl to be dropped, an item watcher waits for the room's prop, and a tap on catchTouch calls
// ProcessLevel, which judges both and starts the pass or the loss animation. A pass ends in
// UpdateState, which moves levelState on and arms the watchers for the next room, or sets winGame
// after the third. WaitForWin and WaitForLose turn winGame, forceWin and loseGame into the level's
// result.
class Level097 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    canInteract = true;
    girlState = Pose::None;
    levelState = Room::Level01;
    for (int room = 0; room < kRooms; ++room) {
      // A post's watcher ends once it has handled a drop. Picking her up arms a fresh set; without
      // that she could not be put on the same post a second time.
      girls[room]->OnStartDrag.Add(this, [this] { ResetRoutinePos(); });
      girlSkeletons[room]->SetAnimation(poseList[static_cast<int>(Pose::stand)], true, {},
                                        [this](std::string_view event) { HandleEvent(event); });
    }
    // The basket is two objects: one that stands in the scene and one that is dragged, seen or
    // unseen by its alpha. Starting a drag swaps the first for the second and the return swaps
    // them back, so a single basket is seen at a time.
    bambooBasketDg->OnStartDrag.Add(this, [this] {
      bambooBasketDisplay->Hide();
      bambooBasketDg->SetAlpha(1);
    });
    bambooBasketDg->OnReturnToStartPos.Add(this, [this] {
      bambooBasketDisplay->Show();
      bambooBasketDg->SetAlpha(0);
    });
    catchTouch->onTap = [this] { ProcessLevel(); };
    // Started here although it concerns the third room. It takes that room's girl by index,
    // because Girl() still means the first room's at this point.
    StartRoutine(GrowlWhileHungry());
    StartRoutine(StepFigures(kFigureSteps, ScaleEach(steppedFigures, {})));
    ResetRoutinePos();
    roomCounter->ShowValue(1);
    itemWatcher = StartRoutine(WaitInteractWithStone());
  }

  Routine WaitForWin() override {
    co_await Until([this] { return winGame || forceWin; });
    canInteract = false;
    _win = true;
  }

  Routine WaitForLose() override {
    co_await Until([this] { return loseGame; });
    canInteract = false;
    _lose = true;
  }

  Routine ShowWinEffect() override { co_await Seconds(forceWin ? 0.5f : 1); }
  Routine ShowLoseEffect() override { co_await Seconds(1); }

  // A skip wins at once: a check under way neither walks her on nor fires at her after it.
  void ForceWin() override {
    Level::ForceWin();
    canInteract = false;
    forceWin = true;
    // With loseGame set the loss is already decided, and its routine is left to finish.
    if (!loseGame) testRoutine.Stop();
  }

  void ShowHint() override {
    if (winGame || loseGame || forceWin || tested) return;
    ShowHintText(HintKey());
  }

 private:
  void Play(const Sound& sound) { sounds.Play(sound); }
  void OnDeactivate() override { sounds.StopAll(); }

  // This and the three accessors below follow levelState at the moment of the call. A routine that
  // must keep to one girl across a wait takes its own copies first, as WaitInteractWithPost does.
  int RoomIndex() const { return static_cast<int>(levelState); }
  Ref<DraggableObject> Girl() const { return girls[RoomIndex()]; }
  Ref<TouchableObject> GirlTouch() const { return girlTouches[RoomIndex()]; }
  Ref<SkeletalUIAnimationController> GirlSkeleton() const { return girlSkeletons[RoomIndex()]; }

  // The key moves on with the room's flags: the first hint until she is placed right, the second
  // until the prop is used, then the one for the check. The third room turns this round, since the
  // mushroom has to be eaten before she can be put on the plant's post.
  std::string_view HintKey() const {
    switch (levelState) {
      case Room::Level01:
        if (useStone) return "lv97_can_check";
        return IsPlaced(Post::Pos1, Pose::LateralRecumbent) ? "lv97_level1_hint2"
                                                            : "lv97_level1_hint1";
      case Room::Level02:
        if (useBambooBasket) return "lv97_can_check";
        return IsPlaced(Post::Pos2, Pose::Sit) ? "lv97_level2_hint2" : "lv97_level2_hint1";
      default:
        if (useGirlPlantMushroom) return "lv97_can_check";
        return useMushroom ? "lv97_level3_hint2" : "lv97_level3_hint1";
    }
  }

  // The post alone proves nothing, because girlPostion rests at Pos1 before she has been placed at
  // all. The pose settles it: girlState is None until the first drop, so a test for a real pose
  // fails until then.
  bool IsPlaced(Post post, Pose pose) const { return girlPostion == post && girlState == pose; }

  bool DroppedHere(Ref<DraggableObject> item, Ref<Area> area) const {
    return canInteract && DroppedOn(item, area);
  }

  void HandleEvent(std::string_view event) {
    if (event == groundEvent) Play(walkSfx);
  }

  // The girl on the posts

  void ResetRoutinePos() {
    // The old set goes first, or two watchers on one post would both answer the same drop.
    for (RoutineHandle& watcher : postWatchers) watcher.Stop();
    for (int post = 0; post < kRooms; ++post) {
      postWatchers[post] = StartRoutine(WaitInteractWithPost(static_cast<Post>(post)));
    }
  }

  Routine WaitInteractWithPost(Post post) {
    const int index = static_cast<int>(post);
    // Taken before the wait, so the watcher keeps to the girl of the room in which it was started.
    const Ref<DraggableObject> girl = Girl();
    const Ref<TouchableObject> touch = GirlTouch();
    const Ref<SkeletalUIAnimationController> skeleton = GirlSkeleton();
    co_await Until([=, this] { return DroppedHere(girl, postAreas[index]); });

    // The second post shows catchTouch before the plant has its turn, because EatenByPlant hides
    // it. Shown at the end, as for the other posts, it would offer a check of a girl who has just
    // been eaten.
    if (post == Post::Pos2) catchTouch->Show();
    // The first drop in a room lays her down: index 1 is played and indexPose moves on to 2, so
    // the first tap makes her stand. Later drops keep the pose she has.
    if (girlState == Pose::None) {
      indexPose = static_cast<int>(Pose::LateralRecumbent);
      girlState = Pose::LateralRecumbent;
      skeleton->SetAnimation(poseList[indexPose], true);
      indexPose = NextPose(indexPose);
    }
    // The jar depends on room, post and pose together. A drop in the second room that misses the
    // match calls SitInJar(false), which shows her figure and lets her be dragged.
    if (post == Post::Pos3 && levelState == Room::Level02 && girlState == Pose::Sit) {
      SitInJar(true);
    } else if (levelState == Room::Level02) {
      SitInJar(false);
    }
    if (post == Post::Pos2 && levelState == Room::Level03) {
      // The same post either hides her or costs the level, and useMushroom alone decides which.
      // Her pose plays no part.
      if (useMushroom) {
        HideInPlant(girl, touch, skeleton);
        plantGirl->Show();
        useGirlPlantMushroom = true;
      } else {
        StartRoutine(EatenByPlant(girl, touch, skeleton));
      }
    }

    // She stays where she is put, and back at her own depth among the props.
    girl->StopAllRoutines();
    // Read after SitInJar has run, so that switching her off and on again ends in the state the
    // jar left: a girl sitting in it stays undraggable.
    const bool movable = girl->Interactable();
    girl->SetInteractable(false);
    girl->SetInteractable(movable);
    girl->SetPosition(snapPoints[index]->Position());
    // Hooked up at the drop, so a tap on a girl who has not yet been placed does not change her
    // pose.
    touch->onTap = [this] { ChangePose(); };
    girlPostion = post;
    if (post != Post::Pos2) catchTouch->Show();
    if (post != Post::Pos2 || !loseGame) Play(interactSfx);
  }

  // Dragging and tapping both go off with the figure, so she cannot be pulled out of the plant or
  // posed inside it.
  void HideInPlant(Ref<DraggableObject> girl, Ref<TouchableObject> touch,
                   Ref<SkeletalUIAnimationController> skeleton) {
    skeleton->Hide();
    girl->SetInteractable(false);
    touch->SetInteractable(false);
  }

  // A loss without the guard: loseGame is set at once, which ends the player's part through
  // WaitForLose, while the figure comes back a second later to fly away. useGirlPlant also shuts
  // out the mushroom and ends the growling.
  Routine EatenByPlant(Ref<DraggableObject> girl, Ref<TouchableObject> touch,
                       Ref<SkeletalUIAnimationController> skeleton) {
    venusFlytrapSkeleton->SetAnimation("idle2", false);
    venusFlytrapSkeleton->AddAnimation("idle");
    Play(plantEatSfx);
    HideInPlant(girl, touch, skeleton);
    useGirlPlant = true;
    loseGame = true;
    catchTouch->Hide();
    co_await Seconds(1);
    skeleton->Show();
    FlyAway(girl, skeleton);
  }

  // Her soul goes up and fades, as in a cartoon.
  void FlyAway(Ref<DraggableObject> girl, Ref<SkeletalUIAnimationController> skeleton) {
    skeleton->SetAnimation(dieAnim, true);
    // 2500 units in 5 seconds is 500 a second, and the fade takes 4, so she is gone from sight
    // after 2000 units, a second before the move ends.
    MoveLocalY(girl, girl->LocalPosition().y + 2500, 5).SetEase(Ease::Linear);
    Fade(girl, 0, 4);
  }

  // Wraps to the first pose after the last: with three poses, 2 gives (2 + 1) % 3 = 0. The list
  // must not be empty.
  int NextPose(int index) const { return (index + 1) % static_cast<int>(poseList.size()); }

  // indexPose names the pose to come, so it is applied first and moved on afterwards. The test of
  // tested also keeps a late tap from reaching SitInJar, which could make her draggable again
  // after LockGirl.
  void ChangePose() {
    if (!canInteract || tested) return;
    // An index past 2 would still play its animation but leave girlState as it was, so None cannot
    // be chosen by tapping.
    if (indexPose >= 0 && indexPose <= 2) girlState = static_cast<Pose>(indexPose);
    if (levelState == Room::Level02 && girlPostion == Post::Pos3) {
      SitInJar(girlState == Pose::Sit);
    }
    GirlSkeleton()->SetAnimation(poseList[indexPose], true);
    indexPose = NextPose(indexPose);
    Play(interactSfx);
  }

  // In the second room the jar on the third post takes her in when she sits.
  void SitInJar(bool inJar) {
    const Ref<SkeletalUIAnimationController> skeleton = GirlSkeleton();
    // girlInJar's own state serves as the memory of whether she was in already, so the remark
    // comes on entering and is not repeated by a second call.
    if (inJar && !girlInJar->IsActiveSelf()) Say(dialog, "lv97_remark_jar", 2);
    skeleton->SetActive(!inJar);
    girlInJar->SetActive(inJar);
    // In the jar she cannot be dragged. Her touch is left alone, so a tap that changes the pose is
    // the way out.
    Girl()->SetInteractable(!inJar);
  }

  // What each room offers to hide under

  Routine WaitInteractWithStone() {
    // Drop, post and pose must hold in the same moment. A stone dropped while she stands, or lies
    // elsewhere, leaves the routine waiting. Hiding her afterwards leaves girlPostion and
    // girlState untouched, and TestPasses still reads them.
    co_await Until([this] {
      return DroppedHere(stoneDg, postAreas[0]) && IsPlaced(Post::Pos1, Pose::LateralRecumbent);
    });
    LogFinishAction("rock_lv1", StepType::Normal_Step);
    Girl()->Hide();
    rockGirl->Show();
    stoneDg->Hide();
    useStone = true;
    Play(rockSfx);
  }

  Routine WaitInteractWithBambooBasket() {
    co_await Until([this] {
      return DroppedHere(bambooBasketDg, girlHideLevel2Area) && IsPlaced(Post::Pos2, Pose::Sit);
    });
    LogFinishAction("bamboobasket_lv2", StepType::Normal_Step);
    bambooBasketDg->Hide();
    bambooBasketDisplay->Hide();
    bambooBasketGirl->Show();
    useBambooBasket = true;
    Girl()->Hide();
    Play(interactSfx);
  }

  // useMushroom is set before the plant has finished eating, so a drop on the post hides her from
  // that moment on. The mushroom shrinks for 0.3 seconds, vanishes at 0.4, the burp follows at 0.8
  // and steady sleep at 1.4.
  Routine WaitInteractWithMushroom() {
    co_await Until([this] { return DroppedHere(mushroomDg, postAreas[1]) && !useGirlPlant; });
    LogFinishAction("mushroom_lv3", StepType::Normal_Step);
    useMushroom = true;
    mushroomDg->SetInteractable(false);
    venusFlytrapSkeleton->SetAnimation("idle2", false);
    Play(plantEatSfx);
    MoveLocal(mushroomDg, plantMouth, 0.3f).SetEase(Ease::InQuad);
    ScaleTo(mushroomDg, 0.2f, 0.3f);
    co_await Seconds(0.4f);
    mushroomDg->Hide();
    co_await Seconds(0.4f);
    Burp();
    co_await Seconds(0.6f);
    venusFlytrapSkeleton->SetAnimation("sleep", true);
    plantZzz->Show();
    Play(snoreSfx);
  }

  void Burp() {
    venusFlytrapSkeleton->SetAnimation("idle2", false);
    venusFlytrapSkeleton->AddAnimation("sleep");
    burpPuff->Play();
    Play(burpSfx);
  }

  // Brought near while it is hungry, the plant snaps and growls, and she thinks twice.
  Routine GrowlWhileHungry() {
    const Ref<DraggableObject> girl = girls[static_cast<int>(Room::Level03)];
    while (!useMushroom) {
      // useMushroom is part of the condition so that feeding the plant wakes this routine and lets
      // it end, even if she is not brought near again.
      co_await Until([=, this] { return useMushroom || HeldOver(girl, plantNearArea); });
      if (useMushroom || useGirlPlant) co_return;
      venusFlytrapSkeleton->SetAnimation("idle2", false);
      venusFlytrapSkeleton->AddAnimation("idle");
      Play(growlSfx);
      Say(plantDialog, "lv97_remark_plant", 2.5f);
      // Waits for the drag to end, or the growl would start again at once while she is still held
      // over the area.
      co_await Until([=] { return !girl->IsDragging(); });
    }
  }

  // The guard's test

  bool TestPasses() const {
    // The first two rooms ask for post, pose and prop. The third leaves the pose out, because
    // inside the plant it cannot be seen.
    switch (levelState) {
      case Room::Level01: return IsPlaced(Post::Pos1, Pose::LateralRecumbent) && useStone;
      case Room::Level02: return IsPlaced(Post::Pos2, Pose::Sit) && useBambooBasket;
      default: return girlPostion == Post::Pos2 && useMushroom;
    }
  }

  // One check a room: tested blocks another until UpdateState clears it for the next room. On a
  // pass canInteract stays on, so tested is what holds off poses and hints during the animation.
  void ProcessLevel() {
    if (!canInteract || tested) return;
    tested = true;
    catchTouch->Hide();
    LockGirl();
    if (TestPasses()) {
      testRoutine = StartRoutine(PassLevelAnim());
      return;
    }
    // A failed test ends the player's part: nothing may be tested again while the beams fire.
    canInteract = false;
    const int post = static_cast<int>(girlPostion);
    // Runs beside the loss animation, and the two keep time: the jar lets her go after 2 + 1 = 3
    // seconds, just when the scan (1.25), the aiming (1.5) and the beams (0.25) are done.
    if (levelState == Room::Level02 && girlPostion == Post::Pos3 && girlState == Pose::Sit) {
      StartRoutine(AnimGirlSitInJar());
    }
    testRoutine = StartRoutine(LoseLevelAnim(post));
  }

  void LockGirl() {
    Girl()->SetInteractable(false);
    GirlTouch()->SetInteractable(false);
  }

  void AfterCheck() {
    switch (levelState) {
      case Room::Level01: rockGirl->Hide(); break;
      case Room::Level02:
        bambooBasketGirl->Hide();
        bambooBasketDisplay->Show();
        break;
      default: break;
    }
  }

  Routine PassLevelAnim() {
    const std::string step = fmt::format("pass_{}", StepName(levelState));
    LogFinishAction(step, StepType::Key_Step);
    // Her walk out must not be taken for a drop on the posts she passes.
    for (RoutineHandle& watcher : postWatchers) watcher.Stop();
    // Cleared here so that her first drop in the next room starts from lying down again.
    // TestPasses has already been answered by now.
    girlState = Pose::None;
    redHeadSkeleton->SetAnimation("idle2", true);
    co_await Scan();
    Play(lazePass2);
    passedMark->Show();
    PunchScale(passedMark, Vec2(0.25f, 0.25f), 0.4f);
    co_await Seconds(2);
    passedMark->Hide();
    co_await Seconds(1);
    redHeadSkeleton->SetAnimation("idle", true);
    co_await Seconds(0.5f);
    // In the third room she is still inside the plant, so she has to be brought out before the
    // walk that the three rooms share.
    if (levelState == Room::Level03) co_await BurpedOutBehindHisBack();
    AfterCheck();
    const Ref<DraggableObject> girl = Girl();
    const Ref<SkeletalUIAnimationController> skeleton = GirlSkeleton();
    // Both are shown because the hiding places differ: stone and basket hide the girl object, the
    // plant hides its skeleton.
    girl->Show();
    skeleton->Show();
    skeleton->SetAnimation(moveAnim, true, {},
                           [this](std::string_view event) { HandleEvent(event); });
    co_await SneakOutOfTheDoor(girl);
    if (levelState == Room::Level03) {
      UpdateState();
      co_return;
    }
    fadeCanvas->Show();
    fadeCanvas->SetAlpha(0);
    Fade(fadeCanvas, 1, 0.4f).SetEase(Ease::Linear);
    co_await Seconds(0.5f);
    // The rooms are swapped at 0.5 seconds, after the 0.4 second fade has covered the screen, so
    // the change itself is not seen.
    UpdateState();
    Fade(fadeCanvas, 0, 1).SetEase(Ease::Linear);
    co_await Seconds(1);
    fadeCanvas->Hide();
  }

  // She sneaks along the floor to the door and out through it.
  Routine SneakOutOfTheDoor(Ref<DraggableObject> girl) {
    // A walk of 630 units takes 630 / 420 = 1.5 seconds. Walks under 252 units are stretched to
    // 0.6 seconds and those over 840 squeezed into 2, so a long one goes faster than kSneakSpeed.
    const float seconds =
        std::clamp(Distance(girl->LocalPosition(), door) / kSneakSpeed, 0.6f, 2.0f);
    MoveLocal(girl, door, seconds).SetEase(Ease::Linear);
    co_await Seconds(seconds);
    Fade(girl, 0, 0.4f);
    co_await Seconds(0.5f);
  }

  // The guard gives up; as he turns away, the sleeping plant burps her out and she waves goodbye.
  Routine BurpedOutBehindHisBack() {
    redHeadSkeleton->SetAnimation("shrug", false);
    Say(guardDialog, "lv97_nobody_here", 1.6f);
    co_await Seconds(1.6f);
    Burp();
    plantGirl->Hide();
    Girl()->Show();
    GirlSkeleton()->Show();
    GirlSkeleton()->SetAnimation(waveAnim, true);
    MoveLocalY(Girl(), Girl()->LocalPosition().y + 60, 0.2f).SetEase(Ease::OutQuad);
    co_await Seconds(1.2f);
  }

  Routine LoseLevelAnim(int post) {
    // Gives, for a girl sitting on the third post of the second room, "lose_level02 girl_sit
    // postion_pos3".
    const std::string step = fmt::format("lose_{} girl_{} postion_{}", StepName(levelState),
                                         StepName(girlState), StepName(girlPostion));
    LogFinishAction(step, StepType::Wrong_Step);
    redHeadSkeleton->SetAnimation("idle2", true);
    co_await Scan();
    aim->SetLocalPosition(aimStart);
    aim->Show();
    MoveLocal(aim, WhereSheIs(), 0.8f).SetEase(Ease::OutQuad);
    Play(lazeLose1Sfx);
    co_await Seconds(1.5f);
    aim->Hide();
    redHeadSkeleton->SetAnimation("laze", true);
    // Two beams a post: post 1 takes beams 2 and 3. Scan has left them at no fill and full alpha,
    // so they shoot out from nothing.
    const Ref<Image> first = beams[post * 2];
    const Ref<Image> second = beams[post * 2 + 1];
    TweenField(first, &Image::fillAmount, 1, 0.25f).SetEase(Ease::Linear);
    TweenField(second, &Image::fillAmount, 1, 0.25f).SetEase(Ease::Linear);
    Play(lazeLose2Sfx);
    co_await Seconds(0.25f);
    if (useGirlPlant) {
      venusFlytrapSkeleton->SetAnimation("die2", false);
      venusFlytrapSkeleton->AddAnimation("die");
    }
    first->Hide();
    second->Hide();
    redHeadSkeleton->SetAnimation("idle2", true);
    const Ref<DraggableObject> girl = Girl();
    // She is shown and the hiding places are cleared whichever room this is, so that one figure of
    // her is seen flying away.
    girl->Show();
    GirlSkeleton()->Show();
    girlInJar->Hide();
    rockGirl->Hide();
    bambooBasketGirl->Hide();
    FlyAway(girl, GirlSkeleton());
    effectExploses[post]->Play();
    co_await Seconds(1);
    // Set last, so a skip during the animation still finds loseGame unset and can stop it.
    loseGame = true;
  }

  // All the beams come on and sweep the posts once, then go out.
  Routine Scan() {
    Play(scanSfx);
    for (const Ref<Image>& beam : beams) {
      beam->SetAlpha(kScanAlpha);
      TweenField(beam, &Image::fillAmount, 1, 0.2f).SetEase(Ease::Linear);
    }
    // Out to 14 degrees, across to -14 and back to rest, 0.35 seconds a leg. With the closing wait
    // the scan lasts 3 * 0.35 + 0.2 = 1.25 seconds.
    for (const float degrees : {kSweep, -kSweep, 0.0f}) {
      for (const Ref<Image>& beam : beams)
        RotateLocal(beam, degrees, 0.35f).SetEase(Ease::InOutQuad);
      co_await Seconds(0.35f);
    }
    for (const Ref<Image>& beam : beams) TweenField(beam, &Image::fillAmount, 0, 0.15f);
    co_await Seconds(0.2f);
    // Full alpha returns after the beams have drawn in (0.15 of the 0.2 seconds), so the jump in
    // brightness is not seen.
    for (const Ref<Image>& beam : beams) beam->SetAlpha(1);
  }

  // The middle of her body as she lies, sits or stands on her post.
  Vec2 WhereSheIs() const {
    // Local positions: aim is moved with the result, so it and the snap points must share one
    // coordinate space. Sitting on a post at (100, 50) gives (100, -30).
    const Vec2 post = snapPoints[static_cast<int>(girlPostion)]->LocalPosition();
    switch (girlState) {
      case Pose::LateralRecumbent: return post + Vec2(0, -130);
      case Pose::Sit: return post + Vec2(0, -80);
      default: return post + Vec2(0, -20);
    }
  }

  // She is not safe in the jar: it hops under the beams and gives her up.
  Routine AnimGirlSitInJar() {
    const float y = jar->LocalPosition().y;
    MoveLocalY(jar, y - 50, 0.1f).SetEase(Ease::Linear);
    co_await Seconds(2);
    MoveLocalY(jar, y, 0.1f).SetEase(Ease::Linear);
    co_await Seconds(1);
    girlInJar->Hide();
  }

  void UpdateState() {
    for (RoutineHandle& watcher : postWatchers) watcher.Stop();
    itemWatcher.Stop();
    if (levelState == Room::Level03) {
      winGame = true;
      GirlSkeleton()->Hide();
      return;
    }
    // Hiding comes before levelState moves on, because RoomIndex() and Girl() still mean the old
    // room here and the new one two lines below.
    rooms[RoomIndex()]->Hide();
    Girl()->Hide();
    levelState = static_cast<Room>(RoomIndex() + 1);
    rooms[RoomIndex()]->Show();
    roomCounter->ShowValue(RoomIndex() + 1);
    Girl()->Show();
    girlPostion = Post::Pos1;
    tested = false;
    // After the change of levelState, since the watchers pick up the current room's girl as they
    // start.
    ResetRoutinePos();
    itemWatcher = StartRoutine(levelState == Room::Level02 ? WaitInteractWithBambooBasket()
                                                           : WaitInteractWithMushroom());
  }

  // The posts, their snap points and beams (two a post, left to right)
  FIELD(Refs<Area>, postAreas);
  FIELD(Refs<Object>, snapPoints);
  // Needs six entries, the pair for post p at 2p and 2p + 1.
  FIELD(Refs<Image>, beams);
  FIELD(Ref<Area>, girlHideLevel2Area);
  FIELD(Ref<Area>, plantNearArea);

  // The rooms and the girl in each
  FIELD(Refs<Object>, rooms);
  FIELD(Refs<DraggableObject>, girls);
  FIELD(Refs<TouchableObject>, girlTouches);
  FIELD(Refs<SkeletalUIAnimationController>, girlSkeletons);
  // Ordered as Pose is: sitting, lying, standing. Initialize reads the third entry, so it needs at
  // least three.
  FIELD(std::vector<std::string>, poseList);
  FIELD(std::string, moveAnim, "move");
  FIELD(std::string, dieAnim, "die");
  FIELD(std::string, waveAnim, "wave");
  FIELD(std::string, groundEvent, "grounded");

  FIELD(Ref<SkeletalUIAnimationController>, redHeadSkeleton);
  FIELD(Ref<SkeletalUIAnimationController>, venusFlytrapSkeleton);
  FIELD(Refs<SkeletalUIAnimationController>, steppedFigures);

  FIELD(Ref<DraggableObject>, stoneDg);
  FIELD(Ref<DraggableObject>, bambooBasketDg);
  FIELD(Ref<Object>, bambooBasketDisplay);
  FIELD(Ref<DraggableObject>, mushroomDg);
  FIELD(Ref<TouchableObject>, catchTouch);
  FIELD(Ref<Object>, rockGirl);
  FIELD(Ref<Object>, bambooBasketGirl);
  FIELD(Ref<Object>, girlInJar);
  FIELD(Ref<Object>, jar);
  FIELD(Ref<Object>, fadeCanvas);
  FIELD(Ref<LevelDialog>, dialog);
  FIELD(Ref<LevelDialog>, guardDialog);
  FIELD(Ref<LevelDialog>, plantDialog);
  FIELD(Ref<Object>, plantGirl);
  FIELD(Ref<Object>, plantZzz);
  FIELD(Ref<ParticleEffect>, burpPuff);
  FIELD(Vec2, plantMouth, Vec2(0, -400));

  FIELD(Ref<Object>, aim);
  FIELD(Vec2, aimStart, Vec2(0, 330));
  FIELD(Ref<Object>, passedMark);
  FIELD(Ref<NumberMeter>, roomCounter);
  FIELD(Vec2, door, Vec2(390, -40));  // where she came in
  FIELD(Refs<ParticleEffect>, effectExploses);

  FIELD(Sound, interactSfx);
  FIELD(Sound, rockSfx);
  FIELD(Sound, plantEatSfx);
  FIELD(Sound, growlSfx);
  FIELD(Sound, burpSfx);
  FIELD(Sound, snoreSfx);
  FIELD(Sound, walkSfx);
  FIELD(Sound, lazePass2);
  FIELD(Sound, lazeLose1Sfx);
  FIELD(Sound, scanSfx);
  FIELD(Sound, lazeLose2Sfx);

  Room levelState = Room::Level01;
  Pose girlState = Pose::None;
  Post girlPostion = Post::Pos1;
  // The pose the next tap will show, one step ahead of girlState once she has been placed.
  int indexPose = 0;
  bool useStone = false;
  bool useBambooBasket = false;
  bool useMushroom = false;
  bool useGirlPlantMushroom = false;
  // She was eaten by the hungry plant; useGirlPlantMushroom is the opposite case, hidden in the
  // sleeping one.
  bool useGirlPlant = false;
  bool canInteract = false;
  bool tested = false;  // the guard is testing this room
  bool winGame = false;
  bool loseGame = false;
  bool forceWin = false;
  std::array<RoutineHandle, kRooms> postWatchers;
  RoutineHandle itemWatcher;
  RoutineHandle testRoutine;
  LevelSounds sounds;
};

REGISTER_COMPONENT(Level097);

}  // namespace quandrel::level097
