// A queue for the ladies' room, and she is last in it. Each thing brought to the queue sends the
// woman at its front away in her own way: the rest shuffle up, and when nobody is left she goes in.
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"

namespace quandrel::level059 {

constexpr float kFigureSteps = 10;  // a second, as a cartoon's figures move

class Level059 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    Watch(WaitForBird(), WaitForBone(), WaitForMoney(), WaitForCrayon(), WaitForTrash(),
          WaitForSun(), WaitForPoster(), WaitForUFO(), WaitForWater());
    // The queue, the girl, the dog, the pigeon and the baby move on a few frames a second, so
    // that a still street is not drawn every frame.
    StartRoutine(StepFigures(kFigureSteps, ScaleEach(steppedFigures)));
  }

  // A skip wins without the walk into the toilet.
  void ForceWin() override { _forceWin = true; }

  Routine WaitForWin() override {
    co_await Until([this] { return _forceWin || _win; });
  }

  Routine ShowWinEffect() override {
    if (!_win) co_return;
    door->Hide();
    girlAnimator->SetAnimation(girlWalk);
    co_await Move(girlAnimator, toiletTarget->Position(), 1);
    girlAnimator->SetAnimation(girlIdle);
    door->Show();
    girlAnimator->Hide();
    co_await Seconds(1);
    door->Hide();
    girlAnimator->Show();
    girlBag->Hide();
    girlLooks->AddSkinSkeletonAnimation({girlRelieved});
    girlAnimator->SetAnimation(girlHappy);
    sounds.Play(girlLaugh);
    co_await Move(girlAnimator, girlFinalTarget->Position(), 0.5f);
    co_await Seconds(0.8f);
  }

  void ShowHint() override { ShowHintText(hintKeys.RandomHint(lastHintKey)); }

 private:
  void OnDeactivate() override { sounds.StopAll(); }

  static constexpr float kThrowSeconds = 0.3f;

  struct ItemStep {
    const char* step;
    const char* hint;
    float sceneSeconds;
    const Sound& sound;
    const char* leave;  // how she goes: the animation, and where to
    Vec2 to;
  };

  // Waits for the item over its place, then plays its scene and moves the queue up.
  // A thing that someone in the scene catches (`caughtAt`) flies there from the hand first.
  Routine SendAway(Ref<DraggableObject> item, Ref<Area> area, Ref<Object> scene, ItemStep how,
                   Ref<SkeletalUIAnimationController> alsoGone = {}, Ref<Object> caughtAt = {}) {
    co_await Until([=, this] { return !playingEffect && !hasResult && HeldOver(item, area); });
    const Ref<SkeletalUIAnimationController> front = PeekWoman();
    if (!front) co_return;
    playingEffect = true;
    LogFinishAction(how.step, StepType::Key_Step);
    TryRemoveHint(how.hint);
    item->OnEndDrag();
    if (caughtAt) {
      item->SetInteractable(false);
      Move(item, caughtAt->Position(), kThrowSeconds).OnComplete([item] { item->Hide(); });
    } else {
      item->Hide();
    }
    if (alsoGone) alsoGone->Hide();
    scene->Show();
    sounds.Play(how.sound);
    co_await Leave(front, how);
    front->Hide();
    WomenMoveUp();
    const bool releaseAtOnce = std::string_view(how.step) == "trash";
    if (releaseAtOnce) playingEffect = false;
    if (std::string_view(how.step) == "crayon") {
      womanSignIcon->Show();
      womanSignIcon->SetAlpha(1);
      manSignIcon->Hide();
    }
    co_await Seconds(0.6f);
    playingEffect = false;
  }

  // She reacts to what the scene shows her, then goes; the scene lasts as long as that.
  Routine Leave(Ref<SkeletalUIAnimationController> woman, const ItemStep& how) {
    const float react = how.sceneSeconds * 0.25f;
    woman->SetAnimation("startle", false);
    co_await Seconds(react);
    woman->SetAnimation(how.leave);
    co_await MoveLocal(woman, how.to, how.sceneSeconds - react).SetEase(Ease::InQuad);
  }

  // The front woman, or none when all have gone.
  Ref<SkeletalUIAnimationController> PeekWoman() const {
    return womenMoved < std::ssize(women) ? women[womenMoved]
                                          : Ref<SkeletalUIAnimationController>{};
  }

  void WomenMoveUp() {
    ++womenMoved;
    if (womenMoved >= std::ssize(women)) {
      hasResult = _win = true;
      return;
    }
    girlAnimator->SetAnimation(girlWalk);
    Move(girlAnimator, women.back()->Position(), 0.5f).OnComplete([this] {
      girlAnimator->SetAnimation(girlIdle);
    });
    Vec2 place = firstPosition->Position();
    for (int i = womenMoved; i < std::ssize(women); ++i) {
      const Ref<SkeletalUIAnimationController> woman = women[i];
      const Vec2 was = woman->Position();
      woman->SetAnimation(womanWalk);
      Move(woman, place, 0.5f).OnComplete([this, woman] { woman->SetAnimation(womanIdle); });
      place = was;
    }
  }

  void TryRemoveHint(const std::string& key) {
    if (hintKeys.Contains(key)) hintKeys.TickOff(key);
  }

  // A bag or a can gives up what it holds to a double tap or a swipe.
  Routine Free(Ref<TouchableObject> opener, Ref<Object> opened, Ref<DraggableObject> item,
               const char* step, const Sound& sound) {
    co_await Until([=, this] { return !hasResult && DoubleTappedOrSwiped(opener); });
    LogFinishAction(step, StepType::Normal_Step);
    sounds.Play(sound);
    opener->Hide();
    opened->Show();
    item->Show();
  }

  Routine WaitForBird() {
    co_await SendAway(bird, womenArea, birdAnimation,
                      {"bird", "lv59_hint_bird", 1.5f, birdSound, "flee", {760, -390}});
  }

  Routine WaitForBone() {
    co_await Until([this] { return !hasResult && bone->IsDragging(); });
    boneRenderer->Show();
    dogAnimator->SetAnimation(dogSleepWithoutBone);
    sounds.Play(interactSound);
    LogFinishAction("take_bone_from_dog", StepType::Normal_Step);
    co_await SendAway(bone, womenArea, boneAnimation,
                      {"bone", "lv59_hint_bone", 1.5f, boneSound, "flee", {780, -390}}, dogAnimator,
                      boneCaught);
  }

  Routine WaitForMoney() {
    co_await Free(girlBagLid, girlBagLidOpen, money, "open_girl_bag", interactSound);
    co_await SendAway(money, womenArea, moneyAnimation,
                      {"money", "lv59_hint_money", 1.2f, moneySound, "run", {760, -390}});
  }

  Routine WaitForCrayon() {
    co_await Free(babyBagLid, babyBagLidOpen, crayon, "open_baby_bag", interactSound);
    co_await SendAway(crayon, doorArea, crayonAnimation,
                      {"crayon", "lv59_hint_crayon", 1.5f, crayonSound, "walk", {760, -390}});
  }

  Routine WaitForTrash() {
    co_await Free(trashCan, trashCanFell, trash, "trash_can_fell_over", impactSound);
    co_await SendAway(trash, womenArea, trashAnimation,
                      {"trash", "lv59_hint_trash", 3.2f, trashSound, "walk", {760, -390}});
  }

  Routine WaitForSun() {
    co_await SendAway(sun, womenArea, sunAnimation,
                      {"sun", "lv59_hint_sun", 3.2f, sunSound, "walk", {760, -390}});
  }

  Routine WaitForPoster() {
    co_await SendAway(poster, womenArea, posterAnimation,
                      {"poster", "lv59_hint_poster", 1.2f, posterSound, "run", {760, -390}});
  }

  Routine WaitForUFO() {
    co_await SendAway(ufo, womenArea, ufoAnimation,
                      {"ufo", "lv59_hint_ufo", 2.5f, ufoSound, "fall", {-220, 380}});
  }

  Routine WaitForWater() {
    co_await SendAway(waterPipe, womenArea, waterPipeAnimation,
                      {"water", "lv59_hint_water", 1, waterSound, "run", {760, -390}});
  }

  FIELD(Refs<SkeletalUIAnimationController>, women);  // the front first
  FIELD(Refs<SkeletalUIAnimationController>, steppedFigures);
  FIELD(Ref<SkeletalUIAnimationController>, girlAnimator);
  FIELD(Ref<SkeletalUIAnimationController>, dogAnimator);
  FIELD(std::string, womanIdle, "idle");
  FIELD(std::string, womanWalk, "walk");
  FIELD(std::string, girlIdle, "impatient");
  FIELD(std::string, girlWalk, "walk");
  FIELD(std::string, girlHappy, "laugh");
  FIELD(Ref<MixAndMatchGraphic>, girlLooks);
  FIELD(std::string, girlRelieved, "face-laughing");  // once the stall has been hers
  FIELD(std::string, dogSleepWithoutBone, "sleep");

  FIELD(Ref<Area>, womenArea);
  FIELD(Ref<Area>, doorArea);

  FIELD(Ref<DraggableObject>, bird);
  FIELD(Ref<DraggableObject>, bone);
  FIELD(Ref<DraggableObject>, money);
  FIELD(Ref<DraggableObject>, crayon);
  FIELD(Ref<DraggableObject>, trash);
  FIELD(Ref<DraggableObject>, sun);
  FIELD(Ref<DraggableObject>, poster);
  FIELD(Ref<DraggableObject>, ufo);
  FIELD(Ref<DraggableObject>, waterPipe);
  FIELD(Ref<TouchableObject>, girlBagLid);
  FIELD(Ref<TouchableObject>, babyBagLid);
  FIELD(Ref<TouchableObject>, trashCan);

  FIELD(Ref<Object>, birdAnimation);
  FIELD(Ref<Object>, boneAnimation);
  FIELD(Ref<Object>, moneyAnimation);
  FIELD(Ref<Object>, crayonAnimation);
  FIELD(Ref<Object>, trashAnimation);
  FIELD(Ref<Object>, sunAnimation);
  FIELD(Ref<Object>, posterAnimation);
  FIELD(Ref<Object>, ufoAnimation);
  FIELD(Ref<Object>, waterPipeAnimation);

  FIELD(Ref<Object>, boneRenderer);  // the bone left in the sleeping dog's place
  FIELD(Ref<Object>, boneCaught);    // where the woken dog snaps it up, as its scene has it
  FIELD(Ref<Object>, girlBagLidOpen);
  FIELD(Ref<Object>, babyBagLidOpen);
  FIELD(Ref<Object>, trashCanFell);
  FIELD(Ref<Object>, door);
  FIELD(Ref<Object>, girlBag);
  FIELD(Ref<Object>, firstPosition);
  FIELD(Ref<Object>, toiletTarget);
  FIELD(Ref<Object>, girlFinalTarget);
  FIELD(Ref<Object>, womanSignIcon);
  FIELD(Ref<Object>, manSignIcon);

  FIELD(Sound, interactSound);
  FIELD(Sound, impactSound);
  FIELD(Sound, girlLaugh);
  FIELD(Sound, birdSound);
  FIELD(Sound, boneSound);
  FIELD(Sound, moneySound);
  FIELD(Sound, crayonSound);
  FIELD(Sound, trashSound);
  FIELD(Sound, sunSound);
  FIELD(Sound, posterSound);
  FIELD(Sound, ufoSound);
  FIELD(Sound, waterSound);

  ToDoList<std::string> hintKeys{
      {"lv59_hint_bird", "lv59_hint_bird"},     {"lv59_hint_bone", "lv59_hint_bone"},
      {"lv59_hint_water", "lv59_hint_water"},   {"lv59_hint_sun", "lv59_hint_sun"},
      {"lv59_hint_trash", "lv59_hint_trash"},   {"lv59_hint_ufo", "lv59_hint_ufo"},
      {"lv59_hint_poster", "lv59_hint_poster"}, {"lv59_hint_crayon", "lv59_hint_crayon"},
      {"lv59_hint_money", "lv59_hint_money"},
  };
  const std::string lastHintKey = "lv59_hint_default";
  int womenMoved = 0;
  bool playingEffect = false;
  bool hasResult = false;
  LevelSounds sounds;
};

REGISTER_COMPONENT(Level059);

}  // namespace quandrel::level059
