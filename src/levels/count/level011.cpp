// A woman shivers in a cold, noisy, leaking bedroom and cannot sleep. Ten things put it right, in
// any order. Her husband must be asleep before anyone opens the wardrobe, where a prankster hides.
#include <algorithm>

#include "components/dynamic_sorting_order_graphic.h"
#include "components/scrollable_object.h"
#include "engine/particles/particle_effect.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "levels/kit/progress_bar.h"
#include "shell/localization/localize_text.h"

namespace quandrel::level011 {

constexpr float kWarmSeconds = 4;
constexpr float kCurtainOpenScale = 0.7f;
// Mended, the lamp is a soft night-light: the room stays dim enough to sleep in.
constexpr float kNightLightDarkness = 0.4f;
constexpr float kFigureSteps =
    10;  // a second: the couple's idle loops, as a cartoon's figures move

// What a hint may name: the keys still to do, less those that wait on another. The man can only be
// hugged, or the wardrobe opened safely, once he has his pillow; the window hides behind the
// curtain.
static std::vector<std::string> HintChoices(std::vector<std::string> pending) {
  const auto holds = [&](std::string_view key) {
    return std::ranges::find(pending, key) != pending.end();
  };
  const auto drop = [&](std::string_view key) { std::erase(pending, key); };
  if (holds("lv11_hint_pillow")) {
    drop("lv11_hint_wardrobe");
    drop("lv11_hint_man_hug");
  }
  if (holds("lv11_hint_curtain") && holds("lv11_hint_window")) drop("lv11_hint_window");
  return pending;
}

class Level011 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
    Watch(WaitForWine(), WaitForBlanket(), WaitForCurtain(), WaitForWindow(), WaitForRemote(),
          WaitForPlug(), WaitForPillow(), WaitForRug(), WaitForManOnBed(), WaitForOpenWardrobe(),
          WarnAtTheWardrobe());
    curtain->onStartDrag = [this] { Play(curtainSound); };
    sounds.Loop(electricSound);
    sounds.Loop(conditionerSound);
    sounds.Loop(catSound);
    coldSfx = sounds.Loop(coldSound);
    // The couple move on a few frames a second, so that a still room is not drawn every frame.
    StartRoutine(StepFigures(kFigureSteps, ScaleEach(steppedFigures)));
  }

  Routine WaitForWin() override {
    co_await Until([this] { return _win || hintKeys.empty(); });
  }

  Routine WaitForLose() override {
    co_await Until([this] { return _lose; });
  }

  // A skip ends on the spot, with her still awake.
  Routine ShowWinEffect() override {
    warmRoutine.Stop();
    if (!hintKeys.empty()) co_return;
    Play(peacefulSound);
    girl->SetAnimation(girlSleep, true);
    co_await Seconds(1.25f);
  }

  Routine ShowLoseEffect() override {
    co_await Seconds(0.5f);
    jumpScare->Show();
    Play(jumpScareSound);
    co_await Seconds(1.5f);
  }

  void ShowHint() override {
    const std::vector<std::string> choices = HintChoices(hintKeys);
    ShowHintText(choices.empty() ? lastHintKey : Random::Pick(choices));
  }

 private:
  // Her three warmers: each stops the shivering for a while, and the last for good.

  Routine WaitForWine() {
    co_await Until([this] { return HeldOver(wine, girlArea); });
    TryRemoveHint("lv11_hint_wine");
    LogFinishAction("wine", StepType::Key_Step);
    wine->SetInteractable(false);
    wineSortingOrder->ChangeSortingOrder(10);
    Play(pickItemSound);
    co_await Sequence()
        .Append(MoveLocal(wine, wineTarget->LocalPosition(), 0.5f))
        .Join(RotateLocal(wine, wineTarget->LocalRotation(), 0.5f))
        .Join(ScaleTo(wine, wineTarget->Scale(), 0.5f));
    Play(drinkSound);
    co_await Seconds(1);
    wine->Hide();
    RestartWarmEffect();
  }

  Routine WaitForBlanket() {
    co_await Until([this] { return HeldOver(blanket, girlArea); });
    TryRemoveHint("lv11_hint_blanket");
    LogFinishAction("blanket", StepType::Key_Step);
    blanket->SetInteractable(false);
    Play(pickItemSound);
    co_await MoveLocal(blanket, blanketTarget->LocalPosition(), 0.25f);
    blanket->Hide();
    blanketSpread->Show();
    RestartWarmEffect();
  }

  Routine WaitForRemote() {
    co_await Until([this] { return HeldOver(remote, conditionerArea); });
    TryRemoveHint("lv11_hint_conditioner");
    LogFinishAction("conditioner", StepType::Key_Step);
    remote->SetInteractable(false);
    co_await MoveLocal(remote, remoteTarget->LocalPosition(), 0.25f);
    Play(beepSound);
    conditionerBefore->Hide();
    conditionerAfter->Show();
    SoundManager::StopSfx(conditionerSound);
    co_await Seconds(0.5f);
    remote->Hide();
    RestartWarmEffect();
  }

  void RestartWarmEffect() {
    warmRoutine.Stop();
    warmRoutine = StartRoutine(PlayWarmEffect());
  }

  Routine PlayWarmEffect() {
    coldSfx.Stop();
    if (hintKeys.empty()) co_return;
    girl->SetAnimation(girlScare, true);
    // Warmer is not asleep: she says so while anything is left to do.
    Say(girlDialog, "lv11_dialog_still_awake", 2.5f);
    if (AllWarmersDone()) co_return;
    co_await Seconds(kWarmSeconds);
    // Once the level is decided, by her or by the clock, she stays as she is.
    if (HasResult() || hintKeys.empty() || GameplayManager::Instance()->State == GameState::END)
      co_return;
    girl->SetAnimation(girlCold, true);
    coldSfx = sounds.Loop(coldSound);
  }

  bool AllWarmersDone() const {
    return !wine->IsActiveInHierarchy() && conditionerAfter->IsActiveInHierarchy() &&
           !blanket->Interactable();
  }

  // The room

  Routine WaitForCurtain() {
    co_await Until(
        [this] { return curtainTouch->isDoubleTap() || curtain->Scale().x <= kCurtainOpenScale; });
    curtainTouch->SetInteractable(false);
    // Gathered at the end of its rod, it leaves the window free to be reached.
    curtainTouch->SetBlocksHits(false);
    TryRemoveHint("lv11_hint_curtain");
    LogFinishAction("curtain", StepType::Key_Step);
    Fade(shadowOnWindow, 0, 0.1f);
    Play(curtainSound);
    co_await Move(curtain, curtain->LeftLimit()->Position(), 0.3f);
  }

  // The curtain's cloth is as wide as its edge is far from the left end of the rod.
  // It moves the curtain only through setters, which tell of a change themselves.
  void Tick() override {
    HeldStill();
    if (!curtain->Interactable()) return;
    const float left = curtain->LeftLimit()->Position().x;
    const float span = curtain->RightLimit()->Position().x - left;
    if (span <= 0) return;
    const float t = std::clamp((curtain->Position().x - left) / span,
                               curtain->LeftLimit()->Scale().x, curtain->RightLimit()->Scale().x);
    curtainTransform->SetScale(Vec2{t, curtain->Scale().y});
    curtain->SetScale(curtainTransform->Scale());
  }

  Routine WaitForWindow() {
    co_await Until([this] {
      return window->Position().x >= windowTarget->Position().x || windowTouch->isDoubleTap();
    });
    TryRemoveHint("lv11_hint_window");
    LogFinishAction("window", StepType::Key_Step);
    window->SetInteractable(false);
    Move(window, window->RightLimit()->Position(), 0.25f);
    SoundManager::StopSfx(catSound);
  }

  Routine WaitForPlug() {
    co_await Until([this] {
      return plug->Position().y <= plugTarget->Position().y || plugTouch->isDoubleTap();
    });
    TryRemoveHint("lv11_hint_plug");
    LogFinishAction("electric_light_plug", StepType::Key_Step);
    plug->SetInteractable(false);
    Move(plug, plug->BottomLimit()->Position(), 0.05f);
    electricEfx->Stop();
    SoundManager::StopSfx(electricSound);
    Play(pickItemSound);
    lightBulb->SetAnimation(lightOn, false);
    Fade(darkness, kNightLightDarkness, 0.4f);
    nightLight->SetAlpha(0);
    nightLight->Show();
    Fade(nightLight, 1, 0.6f);
  }

  Routine WaitForRug() {
    co_await Until([this] { return HeldOver(rug, ceilArea); });
    TryRemoveHint("lv11_hint_water_drop");
    LogFinishAction("rug", StepType::Key_Step);
    Play(pickItemSound);
    rug->Hide();
    rugOnCeil->Show();
    waterDropEfx->Stop();
  }

  // The husband

  Routine WaitForPillow() {
    co_await Until([this] { return HeldOver(pillow, manArea) && !playingEffect && !hasResult; });
    TryRemoveHint("lv11_hint_pillow");
    LogFinishAction("pillow", StepType::Key_Step);
    playingEffect = manSleep = true;
    Play(pickItemSound);
    pillow->Hide();
    man->SetAnimation(manWalk, true);
    co_await Move(man, manWalkRight->Position(), 1).SetEase(Ease::InOutSine);
    man->SetScale(Vec2{-1, 1});
    co_await Move(man, manWalkLeft->Position(), 2).SetEase(Ease::InOutSine);
    man->Hide();
    manOnBed->Show();
    pillowMan->Show();
    sounds.Loop(manSleepSound);
    playingEffect = false;
  }

  Routine WaitForManOnBed() {
    co_await Until([this] {
      return (manOnBedTouch->isDrag() && manOnBedTouch->lastDragVector.y > 0) ||
             manOnBedTouch->isDoubleTap();
    });
    manOnBed->SetBlocksHits(false);
    TryRemoveHint("lv11_hint_man_hug");
    LogFinishAction("man_hug", StepType::Key_Step);
    Play(pickItemSound);
    manOnBedTouch->SetInteractable(false);
    manOnBed->SetAnimation(manSleepHug, true);
    hugHearts->Show();
  }

  Routine WaitForOpenWardrobe() {
    co_await Until([this] { return wardrobeTouch->isDoubleTap() && !hasResult; });
    Play(openWardrobeSound);
    wardrobe->SetAnimation(wardrobeOpen, false);
    wardrobePeek->Hide();
    thirdPerson->Show();
    if (!manSleep) {
      LogFinishAction("open_wardrobe_awake", StepType::Wrong_Step);
      Play(mysteriousSound);
      hasResult = true;
      _lose = true;
      co_return;
    }
    wardrobeTouch->SetInteractable(false);
    TryRemoveHint("lv11_hint_wardrobe");
    LogFinishAction("open_wardrobe", StepType::Key_Step);
    co_await Seconds(0.5f);
    thirdPerson->SetAnimation(thirdPersonRun, true);
    co_await Move(thirdPerson, thirdPersonRunTarget1->Position(), 0.5f).SetEase(Ease::InOutSine);
    co_await Move(thirdPerson, thirdPersonRunTarget2->Position(), 2.5f).SetEase(Ease::InOutSine);
  }

  // A touch on the wardrobe that leaves it shut, while he is still up, has him say why it must
  // wait.
  Routine WarnAtTheWardrobe() {
    co_await Until([this] {
      if (manSleep || hasResult) return true;
      if (wardrobeTouch->isTap()) {
        Play(wardrobeRattleSound);
        Say(manDialog, "lv11_dialog_wardrobe", 2.5f);
      }
      return false;
    });
  }

  // Each key goes once; a second removal does nothing.
  void TryRemoveHint(std::string_view key) {
    if (const auto found = std::ranges::find(hintKeys, key); found != hintKeys.end())
      hintKeys.erase(found);
    progressBar->ShowDone(kTaskCount - static_cast<int>(hintKeys.size()), kTaskCount);
  }

  SfxHandle Play(const Sound& sound) { return sounds.Play(sound); }
  // Play(PlayWaterDropSound) is bound to each drip in the template.
  OPERATION(PlayWaterDropSound) { Play(waterDropSound); }
  void OnDeactivate() override { sounds.StopAll(); }

  FIELD(Ref<DraggableObject>, blanket);
  FIELD(Ref<DraggableObject>, pillow);
  FIELD(Ref<DraggableObject>, wine);
  FIELD(Ref<DraggableObject>, remote);
  FIELD(Ref<DraggableObject>, rug);

  FIELD(Ref<ScrollableObject>, plug);
  FIELD(Ref<ScrollableObject>, window);
  FIELD(Ref<ScrollableObject>, curtain);
  FIELD(Ref<TouchableObject>, plugTouch);
  FIELD(Ref<TouchableObject>, windowTouch);
  FIELD(Ref<TouchableObject>, curtainTouch);
  FIELD(Ref<TouchableObject>, manOnBedTouch);
  FIELD(Ref<TouchableObject>, wardrobeTouch);

  FIELD(Ref<Object>, blanketTarget);
  FIELD(Ref<Object>, blanketSpread);  // over her, once the folded one has been brought
  FIELD(Ref<Object>, remoteTarget);
  FIELD(Ref<Object>, curtainTransform);  // the cloth, whose width follows the curtain's edge
  FIELD(Ref<Object>, windowTarget);
  FIELD(Ref<Object>, plugTarget);
  FIELD(Ref<Object>, manWalkLeft);
  FIELD(Ref<Object>, manWalkRight);
  FIELD(Ref<Object>, thirdPersonRunTarget1);
  FIELD(Ref<Object>, thirdPersonRunTarget2);
  FIELD(Ref<Object>, wineTarget);

  FIELD(Ref<Object>, conditionerBefore);
  FIELD(Ref<Object>, conditionerAfter);
  FIELD(Ref<Object>, rugOnCeil);
  FIELD(Ref<Object>, pillowMan);
  FIELD(Ref<Object>, jumpScare);

  FIELD(Ref<Area>, manArea);
  FIELD(Ref<Area>, girlArea);
  FIELD(Ref<Area>, conditionerArea);
  FIELD(Ref<Area>, ceilArea);

  FIELD(Ref<DynamicSortingOrderGraphic>, wineSortingOrder);
  FIELD(Ref<Object>, shadowOnWindow);
  FIELD(Ref<Object>, darkness);
  FIELD(Ref<LevelDialog>, manDialog);
  FIELD(Ref<LevelDialog>, girlDialog);
  FIELD(Ref<Object>, nightLight);
  FIELD(Ref<ProgressBar>, progressBar);
  FIELD(Ref<Object>, wardrobePeek);  // eyes at the crack of its doors, until it is opened
  FIELD(Ref<Object>, hugHearts);

  FIELD(Ref<SkeletalUIAnimationController>, lightBulb);
  FIELD(Ref<SkeletalUIAnimationController>, girl);
  FIELD(Ref<SkeletalUIAnimationController>, man);
  FIELD(Ref<SkeletalUIAnimationController>, manOnBed);
  FIELD(Ref<SkeletalUIAnimationController>, wardrobe);
  FIELD(Ref<SkeletalUIAnimationController>, thirdPerson);
  FIELD(Refs<SkeletalUIAnimationController>, steppedFigures);

  FIELD(std::string, lightOn);
  FIELD(std::string, girlSleep);
  FIELD(std::string, girlScare);  // warm for a while
  FIELD(std::string, girlCold);
  FIELD(std::string, manWalk);
  FIELD(std::string, manSleepHug);
  FIELD(std::string, wardrobeOpen);
  FIELD(std::string, thirdPersonRun);

  FIELD(Ref<ParticleEffect>, electricEfx);
  FIELD(Ref<ParticleEffect>, waterDropEfx);

  FIELD(Sound, beepSound);
  FIELD(Sound, curtainSound);
  FIELD(Sound, drinkSound);
  FIELD(Sound, waterDropSound);
  FIELD(Sound, jumpScareSound);
  FIELD(Sound, pickItemSound);
  FIELD(Sound, openWardrobeSound);
  FIELD(Sound, wardrobeRattleSound);
  FIELD(Sound, mysteriousSound);
  FIELD(Sound, peacefulSound);
  FIELD(Sound, electricSound);
  FIELD(Sound, conditionerSound);
  FIELD(Sound, catSound);
  FIELD(Sound, coldSound);
  FIELD(Sound, manSleepSound);

  std::vector<std::string> hintKeys{
      "lv11_hint_wine",        "lv11_hint_blanket", "lv11_hint_curtain", "lv11_hint_window",
      "lv11_hint_conditioner", "lv11_hint_plug",    "lv11_hint_pillow",  "lv11_hint_water_drop",
      "lv11_hint_man_hug",     "lv11_hint_wardrobe"};
  static constexpr int kTaskCount = 10;
  const std::string lastHintKey = "lv11_default_hint";
  bool playingEffect = false;  // the husband is on his way to bed
  bool hasResult = false;      // the wardrobe was opened while he was up
  bool manSleep = false;       // he has his pillow
  RoutineHandle warmRoutine;
  SfxHandle coldSfx;
  LevelSounds sounds;
};

REGISTER_COMPONENT(Level011);

}  // namespace quandrel::level011
