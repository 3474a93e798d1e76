// A hero has caught a burning plane, but it is too heavy for him. All that can go must go
// overboard.
#include "components/pinch_zoom_object.h"
#include "components/scrolling_effect_controller.h"
#include "engine/particles/particle_effect.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/number_meter.h"
#include "shell/localization/text_key.h"

namespace quandrel::level032 {

using Animator = Ref<SkeletalUIAnimationController>;

// The two meals weigh 550 together. With totalWeight starting at 3000, the things in throwObjects
// have to make up at least 2450 for the meter to reach 0.
constexpr int kHamburgerWeight = 50, kWheyProteinWeight = 500;
constexpr int kMoodTrack = 1;  // what all on board feel, over what each of them is doing
constexpr int kThrownOrder = 50;
constexpr float kFigureSteps = 10;  // a second, with the idle effects, as a cartoon's figures move

// One thing that can go overboard. `logAction` does double duty: it is the step written to the log
// and the key under which hintKeys files and later ticks off the hint, so it must differ from one
// thing to the next and from "hamburger" and "whey_protein".
struct Level032_ThrowObject {
  FIELD(Ref<DraggableObject>, throwObj);
  FIELD(int, weight);
  FIELD(TextKey, hintKey);
  FIELD(std::string, logAction);
};

// Initialize starts one waiting routine for each thing the player can do, and they all run side by
// side. Some only free a thing from its owner; the throwing routines and the two meals take weight
// off through DecreaseWeight, which alone sets `_win`. Intro runs beside them and plays the fall
// and the catch. Parting a thing from its passenger and throwing it are separate routines that
// watch the same object, so neither has to know of the other.
class Level032 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    hintKeys.Add("hamburger", "lv32_hint_hamburger");
    hintKeys.Add("whey_protein", "lv32_hint_whey_protein");
    Watch(WaitForHamburger(), WaitForBusinessman(), WaitForLegHair(), WaitForStudent(),
          WaitForCoder(hair, hairRender), WaitForCoder(laptop, laptopRender), WaitForWheyProtein());
    // The index ties a shut compartment to its open picture in openCompartments, so the two lists
    // must be in the same order and of the same length.
    for (size_t id = 0; id < luggageCompartments.size(); ++id)
      Watch(WaitForOpenLuggageCompartment(luggageCompartments[id], id));
    for (const Level032_ThrowObject& obj : throwObjects) {
      hintKeys.Add(obj.logAction, obj.hintKey.Name());
      Watch(WaitForThrowObject(obj));
    }
    Watch(Intro());
    // The plane's shaking and the hand that shows how to zoom keep to the same few frames a
    // second; the hero, who only strains under the plane, and everyone aboard, who only sit and
    // fret, to every other one of them, with the fire.
    StartRoutine(StepFigures(kFigureSteps, [this, prompt = ScaleEach({}, {handZoom})](float scale) {
      prompt(scale);
      // `shaking` is empty until StartFalling fills it, so until then this loop has nothing to do.
      for (const Tween& shake : shaking) shake.SetTimeScale(scale);
    }));
    // Half of kFigureSteps makes five steps a second. The hero is set apart from onBoard because
    // SetMood goes through that list and its moods are not for him.
    StartRoutine(StepFigures(kFigureSteps / 2, [this](float scale) {
      heroAnimator->SetTimeScale(scale);
      for (const Animator& figure : onBoard) figure->SetTimeScale(scale);
    }));
  }

  void StartLevel() override {
    Level::StartLevel();
    // The hold put on here is lifted by ResumeAfterIntro, which Intro calls once the hero has the
    // plane.
    HoldForIntro();
  }

  Routine ShowWinEffect() override {
    if (_forceWin) co_return;
    FallSlowDown();
    // Pinching goes off before the view is brought back to scale 1, or the player's fingers could
    // pull against the two tweens below.
    pinchZoomObject->SetInteractable(false);
    ScaleTo(pinchZoomObject, 1, 1);
    Move(pinchZoomObject, scrollableObjOriginalPosition->Position(), 1);
    // AskForZoom may still be waiting if the player won without zooming in, and the hand would
    // then stay over the celebration.
    handZoom->Hide();
    SetMood("rejoicing");
    Play(cheerSound);
    celebration->Show();
    Say(pilotDialog, "lv32_dialog_pilot", 5);
    // Long enough for the view's one second and the 1.25 seconds of FallSlowDown to run out before
    // the win goes on.
    co_await Seconds(2.5f);
  }

  void ShowHint() override { ShowHintText(hintKeys.RandomHint(lastHintKey)); }

 private:
  // The fall and the catch

  Routine Intro() {
    SetMood("cruising");
    Play(planeSound);
    co_await Seconds(1);
    Play(explodeSound);
    explosion->Show();
    SetMood("startled");
    co_await Seconds(0.75f);

    StartFalling();
    co_await Seconds(1);
    Play(screamSound);
    SetMood("panicking");
    // The tilt is put on planeFallContainer, while the shaking works on planeContainer. HoldSteady
    // can therefore kill the shaking and leave the tilt, which lasts until FallSlowDown levels it.
    RotateLocal(planeFallContainer, -5, 0.5f).SetRelative().SetEase(Ease::InOutQuad);
    co_await Seconds(1);
    divingHero->Show();
    co_await Move(planeFallContainer, planeFallTarget->Position(), 2);
    co_await Seconds(1);

    divingHero->Hide();
    heroAnimator->Show();
    Open(wing, brokenWing, heroLiftSound);
    co_await Move(planeFallContainer, planeIdleTarget->Position(), 2);
    // A skip may have come during any of the waits above. Without this check the hero would still
    // speak and the meter still appear after the level was over.
    if (_forceWin) co_return;
    HoldSteady();

    // The panic loops on the mood track, over the base animations. Unless it is stopped here, it
    // would lie over the reactions that Restyle plays when things are taken.
    for (const Animator& person : onBoard) person->GetSkeletonGraphic()->Stop(kMoodTrack);
    Say(heroDialog, "lv32_dialog_hero", 3);
    ResumeAfterIntro();
    weightContainer->Show();
    weightContainer->ShowValue(totalWeight);
    co_await AskForZoom();
  }

  Routine AskForZoom() {
    pinchZoomObject->SetInteractable(true);
    Fade(handZoom, 1, 0.5f);
    // The hand stays until the player has really zoomed in: with a least scale of 1, it goes once
    // the scale passes 1.1.
    co_await Until(
        [this] { return pinchZoomObject->Scale().x > pinchZoomObject->MinScale() + 0.1f; });
    // A quick player may zoom while the hand is still fading in, and the two fades would then work
    // against each other.
    KillTweens(handZoom);
    Fade(handZoom, 0, 0.5f);
  }

  void StartFalling() {
    fire->Show();
    ScaleTo(fire, 1, 0.75f);
    Play(fireSound);
    // The turn is relative and swings 0.8 to one side and back, 0.4 seconds in all. The move is
    // not: it runs between where the container stands and {0, 6}, and HoldSteady later brings it
    // to {0, 0}. The tweens are kept so that Initialize's step routine can set their time scale.
    shaking = {RotateLocal(planeContainer, -0.8f, 0.2f)
                   .SetRelative()
                   .SetLoops(kEndless, LoopType::Yoyo)
                   .SetEase(Ease::InOutQuad),
               MoveLocal(planeContainer, {0, 6}, 0.5f)
                   .SetLoops(kEndless, LoopType::Yoyo)
                   .SetEase(Ease::InOutSine)};
    // A negative second number sends the sky upwards past the windows, so the plane seems to drop.
    // HoldSteady sets it to 0 for level flight, and FallSlowDown to 0.4, which makes the plane
    // seem to climb.
    SkyRushes({0.3f, -2.5f}, 2);
  }

  // Held up, the plane stops shaking and flies on level. The sky moves only where it shows through
  // the windows and the door: the whole scene moving costs many times what a still one does.
  void HoldSteady() {
    // Endless tweens do not finish by themselves and would fight the two below. They are cut off
    // wherever they are in their swing, so the plane glides back to rest from there instead of
    // jumping.
    KillTweens(planeContainer);
    MoveLocal(planeContainer, {0, 0}, 0.4f).SetEase(Ease::OutSine);
    RotateLocal(planeContainer, 0, 0.4f).SetEase(Ease::OutSine);
    SkyRushes({0.3f, 0}, 1.5f);
  }

  // In windows a second, leftwards and downwards.
  void SkyRushes(Vec2 speed, float duration) {
    for (const Ref<ScrollingEffectController>& sky : windowSkies)
      sky->ChangeSpeedFactor(speed, duration);
  }

  void FallSlowDown() {
    SkyRushes({0.3f, 0.4f}, 1.25f);
    KillTweens(planeContainer);
    RotateLocal(planeFallContainer, 0, 1.25f).SetEase(Ease::InOutSine);
    Fade(fire, 0, 1.25f);
  }

  void SetMood(std::string_view mood) {
    for (const Animator& person : onBoard) person->SetAnimation(mood, true, {}, {}, kMoodTrack);
  }

  // The two meals

  Routine WaitForHamburger() {
    co_await Until([this] { return HeldOver(hamburger, pilotArea); });
    hamburger->Hide();
    hintKeys.TickOff("hamburger");
    LogFinishAction("hamburger", StepType::Key_Step);
    Play(fartSound);
    fartCloud->Play();
    pilotAnimator->SetAnimation(pilotFart, true, [this] { Play(fartSound); });
    co_await Seconds(0.5f);
    // Started as a task so that the pilot's change runs beside it. DecreaseWeight waits half a
    // second of its own, so the meter drops one second after the meal, just as the pilot turns
    // thin.
    StartTask(DecreaseWeight(kHamburgerWeight));
    co_await Seconds(0.5f);
    pilotAnimator->SetAnimation(pilotThinIdle);
    fartCloud->Stop();
  }

  Routine WaitForWheyProtein() {
    co_await Until([this] { return HeldOver(wheyProtein, heroArea); });
    wheyProtein->Hide();
    hintKeys.TickOff("whey_protein");
    Play(powerUpSound);
    powerUpEffect->Play();
    heroAnimator->SetAnimation(heroPowerUp);
    StartTask(DecreaseWeight(kWheyProteinWeight));
  }

  // Parting the passengers from their things

  Routine WaitForBusinessman() {
    co_await Opened(businessman);
    businessman->Hide();
    gold->Show();
    LogFinishAction("shake_businessman", StepType::Normal_Step);
    // The seat is kept as a local position because the plane may be moved or zoomed during the
    // shaking; a world position saved now could be wrong by the time he goes back.
    const Vec2 seat = businessmanAnimator->LocalPosition();
    businessmanAnimator->SetPosition(businessShakeTarget->Position());
    businessmanAnimator->SetAnimation(businessmanShake);
    coinShower->Play();
    // Two rounds of 1.25 seconds, each with its own coin sound, keep him upside down for 2.5
    // seconds. The gold is out already and can be taken meanwhile.
    for (int shake = 0; shake < 2; ++shake) {
      Play(coinSound);
      co_await Seconds(1.25f);
    }
    businessmanAnimator->SetLocalPosition(seat);
    businessmanAnimator->SetAnimation(businessmanIdle);
  }

  Routine WaitForLegHair() {
    co_await Opened(boyLeg);
    Open(boyLeg, boyLegHair, throwSound);
    Restyle(boyAnimator, boyRolledUpPant, "jolt");
    LogFinishAction("roll_up_pant", StepType::Normal_Step);

    co_await Taken(boyLegHair);
    Restyle(boyAnimator, boyNoLegHair, "yelp");
    boyLegHairRender->Show();
  }

  Routine WaitForStudent() {
    // The jumpers come off one by one: the next is shown only after the one before it has been
    // taken, so they can't be pulled off out of order.
    for (size_t i = 0; i < studentShirts.size(); ++i) {
      studentShirts[i]->Show();
      co_await Taken(studentShirts[i]);
      Play(throwSound);
      studentShirtRenders.at(i)->Show();
      // Skins are listed by the number of jumpers gone, hence i + 1. With three jumpers the loop
      // uses entries 1, 2 and 3, so the list must be one longer than studentShirts, or `at`
      // throws.
      Restyle(studentAnimator, studentShirtAnimations.at(i + 1), "jolt");
    }

    shutBag->Hide();
    student->Show();
    co_await Opened(student);
    Open(student, book, throwSound);
    Restyle(studentAnimator, studentBagBook, "jolt");
    LogFinishAction("open_bag", StepType::Normal_Step);

    co_await Taken(book);
    bookRender->Show();
    Restyle(studentAnimator, studentBag, "good-riddance");
    Play(throwSound);
  }

  // Runs twice side by side, once for the hair and once for the laptop, and the player may take
  // them in either order.
  Routine WaitForCoder(Ref<DraggableObject> item, Ref<Object> render) {
    co_await Taken(item);
    // The render must be shown before the two flags are read, since they are how each run learns
    // what is gone. Laptop first: hair is false, so coderNoLaptop. Hair next: both are true, so
    // coderNothing. For the same reason a render has to stay active after its thing has been
    // thrown.
    render->Show();
    Play(throwSound);
    const bool detachedHair = hairRender->IsActiveInHierarchy();
    const bool detachedLaptop = laptopRender->IsActiveInHierarchy();
    coderAnimator->SetAnimation(!detachedHair    ? coderNoLaptop
                                : detachedLaptop ? coderNothing
                                                 : coderNoHair);
  }

  Routine WaitForOpenLuggageCompartment(Ref<TouchableObject> luggageCompartment, size_t id) {
    co_await Opened(luggageCompartment);
    Open(luggageCompartment, openCompartments.at(id), openSound);
    // Indices start at 0 and logged doors at 1, so compartment 0 is logged as "open_door_1".
    LogFinishAction("open_door_" + std::to_string(id + 1), StepType::Normal_Step);
  }

  Routine Opened(Ref<TouchableObject> opener) {
    co_await Until([opener] { return DoubleTappedOrSwiped(opener); });
  }

  // Ends as soon as the drag begins, not when the thing is let go, so the owner reacts while it is
  // still in the player's hand.
  Routine Taken(Ref<DraggableObject> item) {
    co_await Until([item] { return item->IsDragging(); });
  }

  // Puts on the new look, plays the reaction once and queues "nervous" behind it. Any figure
  // passed in needs that animation as well as the reaction.
  static void Restyle(Animator person, const std::string& skin, std::string_view reaction) {
    person->Get<MixAndMatchGraphic>()->ApplySkin({skin});
    person->SetAnimation(reaction, false);
    person->AddAnimation("nervous");
  }

  // Overboard

  Routine WaitForThrowObject(Level032_ThrowObject obj) {
    // `obj` is a copy held by the routine, so the waiting lambda can refer to `item` for as long
    // as it is awaited here.
    const Ref<DraggableObject> item = obj.throwObj;
    co_await Until([&] { return HeldOver(item, outArea); });
    // From here on the thing belongs to the flight: a player who could still drag it would pull
    // against the tweens below.
    item->SetInteractable(false);
    item->SetSortingOrder(kThrownOrder);
    Play(throwSound);
    StartTask(DecreaseWeight(obj.weight));
    hintKeys.TickOff(obj.logAction);
    LogFinishAction(obj.logAction, StepType::Key_Step);

    const float throwDistance = Distance(throwFrom->Position(), throwTo->Position());
    // The thing leaves by the side it is nearer to: above the middle of outArea it flies up,
    // otherwise down, level with the middle included. throwFrom and throwTo give only the length
    // of the flight.
    const bool upwards = item->Position().y > outArea->Position().y;
    Spin(item, 480, 1);
    MoveY(item, upwards ? throwDistance : -throwDistance, 1).SetRelative();
    // Spin, flight and shrinking each last one second, so waiting for the last covers all three.
    co_await ScaleTo(item, 0, 1);
  }

  Routine DecreaseWeight(int delta) {
    co_await Seconds(0.5f);
    // The total is changed after the wait, not before, so tasks that overlap each work from the
    // newest number. From 3000, the hamburger gives 2950 and a change of -50 on the meter.
    totalWeight -= delta;
    weightContainer->ShowChange(totalWeight, -delta);
    // Going below 0 counts too: with 50 left, the 500 of the whey protein gives -450 and still
    // wins.
    if (totalWeight <= 0) _win = true;
  }

  FIELD(Refs<ScrollingEffectController>, windowSkies);
  FIELD(Ref<Object>, planeContainer);
  FIELD(Ref<Object>, planeFallContainer);
  FIELD(Ref<Object>, planeFallTarget);
  FIELD(Ref<Object>, planeIdleTarget);
  FIELD(Ref<Object>, explosion);
  FIELD(Ref<Object>, fire);
  FIELD(Ref<Object>, wing);
  FIELD(Ref<Object>, brokenWing);
  FIELD(Ref<Object>, divingHero);

  FIELD(Ref<PinchZoomObject>, pinchZoomObject);
  FIELD(Ref<Object>, handZoom);
  FIELD(Ref<Object>, scrollableObjOriginalPosition);

  FIELD(Ref<Area>, outArea);
  FIELD(Ref<Area>, pilotArea);
  FIELD(Ref<Area>, heroArea);
  FIELD(Ref<Object>, throwFrom);
  FIELD(Ref<Object>, throwTo);
  FIELD(std::vector<Level032_ThrowObject>, throwObjects);

  FIELD(Ref<DraggableObject>, hamburger);
  FIELD(Ref<DraggableObject>, wheyProtein);
  FIELD(Ref<DraggableObject>, gold);
  FIELD(Ref<DraggableObject>, boyLegHair);
  FIELD(Ref<DraggableObject>, hair);
  FIELD(Ref<DraggableObject>, laptop);
  FIELD(Ref<DraggableObject>, book);
  FIELD(Refs<DraggableObject>, studentShirts);
  FIELD(Ref<TouchableObject>, businessman);
  FIELD(Ref<TouchableObject>, boyLeg);
  FIELD(Ref<TouchableObject>, student);  // her bag, once the jumpers are off
  FIELD(Ref<Object>, shutBag);           // until then
  FIELD(Refs<TouchableObject>, luggageCompartments);
  FIELD(Refs<Object>, openCompartments);

  // Until it is taken, each of these things is a part of its owner's figure.
  FIELD(Ref<Object>, boyLegHairRender);
  FIELD(Ref<Object>, hairRender);
  FIELD(Ref<Object>, laptopRender);
  FIELD(Ref<Object>, bookRender);
  // In the same order as studentShirts: entry i is shown when jumper i is taken.
  FIELD(Refs<Object>, studentShirtRenders);

  FIELD(Animator, pilotAnimator);
  FIELD(Animator, businessmanAnimator);
  FIELD(Animator, boyAnimator);
  FIELD(Animator, studentAnimator);
  FIELD(Animator, coderAnimator);
  FIELD(Animator, heroAnimator);
  // SetMood plays the same animation names on each of these, so a figure added here needs
  // "cruising", "startled", "panicking" and "rejoicing".
  FIELD(Refs<SkeletalUIAnimationController>, onBoard);
  FIELD(Ref<Object>, businessShakeTarget);

  FIELD(std::string, pilotFart);
  FIELD(std::string, pilotThinIdle);
  FIELD(std::string, businessmanIdle);
  FIELD(std::string, businessmanShake);
  FIELD(std::string, heroPowerUp);
  FIELD(std::string, coderNoHair);
  FIELD(std::string, coderNoLaptop);
  FIELD(std::string, coderNothing);
  FIELD(std::string, boyRolledUpPant);
  FIELD(std::string, boyNoLegHair);
  FIELD(std::vector<std::string>, studentShirtAnimations);  // skins, by the jumpers taken off
  FIELD(std::string, studentBagBook);
  FIELD(std::string, studentBag);

  FIELD(Ref<NumberMeter>, weightContainer);
  FIELD(Ref<LevelDialog>, heroDialog);
  FIELD(Ref<LevelDialog>, pilotDialog);
  FIELD(Ref<ParticleEffect>, fartCloud);
  FIELD(Ref<ParticleEffect>, coinShower);
  FIELD(Ref<ParticleEffect>, powerUpEffect);
  FIELD(Ref<Object>, celebration);

  FIELD(Sound, planeSound);
  FIELD(Sound, openSound);
  FIELD(Sound, throwSound);
  FIELD(Sound, coinSound);
  FIELD(Sound, fartSound);
  FIELD(Sound, powerUpSound);
  FIELD(Sound, heroLiftSound);
  FIELD(Sound, screamSound);
  FIELD(Sound, fireSound);
  FIELD(Sound, explodeSound);
  FIELD(Sound, cheerSound);

  const std::string lastHintKey = "lv32_hint_default";
  // Empty until Initialize fills it, because the hints for throwObjects come with the scene's own
  // data.
  ToDoList<std::string> hintKeys;
  std::vector<Tween> shaking;  // the plane's, while it falls
  int totalWeight = 3000;
};

REGISTER_COMPONENT(Level032);

}  // namespace quandrel::level032
