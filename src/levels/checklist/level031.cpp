// A backyard barbecue for a woman who will only cheer up when fourteen things sizzle on her grill,
// the odder the better. Tools and openers turn up the hidden ones; a stinking toadstool or a bucket
// of water on the fire spoils the party.
#include "engine/particles/particle_effect.h"
#include "engine/tween/clip.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/trap_warning.h"
#include "shell/localization/localize_text.h"

namespace quandrel::level031 {

constexpr float kFigureSteps = 10;  // a second: the host moves on the beat of the fire and smoke

struct Level031_Object {
  FIELD(Ref<DraggableObject>, draggableObject);
  OPTIONAL_FIELD(Refs<Object>, beforeObjs);  // hidden once it is on the grill
  FIELD(Refs<Object>, afterObjs);            // shown then
  FIELD(std::string, hintKey);
  FIELD(std::string, logAction);
};

// Her curls, a snip shorter once the scissors have been at them.
class Level031_Haircut : public Component {
  OPERATION(Trim) { figure->AddSkinSkeletonAnimation(trimmed); }

  FIELD(Ref<MixAndMatchGraphic>, figure);
  FIELD(SkinNames, trimmed);
};

class Level031 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    StartRoutine(StepFigures(kFigureSteps, ScaleEach({girl})));
    targetCount = std::ssize(hintKeys);
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey, foundTargetCount, targetCount);
    for (const Level031_Object& food : objs) Watch(WaitForFood(food));
    Watch(UseTool(scissors, girlArea, scissorsAnimation, "cut_hair"),
          UseTool(shovel, moundArea, shovelAnimation, "shovel"), FillBucket(),
          WaitForBucketOnGrill(), WaterPepperTree(),
          Uncover(rock, rockSound, rockAnimation, "move_rock"), OpenCoolerBox(),
          Uncover(tree, treeSound, pineapple, "shake_tree"),
          UseTool(spiderWeb1, seaArea, spiderWebAnimation1, "spider_web_1"),
          UseTool(spiderWeb2, seaArea, spiderWebAnimation2, "spider_web_2"),
          WaitForPoisonMushroom(), WaitForPotato(), WarnOfWaterNearFire());
    WarnOnPickUp(this, poisonMushroom, dialog, "lv31_dialog_toadstool");
  }

  void ForceWin() override {
    Level::ForceWin();
    StopWatering();
  }

  Routine ShowWinEffect() override {
    if (_forceWin) co_return;
    Say(feastDialog, "lv31_dialog_feast", 3);
    co_await Seconds(1);
  }

  void ShowHint() override {
    std::vector<std::string> due = hintKeys;
    if (std::ranges::count(due, "lv31_hint_seaweed")) std::erase(due, "lv31_hint_noodles");
    ShowHintText(due.empty() ? lastHintKey : Random::Pick(due));
  }

  // The watering clip calls these as the water lands and as it sets the bucket down;
  // WaterPepperTree makes sure that both happen.
  OPERATION(GrowPepper) {
    if (!std::exchange(pepperGrown, true)) onPepperGrown.Raise();
  }
  OPERATION(BucketReturnAfterWateringPepper) {
    if (!playingEffect) return;
    GrowPepper();
    bucket->SetPosition(bucketPosition->Position());
    bucket->SetInteractable(true);
    bucketEmptyRender->Show();
    playingEffect = false;
  }

  // The clips call these on every stroke, and a sound for every other one is enough.
  OPERATION(PlayScissorsEffect) {
    if (EveryOther(scissorCount)) PlayEffect(hairCutEfx, 4, 5, scissorSound);
  }
  OPERATION(PlayGroundDustEffect) {
    if (!EveryOther(shovelCount)) return;
    PlayEffect(groundEfx, 10, 14, shovelSound);
    dustEfx->Emit(Random::Int(30, 40));
  }
  OPERATION(PlaySpiderWebSound1) {
    if (EveryOther(spiderWebCount1)) PlaySound(spiderWebSound);
  }
  OPERATION(PlaySpiderWebSound2) {
    if (EveryOther(spiderWebCount2)) PlaySound(spiderWebSound);
  }

 protected:
  void OnDeactivate() override {
    for (const SfxHandle& sound : sounds) sound.Stop();
    sounds.clear();
  }

 private:
  // Nothing fires while the pepper tree is being watered, nor once the party is decided.
  bool Ready() const { return !playingEffect && !hasResult && !HasResult(); }
  bool Shown(Ref<Node> node) const { return node->IsActiveInHierarchy(); }
  bool HoldsWater() const { return Shown(bucket) && Shown(bucketWaterRender); }

  static bool EveryOther(int& count) { return count++ % 2 == 0; }

  void PlaySound(const Sound& sound) {
    std::erase_if(sounds, [](const SfxHandle& played) { return !played; });
    sounds.push_back(Play(sound));
  }

  void PlayEffect(Ref<ParticleEffect> effect, int least, int most, const Sound& sound) {
    effect->Emit(Random::Int(least, most + 1));
    PlaySound(sound);
  }

  // The foods

  Routine WaitForFood(Level031_Object food) {
    co_await Until([&] { return Ready() && HeldOver(food.draggableObject, grillArea); });
    ++foundTargetCount;
    food.draggableObject->Hide();
    for (const Ref<Object>& before : food.beforeObjs) before->Hide();
    for (const Ref<Object>& after : food.afterObjs) after->Show();
    LogFinishAction(food.logAction, StepType::Key_Step);
    std::erase(hintKeys, food.hintKey);
    PlaySound(Random::Pick(grillSounds));
    ShowProgress(foundTargetCount, targetCount);
    happyRoutine.Stop();
    happyRoutine = StartRoutine(HappyFace());
    if (foundTargetCount == targetCount) hasResult = _win = true;
  }

  Routine HappyFace() {
    girl->SetAnimation(girlHappy);
    PlaySound(girlLaughSound);
    co_await Seconds(2);
    if (crabPincer->IsDragging() && crabPincer->IsActiveSelf()) {
      co_await Until([this] { return !crabPincer->IsDragging(); });
      crabPincer->ReturnToStart();
    }
    if (foundTargetCount != targetCount) girl->SetAnimation(girlSad);
  }

  // Tools and openers

  Routine UseTool(Ref<DraggableObject> tool, Ref<Area> area, Ref<Object> clip, std::string step) {
    co_await Until([&] { return Ready() && HeldOver(tool, area); });
    tool->Hide();
    clip->Show();
    LogFinishAction(step, StepType::Normal_Step);
  }

  Routine Uncover(Ref<TouchableObject> opener, Sound sound, Ref<Object> found, std::string step) {
    co_await Until([&] { return Ready() && DoubleTappedOrSwiped(opener); });
    PlaySound(sound);
    opener->interactable = false;
    found->Show();
    LogFinishAction(step, StepType::Normal_Step);
  }

  Routine OpenCoolerBox() {
    co_await Uncover(coolerBox, openSound, grilledMeat, "open_cooler_box");
    boxLid->Hide();
  }

  Routine WaitForPotato() {
    co_await Until([this] { return Ready() && potato->IsDragging(); });
    potatoRender->Show();
    PlaySound(pickItem);
  }

  // The bucket

  Routine FillBucket() {
    while (true) {
      co_await Until([this] {
        return Ready() && HeldOver(bucket, seaArea) && Shown(bucket) && !Shown(bucketWaterRender);
      });
      bucketWaterRender->Show();
      bucketEmptyRender->Hide();
      PlayEffect(waterEfx, 80, 99, waterSound);
    }
  }

  Routine WaterPepperTree() {
    co_await Until([this] { return Ready() && HeldOver(bucket, pepperTreeArea) && HoldsWater(); });
    playingEffect = true;
    PlaySound(wateringSound);
    bucket->SetInteractable(false);
    bucketWaterRender->Hide();
    bucketEmptyRender->Hide();
    bucketPepperTreeAnimation->Show();
    LogFinishAction("watering_pepper_tree", StepType::Normal_Step);
    co_await Seconds(2.5f);
    // The clip hands the bucket back. Should it be hidden, stopped or held before it does so,
    // the level takes the bucket back itself, or every step would stay blocked.
    float left = bucketPepperTreeAnimation->Length() - 2.5f;
    co_await Until([&] {
      left -= Time::Delta();
      return !playingEffect || !Shown(bucketPepperTreeAnimation) ||
             !bucketPepperTreeAnimation->IsPlaying() || left <= 0;
    });
    BucketReturnAfterWateringPepper();
  }

  // A skip ends the watering where it stands, with the bucket back.
  void StopWatering() {
    if (!playingEffect) return;
    bucketPepperTreeAnimation->Stop();
    BucketReturnAfterWateringPepper();
  }

  // The traps

  // The full bucket is meant for the plant, which stands right by where it is picked up, so she
  // speaks up only as it nears the fire: once each time it is carried there.
  Routine WarnOfWaterNearFire() {
    while (true) {
      co_await Until([this] { return Ready() && HeldOver(bucket, grillWarnArea) && HoldsWater(); });
      Say(dialog, "lv31_dialog_water", 2);
      co_await Until([this] { return !bucket->IsDragging(); });
    }
  }

  Routine WaitForBucketOnGrill() {
    co_await Until([this] { return Ready() && HeldOver(bucket, grillArea) && HoldsWater(); });
    hasResult = true;
    happyRoutine.Stop();
    bucket->Hide();
    bucketGrillAnimation->Show();
    LogFinishAction("watering_on_grill", StepType::Wrong_Step);
    PlaySound(fireStopSound);
    girl->SetAnimation(girlDismayed);
    Say(dialog, "lv31_dialog_fire_out", 3);
    co_await Seconds(1.5f);
    if (_win) co_return;  // skipped while the fire hissed
    girl->SetAnimation(girlSad);
    co_await Seconds(1.5f);
    if (_win) co_return;
    PlaySound(sighSound);
    co_await Seconds(1);
    _lose = !_win;
  }

  Routine WaitForPoisonMushroom() {
    co_await Until([this] { return Ready() && HeldOver(poisonMushroom, grillArea); });
    hasResult = true;
    happyRoutine.Stop();
    poisonMushroom->Hide();
    LogFinishAction("poison_mushroom", StepType::Wrong_Step);
    girl->SetAnimation(girlPoison);
    grossOut->Show();
    Say(dialog, "lv31_dialog_stink", 2.5f);
    PlaySound(vomitSound);
    co_await Seconds(1.5f);
    _lose = !_win;
  }

  FIELD(Ref<Area>, grillArea);
  FIELD(Ref<Area>, grillWarnArea);  // near enough the fire for her to worry about water
  FIELD(Ref<Area>, girlArea);
  FIELD(Ref<Area>, moundArea);
  FIELD(Ref<Area>, pepperTreeArea);
  FIELD(Ref<Area>, seaArea);  // the pond

  FIELD(Ref<TouchableObject>, tree);
  FIELD(Ref<TouchableObject>, rock);
  FIELD(Ref<TouchableObject>, coolerBox);

  FIELD(Ref<DraggableObject>, scissors);
  FIELD(Ref<DraggableObject>, shovel);
  FIELD(Ref<DraggableObject>, potato);
  FIELD(Ref<DraggableObject>, bucket);
  FIELD(Ref<DraggableObject>, spiderWeb1);
  FIELD(Ref<DraggableObject>, spiderWeb2);
  FIELD(Ref<DraggableObject>, poisonMushroom);
  FIELD(Ref<DraggableObject>, crabPincer);

  FIELD(std::vector<Level031_Object>, objs);
  FIELD(Ref<Object>, bucketPosition);

  FIELD(Ref<Object>, scissorsAnimation);
  FIELD(Ref<Object>, shovelAnimation);
  FIELD(Ref<Object>, potatoRender);
  FIELD(Ref<Object>, bucketGrillAnimation);
  FIELD(Ref<Clip>, bucketPepperTreeAnimation);
  FIELD(Event<>, onPepperGrown);  // the plant perks up and bears its pepper
  FIELD(Ref<Object>, rockAnimation);
  FIELD(Ref<Object>, grilledMeat);
  FIELD(Ref<Object>, pineapple);
  FIELD(Ref<Object>, spiderWebAnimation1);
  FIELD(Ref<Object>, spiderWebAnimation2);
  FIELD(Ref<Object>, bucketEmptyRender);
  FIELD(Ref<Object>, bucketWaterRender);
  FIELD(Ref<Object>, boxLid);

  // Her looks are animations of one figure; the stink over the grill goes with the gross one.
  FIELD(Ref<SkeletalUIAnimationController>, girl);
  FIELD(std::string, girlSad);
  FIELD(std::string, girlHappy);
  FIELD(std::string, girlPoison);
  FIELD(std::string, girlDismayed);  // as the water hits her fire
  FIELD(Ref<Object>, grossOut);
  FIELD(Ref<LevelDialog>, dialog);
  FIELD(Ref<LevelDialog>, feastDialog);

  FIELD(Ref<ParticleEffect>, groundEfx);
  FIELD(Ref<ParticleEffect>, dustEfx);
  FIELD(Ref<ParticleEffect>, hairCutEfx);
  FIELD(Ref<ParticleEffect>, waterEfx);

  FIELD(Sound, scissorSound);
  FIELD(Sound, shovelSound);
  FIELD(Sound, pickItem);
  FIELD(Sound, vomitSound);
  FIELD(Sound, girlLaughSound);
  FIELD(Sound, sighSound);
  FIELD(Sound, fireStopSound);
  FIELD(Sound, openSound);
  FIELD(Sound, wateringSound);
  FIELD(Sound, rockSound);
  FIELD(Sound, treeSound);
  FIELD(Sound, spiderWebSound);
  FIELD(Sound, waterSound);
  FIELD(std::vector<Sound>, grillSounds);

  std::vector<std::string> hintKeys{
      "lv31_hint_seaweed", "lv31_hint_fish",        "lv31_hint_pineapple", "lv31_hint_mushroom",
      "lv31_hint_bird",    "lv31_hint_cloud",       "lv31_hint_potato",    "lv31_hint_lettuce",
      "lv31_hint_meat",    "lv31_hint_necklace",    "lv31_hint_cheese",    "lv31_hint_noodles",
      "lv31_hint_pepper",  "lv31_hint_crab_pincers"};
  const std::string lastHintKey = "lv31_hint_default";

  int foundTargetCount = 0;
  int targetCount = 0;
  bool hasResult = false;      // the last food is on, or a trap is playing out
  bool playingEffect = false;  // the pepper tree is being watered
  bool pepperGrown = false;
  int scissorCount = 0;
  int shovelCount = 0;
  int spiderWebCount1 = 0;
  int spiderWebCount2 = 0;
  RoutineHandle happyRoutine;
  std::vector<SfxHandle> sounds;
};

REGISTER_COMPONENT(Level031);
REGISTER_COMPONENT(Level031_Haircut);

}  // namespace quandrel::level031
