// The moon eats whoever sleeps tonight. Eight things each keep a man awake for ten seconds more.
#include "components/scrollable_object.h"
#include "engine/tween/clip.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/pressure_bar.h"
#include "shell/localization/text_key.h"

namespace quandrel::level070 {

// Rope and Picture are the only values the code treats specially: Rope puts the tether on him for
// good and Picture gives the moon its own animation. The others differ only by their Remedy data.
NAMED_ENUM(ItemLevel70, Energy, Matchbox, Rope, Phone, GirfBox, spring, Picture, Control);

constexpr float kSleepyAfter = 5;  // seconds on the bar
// The clock runs from hour 0 to this hour. The remedies together take it up to one hour short, and
// the win effect turns it through the last.
constexpr float kNightHours = 6;
// Twelve hours make one full turn of -360 degrees.
constexpr float kDegreesPerHour = -30;

// One way to keep him awake, and the scene that it plays.
struct Remedy {
  FIELD(ItemLevel70, type);
  FIELD(Ref<DraggableObject>, item);
  FIELD(Ref<Area>, area);
  FIELD(std::string, step);
  FIELD(std::string, hint);
  FIELD(std::string, animation);
  FIELD(SkinNames, skins);
  // Sets the length of the scene, of the clock's turn and of the chat line alike.
  FIELD(float, seconds);
  // Left empty, he says nothing.
  FIELD(std::string, chat);
  OPTIONAL_FIELD(Sound, sound);
  OPTIONAL_FIELD(Ref<Object>, effect);  // shown while the scene lasts
};

constexpr float kFigureSteps = 10;  // a second, with the idle effects: smooth enough, and cheap

class Level070 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    manSkeleton->GetSkeletonGraphic()->animationEvent.Add(
        this, [this](std::string_view event) { HandleEvent(event); });
    sleepBar->onFull.Add(this, [this] { FallAsleep(); });
    monsterDrinkDg->OnStartDrag.Add(this, [this] { Play(pickItem); });

    Watch(WaitTurnOnPhone(), WaitInteractWardrobe());
    // Each remedy gets its own watcher and its own entry in the hint list, so that list also
    // counts the remedies still unused.
    for (const Remedy& remedy : remedies) {
      remedy.item->OnStartDrag.Add(this, [this] { Play(pickItem); });
      itemLevelHint.Add(remedy.type, remedy.hint);
      Watch(InteractWith(remedy));
    }
    // The handle is kept so that ForceWin can stop the intro, which would otherwise end by
    // starting the bar.
    introRoutine = StartRoutine(Intro());
    // The man, the moon, the news as it comes on and the sheep on the little screen move on the
    // same few frames; the two on the news, which fill much of the screen, on every other one.
    // The moon in the window waits while the news, grown to its full size, hides it.
    StartRoutine(StepFigures(kFigureSteps, [this, figures = ScaleEach(steppedFigures, {tvIntro}),
                                            moonSteps = ScaleEach({moon})](float scale) {
      figures(scale);
      // A scale of 0 holds the moon still without ending the shared stepping routine.
      moonSteps(NewsHidesTheMoon() ? 0 : scale);
      ewe->speed = scale;
    }));
    StartRoutine(StepFigures(kFigureSteps / 2, ScaleEach(newsFigures)));
  }

  bool NewsHidesTheMoon() const {
    // The first test lets the moon move again once tvIntro is hidden, whatever scale newsCloseUp
    // is left at.
    return tvIntro->IsActiveInHierarchy() && newsCloseUp->Scale().x >= 1;
  }

  void StartLevel() override {
    Level::StartLevel();
    PauseBehindPopups();
  }

  // The wardrobe's hint comes first, then the phone's, and only when both flags are set a random
  // one from the remedies left.
  void ShowHint() override {
    if (HasResult()) return;
    if (!openWardrobe) return ShowHintText("lv70_hint_1");
    ShowHintText(turnOnPhone ? itemLevelHint.RandomHint() : "lv70_hint_2");
  }

  // With the intro stopped, its own hiding of the news may never be reached, so that is done here.
  void ForceWin() override {
    Level::ForceWin();
    introRoutine.Stop();
    tvIntro->Hide();
    StopCounting();
  }

  Routine ShowWinEffect() override {
    // PlayScene hides its effect before it clears inScene, so no effect is left showing over the
    // win.
    co_await Until([this] { return !inScene; });  // a skip may come in the middle of one
    Fade(sleepBar, 0, 0.5f);
    co_await Seconds(0.5f);
    Act("triumph", winSkin);
    moon->SetAnimation("give-up");
    Say(chatMoon, "lv70_chat_8", 4.5f);
    chatMoon->messageText->TypeText(Localized("lv70_chat_8"), 2).SetEase(Ease::Linear);
    co_await Seconds(4.5f);

    // None of these tweens is awaited, so moonset, the fades and the clock share the one second
    // waited for below.
    MoveY(moon, 5, 1).SetRelative().SetEase(Ease::Linear);
    Fade(windowDarkCanvasGroup, 0, 1);
    Fade(windowLightCanvasGroup, 1, 1);
    Fade(darkCanvasGroup, 0, 1);
    Fade(lightCanvasGroup, 1, 1);
    TurnClockTo(kNightHours, 1);
    co_await Seconds(1);

    // Time to get up.
    Play(alarmSound);
    PunchRotation(clock, 25, 2, 40);
    // Uses the sleeping look without FallAsleep, which would set _lose.
    Snore();
    co_await Seconds(1);
  }

  Routine ShowLoseEffect() override {
    moon->Hide();
    supper->Show();
    Play(supperSound);
    co_await Seconds(1);
  }

 private:
  // Items are refused for these 7.5 seconds, because canInteract stays false until StartCounting.
  // The wardrobe and phone do not check it.
  Routine Intro() {
    co_await Seconds(1.5f);
    tvIntro->Show();
    Play(introSound);
    Act("watch", {});
    co_await Seconds(6);
    tvIntro->Hide();
    Fade(sleepBar, 1, 0.3f);
    StartCounting();
  }

  // The sleep bar

  void StartCounting() {
    canInteract = true;
    // The bar restarts before the routine that reads its elapsed time, so that time left from the
    // last round cannot make him sleepy at once.
    sleepBar->Restart();
    stateAnimRoutine = StartRoutine(CoolDownChangeAnim());
  }

  // Used both when a scene begins and when the level ends: no further item is taken, the bar
  // cannot fill, and the change to sleepy cannot break in on another animation.
  void StopCounting() {
    canInteract = false;
    sleepBar->Hold();
    stateAnimRoutine.Stop();
  }

  Routine CoolDownChangeAnim() {
    Act("idle", {});
    moon->SetAnimation("idle");
    co_await Until([this] { return sleepBar->Elapsed() >= kSleepyAfter; });
    Act("scare", sleepySkin);
    Play(yawnSound);
    moon->SetAnimation("hungry");
  }

  void FallAsleep() {
    StopCounting();
    Snore();
    _lose = true;
  }

  void Snore() {
    Act("sleep", loseSkin);
    Play(snoreSound);
    snoring->Show();
  }

  // Side steps

  Routine WaitInteractWardrobe() {
    // Either a double tap or a scroll as far as one of the targets will do, in either direction.
    co_await Until([this] {
      const float x = wardrobeScroll->Position().x;
      return wardrobeTap->isDoubleTap() || x >= rightWardrobeTarget->Position().x ||
             x <= leftWardrobeTarget->Position().x;
    });
    Open(wardrobe, wardrobeOpenObj, openWardrobeSound);
    LogFinishAction("wardrobe", StepType::Normal_Step);
    openWardrobe = true;
    wardrobeScroll->Hide();
  }

  Routine WaitTurnOnPhone() {
    co_await Until([this] { return phoneTap->isDoubleTap(); });
    Open(phoneTap, phoneDg, phoneSound);
    LogFinishAction("phone", StepType::Normal_Step);
    turnOnPhone = true;
  }

  // The eight remedies

  Routine InteractWith(Remedy remedy) {
    // Capturing by reference holds across the wait because remedy is a by-value parameter, kept in
    // the coroutine's own frame.
    co_await Until([&] { return canInteract && DroppedOn(remedy.item, remedy.area); });
    StopCounting();
    LogFinishAction(remedy.step, StepType::Key_Step);
    // Ticked off before the scene, since PlayScene works out the hour from the entries left.
    itemLevelHint.TickOff(remedy.type);
    remedy.item->Hide();
    if (remedy.type == ItemLevel70::Rope) {
      // Set before PlayScene, so that the rope skin is already on in the rope's own scene.
      useRope = true;
      tether->Show();
    }

    co_await PlayScene(remedy);
    if (itemLevelHint.Empty()) _win = true;
    // _win may also have been set by a skip during the scene. Either way the bar must not start
    // again behind the win.
    if (_win) {
      Act("idle", {});
    } else {
      StartCounting();
    }
  }

  Routine PlayScene(Remedy remedy) {
    inScene = true;
    Play(remedy.sound);
    Act(remedy.animation, remedy.skins);
    moon->SetAnimation(remedy.type == ItemLevel70::Picture ? "smug" : "cross");
    // With eight remedies, the first use leaves 7/8, so the clock goes to 5 * 0.125 = 0.625 hours.
    // The last leaves 0, and it reaches 5.
    const float shareLeft = static_cast<float>(itemLevelHint.Entries().size()) / remedies.size();
    TurnClockTo((kNightHours - 1) * (1 - shareLeft), remedy.seconds);
    if (!remedy.chat.empty()) Say(chat, remedy.chat, remedy.seconds);
    if (remedy.effect) remedy.effect->Show();

    co_await Seconds(remedy.seconds);
    if (remedy.effect) remedy.effect->Hide();
    inScene = false;
  }

  // Sounds follow events in the man's animation, which keeps them in time with his movements.
  // Other event names are ignored.
  void HandleEvent(std::string_view event) {
    if (event == "slap") Play(slapSound);
    if (event == "loxo") Play(springSound);
    if (event == "gulp") Play(drinkSound);
    if (event == "burp") Play(drink2Sound);
    if (event == "gasp") Play(ohShitSound);
  }

  // Once the rope is in his hair it stays there, whatever else he wears.
  void Act(std::string_view animation, SkinNames skins) {
    // skins is this call's own copy, so the rope is not added to the remedy's list or to the
    // stored skins.
    if (useRope) skins.push_back(ropeSkin);
    mixSkinMan->ApplySkin(skins, false);
    manSkeleton->SetAnimation(animation);
  }

  void TurnClockTo(float hour, float seconds) {
    // clockHour takes the new hour at once while the tween starts from the old one, so turns join
    // up. At 1.25 hours the hour hand stands at -37.5 degrees and the minute hand at -450, a turn
    // and a quarter.
    TweenValue(std::exchange(clockHour, hour), hour, seconds, [this](float now) {
      hourHand->SetRotation(now * kDegreesPerHour);
      minuteHand->SetRotation(now * kDegreesPerHour * 12);
    });
  }

  FIELD(std::vector<Remedy>, remedies);
  FIELD(Ref<PressureBar>, sleepBar);
  FIELD(Ref<Object>, tvIntro);
  FIELD(Ref<Object>, newsCloseUp);

  FIELD(Ref<SkeletalUIAnimationController>, manSkeleton);
  FIELD(Ref<MixAndMatchGraphic>, mixSkinMan);
  FIELD(SkinNames, sleepySkin);
  FIELD(SkinNames, loseSkin);
  FIELD(SkinNames, winSkin);
  FIELD(std::string, ropeSkin);
  FIELD(Ref<Object>, tether);
  FIELD(Ref<Object>, snoring);
  FIELD(Ref<LevelDialog>, chat);

  FIELD(Ref<Object>, wardrobe);
  FIELD(Ref<Object>, wardrobeOpenObj);
  FIELD(Ref<TouchableObject>, wardrobeTap);
  FIELD(Ref<ScrollableObject>, wardrobeScroll);
  FIELD(Ref<Object>, leftWardrobeTarget);
  FIELD(Ref<Object>, rightWardrobeTarget);
  FIELD(Ref<TouchableObject>, phoneTap);
  FIELD(Ref<DraggableObject>, phoneDg);
  FIELD(Ref<DraggableObject>, monsterDrinkDg);  // an empty can, of no use

  FIELD(Ref<SkeletalUIAnimationController>, moon);
  FIELD(Refs<SkeletalUIAnimationController>, steppedFigures);
  FIELD(Refs<SkeletalUIAnimationController>, newsFigures);
  FIELD(Ref<Clip>, ewe);
  FIELD(Ref<Object>, supper);
  FIELD(Ref<LevelDialog>, chatMoon);
  FIELD(Ref<Object>, clock);
  FIELD(Ref<Object>, hourHand);
  FIELD(Ref<Object>, minuteHand);
  FIELD(Ref<Object>, darkCanvasGroup);
  FIELD(Ref<Object>, lightCanvasGroup);
  FIELD(Ref<Object>, windowDarkCanvasGroup);
  FIELD(Ref<Object>, windowLightCanvasGroup);

  FIELD(Sound, pickItem);
  FIELD(Sound, introSound);
  FIELD(Sound, phoneSound);
  FIELD(Sound, openWardrobeSound);
  FIELD(Sound, drinkSound);
  FIELD(Sound, drink2Sound);
  FIELD(Sound, slapSound);
  FIELD(Sound, springSound);
  FIELD(Sound, ohShitSound);
  FIELD(Sound, yawnSound);
  FIELD(Sound, snoreSound);
  FIELD(Sound, supperSound);
  FIELD(Sound, alarmSound);

  // Filled in Initialize and emptied as remedies are used. It supplies the hints, the clock's
  // progress and the test for winning.
  ToDoList<ItemLevel70> itemLevelHint;
  RoutineHandle introRoutine;
  RoutineHandle stateAnimRoutine;
  // The hour last asked for, which the hands may still be turning towards.
  float clockHour = 0;
  bool canInteract = false;
  bool inScene = false;
  bool useRope = false;
  bool openWardrobe = false;
  bool turnOnPhone = false;
};

REGISTER_COMPONENT(Level070);

}  // namespace quandrel::level070
