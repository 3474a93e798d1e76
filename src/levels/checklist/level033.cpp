// A photo shoot on the beach. She stands stiff in her beach wrap and heavy boots, with a shadow on
// her face and gulls behind her, and he means to take the picture with a flip-flop. The player
// shows her a pose on the phone first; then, each in its own time, sets the light, her outfit and
// the scene right, until his rose finishes the look and the post goes up.
#include "components/skeletal/mix_and_match_graphic.h"
#include "components/skeletal/skeletal_ui_animation_controller.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "levels/kit/progress_bar.h"
#include "shell/localization/localize_text.h"

namespace quandrel::level033 {

// Runs the level as a set of routines started together, where each step waits for its turn, then
// for the player's gesture, and then changes the picture. What opens a step is shared state:
// changedPose, and the skin lists girlParts and boyParts, which are both what the figures wear and
// a record of what has been done. Finishing a key step goes through KeyStep, which shortens
// hintKeys; that list feeds the hints and the progress bar and, once a single key is left, lets
// the flower out. The flower step sets _win, and ShowWinEffect then plays the photos and the post.
constexpr float kSlideSeconds = 0.5f;
constexpr float kShowSeconds = 2;
// The time from one picture's start to the next. Only one slide is counted, because a picture
// leaves while the next one comes in: 0.5 + 2 = 2.5 s.
constexpr float kPictureSeconds = kSlideSeconds + kShowSeconds;

class Level033 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
    // The lists are filled here but not applied, so they have to name what the figures already
    // show. The later steps find parts by these names, and the first ApplyGirlSkin or ApplyBoySkin
    // draws the whole list.
    girlParts = {girlPoseFat, girlClothBathWrap, girlDarkOnFace,
                 girlFaceFat, girlLegHairFat,    girlShoeFat};
    boyParts = {boySandal, boyHandbagClose, boyRose};
    // Taken before any step runs, since hintKeys shrinks as the level goes on. It stays at 11, the
    // total for the progress bar.
    actionCount = static_cast<int>(hintKeys.size());
    Watch(WaitForChangePose(), WaitForWoodBase(), WaitForLightReflector(), WaitForCrab(),
          WaitForCosmetic(), WaitForFlower(), WaitForStarFish(), WaitForSandal(), WaitForCrowd(),
          WaitForBathWrap(), WaitForCamera());
  }

  // Names only what can be done now: the phone before all, never the box before the camera nor
  // what waits for the box, and the flower only when it is all that is left.
  void ShowHint() override {
    // A copy, because hintKeys itself also counts the progress and must lose a key only when its
    // step is done.
    std::vector<std::string> due = hintKeys;
    const auto has = [&](std::string_view key) { return std::ranges::count(due, key) > 0; };
    if (has("lv33_hint_phone")) due = {"lv33_hint_phone"};
    if (has("lv33_hint_wood_box"))
      for (const char* later : {"lv33_hint_cosmetic", "lv33_hint_star_fish", "lv33_hint_bath_wrap"})
        std::erase(due, later);
    // The box is dropped only while the camera is there to be named instead, so this never leaves
    // the list without a useful hint. With the box, camera, cosmetic, star fish, bath wrap and
    // flower left, only the camera and the flower get past this line.
    if (has("lv33_hint_camera") && has("lv33_hint_wood_box")) std::erase(due, "lv33_hint_wood_box");
    // Has to come after the other removals, as it goes by what they leave: camera and flower
    // become the camera alone, while a lone flower stays.
    if (due.size() > 1) std::erase(due, "lv33_hint_flower");
    ShowHintText(due.empty() ? lastHintKey : Random::Pick(due));
  }

  // Nothing in this level sets _lose, so the wait has two ways out: the flower step or a skip.
  Routine WaitForWin() override {
    co_await Until([this] { return _win || _forceWin; });
  }

  // Two photos, and then the post.
  Routine ShowWinEffect() override {
    if (_forceWin) co_return;
    // Started, not awaited: the post's pictures run on their own clock beside the laugh and the
    // flashes, and are already under way when the post fades in 3.6 s later.
    StartRoutine(ShowPhotoPost());
    Play(boyHmmSound2);
    co_await Seconds(0.8f);
    Play(girlLaugh);
    co_await Seconds(0.5f);
    Flash();
    co_await Seconds(1.4f);
    Flash();
    co_await Seconds(0.9f);
    co_await Fade(photoPost, 1, 0.5f);
    co_await Seconds(7.5f);
  }

 private:
  void OnDeactivate() override { sounds.StopAll(); }
  // The steps and the win scene play their sounds through here, so that OnDeactivate can stop
  // whatever is still sounding.
  SfxHandle Play(const Sound& sound) { return sounds.Play(sound); }

  // Her look and his

  void ApplyGirlSkin() {
    // Changes to girlParts show only once this has run, so each step edits the list first and
    // calls it last. The idle is set again on the newly built figure.
    girlMixAnimation->ApplySkin(girlParts, true);
    girlAnimator->SetAnimation(girlIdle, true);
  }

  void ApplyBoySkin() {
    boyMixAnimation->ApplySkin(boyParts, true);
    boyAnimator->SetAnimation(boyIdle, true);
  }

  static bool Wears(const SkinNames& parts, const std::string& skin) {
    return std::ranges::count(parts, skin) > 0;
  }

  // The new part is added at the end even when the old one is not there, so callers check with
  // Wears first where more than one part could be on.
  static void Replace(SkinNames& parts, const std::string& from, const std::string& to) {
    if (const auto found = std::ranges::find(parts, from); found != parts.end()) parts.erase(found);
    parts.push_back(to);
  }

  // Does nothing if the part is not worn, which WaitForCrab relies on.
  static void TakeOff(SkinNames& parts, const std::string& skin) {
    if (const auto found = std::ranges::find(parts, skin); found != parts.end()) parts.erase(found);
  }

  // The to-do list

  void TryRemoveHint(std::string_view key) {
    if (const auto found = std::ranges::find(hintKeys, key); found != hintKeys.end())
      hintKeys.erase(found);
  }

  // Moves the bar by what is left in hintKeys: after the first step 10 of 11 keys remain, so it
  // shows 1 of 11. A key that is misspelt or already gone would leave the bar where it is and keep
  // the flower from ever coming out.
  void KeyStep(std::string_view key, const std::string& step) {
    TryRemoveHint(key);
    LogFinishAction(step, StepType::Key_Step);
    progress->ShowDone(actionCount - static_cast<int>(hintKeys.size()), actionCount, 0.25f);
  }

  void PlayGirlSound() {
    if (!girlHmmSounds.empty()) Play(Random::Pick(girlHmmSounds));
  }

  // A step waits for its moment only while the level is undecided.
  bool Free() const { return !HasResult(); }

  static bool DoubleTappedOrDragged(Ref<TouchableObject> touch) {
    return touch->isDoubleTap() || touch->isDrag();
  }

  // What he hands her leaves his figure while it is held, yet a missed drop still goes back to him.
  void TakeIntoHerHands(Ref<DraggableObject> item) {
    const Ref<Object> hers = girlAnimator->Parent();
    // The start position is local to the item's parent, so it is turned into a world position
    // while that parent is still his figure. After SetParent the same numbers would be read
    // against hers and mean another place.
    const Vec2 home = item->Parent()->LocalToWorld() * item->StartPosition();
    item->SetParent(hers);
    item->SetStartPosition(hers->WorldToLocal(home));
  }

  Routine UntilPoseChanged() {
    co_await Until([this] { return changedPose; });
  }

  // The steps

  Routine WaitForChangePose() {
    co_await Until([this] { return Free() && HeldOver(phone, girlArea); });
    KeyStep("lv33_hint_phone", "change_pose");
    PlayGirlSound();
    phone->Hide();
    // Opens the steps that sit in UntilPoseChanged. There is no wait between here and the new
    // skin, so none of them sees her half changed.
    changedPose = true;
    // The parts are swapped three for three, and the wrap, the shadow and the face stay on. From
    // here the shoes and leg hair go by their thin names, which the sandal and crab steps take
    // off.
    for (const std::string* part : {&girlPoseFat, &girlShoeFat, &girlLegHairFat})
      TakeOff(girlParts, *part);
    for (const std::string* part : {&girlPoseThin, &girlShoeThin, &girlLegHairThin})
      girlParts.push_back(*part);
    ApplyGirlSkin();
  }

  Routine WaitForLightReflector() {
    co_await UntilPoseChanged();
    // Touch is switched on only after the pose, so an earlier tap cannot be kept and counted as
    // the gesture.
    lightReflector->interactable = true;
    co_await Until([this] {
      return Free() && (lightReflector->isDoubleTap() ||
                        (lightReflector->isDrag() && lightReflector->lastDragVector.x < 0));
    });
    KeyStep("lv33_hint_light_reflector", "light_reflector");
    PlayGirlSound();
    lightReflector->Hide();
    lightReflectorRight->Show();
    TakeOff(girlParts, girlDarkOnFace);
    ApplyGirlSkin();
  }

  Routine WaitForCrab() {
    co_await UntilPoseChanged();
    crab->SetInteractable(true);
    co_await Until([this] { return Free() && HeldOver(crab, girlArea); });
    KeyStep("lv33_hint_crab", "crab");
    Play(pickItemSound);
    crab->Hide();
    Play(cutSound);
    // Only the thin one can be on by now, since the pose step has swapped them; taking off both
    // leaves the step independent of that.
    TakeOff(girlParts, girlLegHairFat);
    TakeOff(girlParts, girlLegHairThin);
    ApplyGirlSkin();
    co_await Seconds(0.75f);
    PlayGirlSound();
  }

  Routine WaitForSandal() {
    co_await UntilPoseChanged();
    sandal->interactable = true;
    co_await Until([this] { return Free() && DoubleTappedOrDragged(sandal); });
    Play(pickItemSound);
    KeyStep("lv33_hint_sandal", "sandal");
    PlayGirlSound();
    sandal->Hide();
    TakeOff(girlParts, girlShoeThin);
    ApplyGirlSkin();
  }

  Routine WaitForCrowd() {
    co_await UntilPoseChanged();
    crowd->interactable = true;
    co_await Until([this] { return Free() && DoubleTappedOrDragged(crowd); });
    KeyStep("lv33_hint_crowd", "crowd");
    Play(pickItemSound);
    // The touch goes at once, while the picture still needs half a second to fade.
    crowd->interactable = false;
    Fade(crowdImage, 0, 0.5f);
  }

  Routine WaitForCamera() {
    co_await UntilPoseChanged();
    camera->SetInteractable(true);
    co_await Until([this] { return Free() && HeldOver(camera, boyHandArea); });
    camera->Hide();
    KeyStep("lv33_hint_camera", "camera");
    Play(pickItemSound);
    // Putting the camera in his list is also the signal that WaitForWoodBase waits for.
    Replace(boyParts, boySandal, boyCamera);
    ApplyBoySkin();
  }

  Routine WaitForWoodBase() {
    co_await Until([this] { return changedPose && Wears(boyParts, boyCamera); });
    woodBase->SetInteractable(true);
    Play(boyHmmSound1);
    co_await Until([this] { return Free() && HeldOver(woodBase, boyArea); });
    KeyStep("lv33_hint_wood_box", "wood_box");
    Play(boyHmmSound2);
    woodBase->SetInteractable(false);
    // The box goes to its place and he goes on top of it. Each keeps its local values under the
    // new parent, and the zero position then puts it exactly on the target.
    woodBase->SetParentKeepingLocal(woodBaseTarget);
    woodBase->SetLocalPosition({0, 0});
    boyAnimator->SetParentKeepingLocal(boyOnWoodBaseTarget);
    boyAnimator->SetLocalPosition({0, 0});
    // This face opens three steps at once: the cosmetic, the star fish and the bath wrap all look
    // for it in girlParts.
    Replace(girlParts, girlFaceFat, girlFaceThinTowel);
    ApplyGirlSkin();
  }

  Routine WaitForCosmetic() {
    co_await Until([this] { return Free() && DoubleTappedOrDragged(handbag); });
    // A normal step, not a key one: the bag may be opened at any time, even before the pose, and
    // neither the hints nor the bar count it.
    LogFinishAction("open_hand_bag", StepType::Normal_Step);
    Play(pickItemSound);
    handbag->Hide();
    Replace(boyParts, boyHandbagClose, boyHandbagOpen);
    boyParts.push_back(boyHandbagCosmetic);
    ApplyBoySkin();

    // Both faces without make-up will do, because the star fish may have been used first and have
    // taken the towel off.
    co_await Until([this] {
      return (changedPose && Wears(girlParts, girlFaceThinTowel)) ||
             Wears(girlParts, girlFaceThinNoTowel);
    });
    cosmetic->SetInteractable(true);

    co_await Until([this] { return cosmetic->IsDragging(); });
    // Done once, on the first drag. His drawn cosmetic is taken off as the item's own picture
    // appears, or it would be seen twice; after a missed drop the item keeps its picture and can
    // be dragged again.
    TakeIntoHerHands(cosmetic);
    cosmeticRender->Show();
    TakeOff(boyParts, boyHandbagCosmetic);
    ApplyBoySkin();

    co_await Until([this] { return Free() && changedPose && HeldOver(cosmetic, girlArea); });
    KeyStep("lv33_hint_cosmetic", "cosmetic");
    PlayGirlSound();
    Play(pickItemSound);
    cosmetic->Hide();
    // Make-up and towel change separately, so the face has four versions. This step changes only
    // the make-up and the star fish only the towel; in either order she ends with
    // girlFaceMakeUpNoTowel.
    if (Wears(girlParts, girlFaceThinTowel))
      Replace(girlParts, girlFaceThinTowel, girlFaceMakeUpTowel);
    else
      Replace(girlParts, girlFaceThinNoTowel, girlFaceMakeUpNoTowel);
    ApplyGirlSkin();
  }

  Routine WaitForStarFish() {
    // The towel has to be on, with or without make-up, since this step is the one that removes it.
    co_await Until([this] {
      return changedPose &&
             (Wears(girlParts, girlFaceThinTowel) || Wears(girlParts, girlFaceMakeUpTowel));
    });
    starFish->SetInteractable(true);
    co_await Until([this] { return Free() && HeldOver(starFish, girlUpBodyArea); });
    Play(pickItemSound);
    KeyStep("lv33_hint_star_fish", "star_fish");
    PlayGirlSound();
    starFish->Hide();
    if (Wears(girlParts, girlFaceThinTowel))
      Replace(girlParts, girlFaceThinTowel, girlFaceThinNoTowel);
    else
      Replace(girlParts, girlFaceMakeUpTowel, girlFaceMakeUpNoTowel);
    girlParts.push_back(girlStar);
    girlParts.push_back(girlHair);
    ApplyGirlSkin();
  }

  Routine WaitForBathWrap() {
    co_await Until([this] {
      return (changedPose && Wears(girlParts, girlFaceThinTowel)) ||
             Wears(girlParts, girlFaceThinNoTowel);
    });
    bathWrap->interactable = true;
    co_await Until([this] { return Free() && DoubleTappedOrDragged(bathWrap); });
    bathWrap->Hide();
    Play(pickItemSound);
    KeyStep("lv33_hint_bath_wrap", "bath_wrap");
    Play(girlUhHuhSound);
    Replace(girlParts, girlClothBathWrap, girlClothSexy);
    ApplyGirlSkin();
  }

  // His rose comes out last, once it is all that is left to do.
  Routine WaitForFlower() {
    // The flower's key is removed only by this routine, so when one key is left it is the flower's
    // and the ten other key steps are done.
    co_await Until([this] { return hintKeys.size() == 1; });
    flower->SetInteractable(true);
    co_await Until([this] { return flower->IsDragging(); });
    TakeIntoHerHands(flower);
    flowerRender->Show();
    TakeOff(boyParts, boyRose);
    ApplyBoySkin();
    co_await Until([this] { return Free() && HeldOver(flower, girlUpBodyArea); });
    Play(pickItemSound);
    flower->Hide();
    KeyStep("lv33_hint_flower", "flower");
    // The list is written anew instead of edited. Her pose and face become the final ones, while
    // the clothes, hair and star from the earlier steps are named again to keep them.
    girlParts = {girlPoseFinal, girlClothSexy, girlFaceFinal, girlHair, girlStar};
    ApplyGirlSkin();
    _win = true;
  }

  // The win

  void Flash() {
    Fade(flashEfx, 1, 0.4f).SetEase(flashEfxCurve);
    Play(photoSound);
  }

  // An index past the last dot is ignored, so there may be more pictures than dots.
  void SetDot(size_t index, const Sprite& sprite) {
    if (index >= imageTabs.size()) return;
    imageTabs[index]->SetSprite(sprite);
    imageTabs[index]->SetNativeSize();
  }

  // The post's pictures take turns in the middle, each for 2.5 s, for as long as it shows.
  Routine ShowPhotoPost() {
    co_await Seconds(1.5f);
    const size_t count = images.size();
    // Makes a picture's loop as long as a whole round. The loop is this delay, a slide in, the
    // showing and a slide out, 3 s without the delay; with three pictures the delay is 4.5 s and
    // the loop 7.5 s, which is 3 × 2.5.
    const float startDelay = static_cast<float>(count) * kPictureSeconds - 3;
    for (size_t dot = 0; dot < imageTabs.size(); ++dot) SetDot(dot, otherNode);
    // The last dot is lit first, because fakeFirstImage fills the middle until the first real
    // picture pushes it out.
    if (!imageTabs.empty()) SetDot(imageTabs.size() - 1, currentNode);
    Move(fakeFirstImage, imageTargetLeft->Position(), kSlideSeconds)
        .SetEase(Ease::InOutSine)
        .SetDelay(startDelay)
        .OnComplete([this] {
          if (!imageTabs.empty()) SetDot(imageTabs.size() - 1, otherNode);
        });
    for (size_t i = 0; i < count; ++i) {
      // Sets the loops 2.5 s apart. With three pictures the first slides out at 7 s into the
      // round, just as the second, begun 2.5 s later, has waited its 4.5 s and slides in.
      if (i > 0) co_await Seconds(kPictureSeconds);
      Sequence()
          .AppendInterval(startDelay)
          .Append(Move(images[i], imageTargetCenter->Position(), kSlideSeconds)
                      .SetEase(Ease::InOutSine))
          .AppendCallback([this, i] { SetDot(i, currentNode); })
          .AppendInterval(kShowSeconds)
          .Append(
              Move(images[i], imageTargetLeft->Position(), kSlideSeconds).SetEase(Ease::InOutSine))
          .AppendCallback([this, i] { SetDot(i, otherNode); })
          .SetLoops(-1, LoopType::Restart);
    }
    // Lets the last picture's turn pass before the hearts. With three pictures they come 9.5 s
    // after the win scene starts, and ShowWinEffect runs for 11.6 s.
    co_await Seconds(kPictureSeconds);
    co_await Seconds(0.5f);
    heartEffect->Show();
    Play(reactionSound);
  }

  FIELD(Ref<SkeletalUIAnimationController>, girlAnimator);
  FIELD(Ref<SkeletalUIAnimationController>, boyAnimator);
  FIELD(Ref<MixAndMatchGraphic>, girlMixAnimation);
  FIELD(Ref<MixAndMatchGraphic>, boyMixAnimation);

  FIELD(std::string, girlIdle);
  FIELD(std::string, boyIdle);
  FIELD(std::string, girlPoseFat);
  FIELD(std::string, girlPoseThin);
  FIELD(std::string, girlPoseFinal);
  FIELD(std::string, girlClothBathWrap);
  FIELD(std::string, girlClothSexy);
  FIELD(std::string, girlDarkOnFace);
  FIELD(std::string, girlFaceFat);
  FIELD(std::string, girlFaceThinTowel);
  FIELD(std::string, girlFaceThinNoTowel);
  FIELD(std::string, girlFaceMakeUpTowel);
  FIELD(std::string, girlFaceMakeUpNoTowel);
  FIELD(std::string, girlFaceFinal);
  FIELD(std::string, girlHair);
  FIELD(std::string, girlStar);
  FIELD(std::string, girlLegHairFat);
  FIELD(std::string, girlLegHairThin);
  FIELD(std::string, girlShoeFat);
  FIELD(std::string, girlShoeThin);
  FIELD(std::string, boySandal);
  FIELD(std::string, boyCamera);
  FIELD(std::string, boyRose);
  FIELD(std::string, boyHandbagClose);
  FIELD(std::string, boyHandbagOpen);
  FIELD(std::string, boyHandbagCosmetic);

  FIELD(Ref<Area>, girlArea);
  FIELD(Ref<Area>, girlUpBodyArea);
  FIELD(Ref<Area>, boyArea);
  FIELD(Ref<Area>, boyHandArea);

  FIELD(Ref<DraggableObject>, phone);
  FIELD(Ref<DraggableObject>, woodBase);
  FIELD(Ref<DraggableObject>, crab);
  FIELD(Ref<DraggableObject>, cosmetic);
  FIELD(Ref<DraggableObject>, starFish);
  FIELD(Ref<DraggableObject>, camera);
  FIELD(Ref<DraggableObject>, flower);

  FIELD(Ref<TouchableObject>, lightReflector);
  FIELD(Ref<TouchableObject>, crowd);
  FIELD(Ref<TouchableObject>, handbag);
  FIELD(Ref<TouchableObject>, bathWrap);
  FIELD(Ref<TouchableObject>, sandal);

  FIELD(Ref<Object>, lightReflectorRight);
  FIELD(Ref<Object>, cosmeticRender);
  FIELD(Ref<Object>, flowerRender);
  FIELD(Ref<Object>, heartEffect);

  FIELD(Ref<Object>, woodBaseTarget);
  FIELD(Ref<Object>, boyOnWoodBaseTarget);
  FIELD(Ref<Object>, fakeFirstImage);
  FIELD(Ref<Object>, imageTargetLeft);
  FIELD(Ref<Object>, imageTargetCenter);
  FIELD(Refs<Object>, images);

  FIELD(Ref<Object>, crowdImage);
  FIELD(Ref<Object>, flashEfx);
  FIELD(Refs<Image>, imageTabs);
  FIELD(Sprite, currentNode);
  FIELD(Sprite, otherNode);
  FIELD(Ref<ProgressBar>, progress);
  FIELD(Ref<Object>, photoPost);
  FIELD(Curve, flashEfxCurve);

  FIELD(std::vector<Sound>, girlHmmSounds);
  FIELD(Sound, cutSound);
  FIELD(Sound, pickItemSound);
  FIELD(Sound, girlLaugh);
  FIELD(Sound, photoSound);
  FIELD(Sound, girlUhHuhSound);
  FIELD(Sound, boyHmmSound1);
  FIELD(Sound, boyHmmSound2);
  FIELD(Sound, reactionSound);

  // One key for each key step. KeyStep takes them out, and both the end of the level and the bar
  // depend on how many are left.
  std::vector<std::string> hintKeys{
      "lv33_hint_phone",     "lv33_hint_wood_box",  "lv33_hint_light_reflector", "lv33_hint_crab",
      "lv33_hint_cosmetic",  "lv33_hint_star_fish", "lv33_hint_sandal",          "lv33_hint_crowd",
      "lv33_hint_bath_wrap", "lv33_hint_camera",    "lv33_hint_flower"};
  const std::string lastHintKey = "lv33_hint_default";
  // Parts are compared by name, so two fields holding the same skin name would make one step pass
  // for another.
  SkinNames girlParts, boyParts;
  int actionCount = 0;
  // Set once by the phone step and never cleared.
  bool changedPose = false;
  LevelSounds sounds;
};

REGISTER_COMPONENT(Level033);

}  // namespace quandrel::level033
