// She hides at the bottom of her pool while a prowler sits beside it, waiting for her to come up.
// The player slips her things to breathe through and sends his eyes elsewhere while she gulps air,
// until the police arrive. A float and a drained pool would give her away.
#include "engine/particles/particle_effect.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "levels/kit/progress_bar.h"
#include "levels/kit/trap_warning.h"
#include "shell/localization/localize_text.h"
#include "shell/localization/text_key.h"

namespace quandrel::level013 {

constexpr float kLineDelay = 2.25f, kLineFade = 0.25f;
constexpr int kScreamAfterLine = 2;

// Something she can breathe through without coming up.
struct Level013_BreathObject {
  FIELD(Ref<DraggableObject>, draggableObject);
  FIELD(bool, tweenToTarget, true);
  FIELD(Ref<Object>, target);  // where on her it is held
  OPTIONAL_FIELD(Ref<Object>, beforeBreath);
  OPTIONAL_FIELD(Ref<Object>, onBreath);
  OPTIONAL_FIELD(Ref<Object>, afterBreath);  // floats on the water once used
  FIELD(TextKey, hintKey);
  FIELD(std::string, logAction);
};

constexpr float kFigureSteps = 10;  // a second, as most levels: their slow loops need no more

class Level013 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    // The swimmer, the prowler, the straining buoy and what floats move on the same few frames.
    StartRoutine(StepFigures(kFigureSteps, ScaleEach(steppedFigures, steppedLoops)));
    if (replay) InitializeRoutines();
    WarnOnPickUp(this, buoy, girlDialog, "lv13_dialog_buoy");
    WarnOnPickUp(this, waterPump, girlDialog, "lv13_dialog_pump");
    for (const Level013_BreathObject& aid : breathObjects) {
      SoundOnPickUp(aid.draggableObject);
      AskForPatience(aid.draggableObject, girlArea);
    }
    for (const Ref<DraggableObject>& thing : {tennisBall, sack, fork, buoy, waterPump})
      SoundOnPickUp(thing);
    AskForPatience(tennisBall, windowArea);
    AskForPatience(sack, murderArea);
  }

  // The phone call begins only once the level has started, so none of it plays behind the
  // jump-scare warning, and the clock it holds is the clock that runs.
  void StartLevel() override {
    Level::StartLevel();
    if (replay) return;
    HoldForIntro();
    introRoutine = StartRoutine(Intro());
  }

  void ForceWin() override {
    Level::ForceWin();
    EndIntro();
  }

  Routine WaitForWin() override {
    co_await Until([this] { return hintKeys.Empty() || _win; });
  }

  Routine ShowWinEffect() override {
    if (!hintKeys.Empty()) co_return;
    co_await Seconds(3.5f);
    Play(policeSound);
    policeLights->Show();
    co_await Seconds(0.75f);
    murder->SetAnimation(murderCrawl, true);
    co_await Move(murder, murderRunPosition->Position(), 3);
    murder->Hide();
    Play(moveOnWaterSound);
    co_await Move(girl, girlOnWaterTarget->Position(), 0.75f);
    Play(breathSound);
    SetGirlBreath();
    co_await Seconds(1.5f);
  }

  Routine ShowLoseEffect() override {
    co_await Seconds(1.25f);
    murder->SetAnimation(murderSitSmile, true);
    Play(murderLaughSound);
    Say(dialog, "lv13_lose_dialog", 30);
    co_await Seconds(0.5f);
    SetGirlScare();
    co_await Seconds(1.5f);
    jumpScare->SetBlocksHits(true);
    Play(jumpScareSound);
    co_await Fade(jumpScare, 1, 0.1f);
    Play(screamSound);
    co_await Seconds(2);
  }

  void ShowHint() override { ShowHintText(hintKeys.RandomHint(lastHintKey)); }

 private:
  // The phone call

  Routine Intro() {
    dialogCanvasGroup->Show();
    Play(phoneSound);
    StartRoutine(ContinueOnTap());
    dialogTweens.clear();
    for (size_t i = 0; i < dialogs.size(); ++i) {
      currentDialogIndex = static_cast<int>(i);
      dialogTweens.push_back(Fade(dialogs[i], 1, kLineFade).SetDelay(i == 0 ? 0 : kLineDelay));
      co_await dialogTweens.back();
      if (i == kScreamAfterLine) Play(screamSound);
    }
    currentDialogIndex = static_cast<int>(dialogs.size());
    dialogTweens.push_back(Fade(dialogCanvasGroup, 0, 0.5f).SetDelay(kLineDelay));
    co_await dialogTweens.back();
    dialogCanvasGroup->Hide();
    if (HasResult()) co_return;
    ResumeAfterIntro();
    InitializeRoutines();
  }

  // Each tap brings the line now fading in, or the closing fade, to its end.
  Routine ContinueOnTap() {
    while (currentDialogIndex >= 0 && currentDialogIndex <= static_cast<int>(dialogs.size()) &&
           dialogCanvasGroup->IsActiveInHierarchy()) {
      if (continueBtn->isTap()) {
        continueBtn->ResetState();
        dialogTweens.at(currentDialogIndex).Complete();
      }
      co_await NextFrame();
    }
  }

  // A skip ends the call where it stands.
  void EndIntro() {
    introRoutine.Stop();
    for (const Tween& tween : dialogTweens) tween.Kill();
    dialogCanvasGroup->Hide();
  }

  void InitializeRoutines() {
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
    for (const Level013_BreathObject& aid : breathObjects) Watch(WaitForBreathObject(aid));
    Watch(WaitForFork(), WaitForWaterPump(), WaitForTennisBall(), WaitForSack(), WaitForBuoy());
    actionCount = static_cast<int>(hintKeys.Entries().size());
  }

  // The steps

  Routine WaitForBreathObject(Level013_BreathObject aid) {
    co_await Until([&] { return HeldOver(aid.draggableObject, girlArea) && ReadyForStep(); });
    BeginKeyStep(aid.hintKey.Name(), aid.logAction);
    aid.draggableObject->SetInteractable(false);
    if (aid.beforeBreath) aid.beforeBreath->Hide();
    if (aid.tweenToTarget) {
      aid.draggableObject->SetParent(aid.target->Parent());
      co_await Fit(aid.draggableObject, aid.target, 0.5f);
    }
    if (aid.onBreath) aid.onBreath->Show();
    Play(bubbleSound);
    breathEfx->Play();
    SetGirlBreath();
    co_await Seconds(2.5f);
    if (aid.onBreath) aid.onBreath->Hide();
    if (aid.afterBreath) {
      aid.afterBreath->Show();
      floatOnWaterObjs.push_back(aid.afterBreath);
    }
    SetGirlIdle();
    playingEffect = false;
  }

  Routine WaitForTennisBall() {
    co_await Until([this] { return HeldOver(tennisBall, windowArea) && ReadyForStep(); });
    BeginKeyStep("lv13_hint_tennis", "tennis_break_window");
    tennisBall->SetInteractable(false);
    co_await Fit(tennisBall, tennisBallTarget, 0.1f);
    tennisBall->Hide();
    windowBreak->Show();
    Play(windowBreakSound);
    murder->SetAnimation(murderLookWindow, true);
    co_await Seconds(0.5f);
    co_await SurfaceForBreath();
    playingEffect = false;
  }

  Routine WaitForSack() {
    co_await Until([this] { return HeldOver(sack, murderArea) && ReadyForStep(); });
    BeginKeyStep("lv13_hint_sack", "bag_cover_head");
    sack->Hide();
    murder->SetAnimation(murderSitBag, true);
    Play(murderInBagSound);
    co_await Seconds(0.5f);
    co_await SurfaceForBreath();
    playingEffect = false;
  }

  // Takes the air out of the float, so that she can breathe from it and stay down.
  Routine WaitForFork() {
    co_await Until(
        [this] { return HeldOver(fork, swimmingBuoyArea) && buoy->IsActiveInHierarchy(); });
    fork->Hide();
    buoy->Hide();
    puncturedBuoy->Show();
    buoyAirEfx->Play();
    Play(puncturedSound);
    LogFinishAction("fork_deflate_buoy", StepType::Normal_Step);
  }

  // The two traps

  Routine WaitForWaterPump() {
    co_await Until([this] { return HeldOver(waterPump, poolArea) && ReadyForStep(); });
    playingEffect = hasResult = true;
    LogFinishAction("water_pump", StepType::Wrong_Step);
    waterPump->SetInteractable(false);
    co_await Fit(waterPump, waterPumpTarget, 0.5f);
    Play(moveOnWaterSound);
    SetWaterDown();
    co_await Seconds(0.5f);
    _lose = true;
  }

  Routine WaitForBuoy() {
    co_await Until([this] { return HeldOver(buoy, girlArea) && ReadyForStep(); });
    LogFinishAction("buoy", StepType::Wrong_Step);
    playingEffect = hasResult = true;
    buoy->Hide();
    buoyOnGirlBody->Show();
    Play(moveOnWaterSound);
    Move(girl, girlOnWaterTarget->Position(), 1.5f);
    _lose = true;
  }

  // What the steps share

  bool ReadyForStep() const { return !playingEffect && !hasResult; }

  void SoundOnPickUp(Ref<DraggableObject> thing) {
    thing->OnStartDrag.Add(this, [] { SoundManager::PlayPickItemSound(); });
  }

  // Says why a right thing comes back when it is brought while she is still busy with the last.
  void AskForPatience(Ref<DraggableObject> thing, Ref<Area> area) {
    OnReleasedOver(this, thing, area, [this, thing] {
      if (thing->Interactable() && playingEffect && !hasResult)
        Say(girlDialog, "lv13_dialog_wait", 1.5f);
    });
  }

  void BeginKeyStep(const std::string& hintKey, std::string_view step) {
    TryRemoveHint(hintKey);
    LogFinishAction(step, StepType::Key_Step);
    playingEffect = true;
  }

  // Moves and turns the thing into the place of `target`, which shares its parent.
  Tween Fit(Ref<DraggableObject> thing, Ref<Object> target, float seconds) {
    return Sequence()
        .Append(MoveLocal(thing, target->LocalPosition(), seconds))
        .Join(RotateLocal(thing, target->LocalRotation(), seconds));
  }

  void TryRemoveHint(const std::string& key) {
    if (!hintKeys.Contains(key)) return;
    hintKeys.TickOff(key);
    progressBar->ShowDone(actionCount - static_cast<int>(hintKeys.Entries().size()), actionCount);
  }

  // While he looks away she comes up for one gulp of air.
  Routine SurfaceForBreath() {
    const Vec2 below = girl->Position();
    Play(moveOnWaterSound);
    co_await Move(girl, girlOnWaterTarget->Position(), 0.75f);
    Play(breathSound);
    SetGirlBreath();
    co_await Seconds(2.5f);
    Play(moveDownWaterSound);
    co_await Move(girl, below, 0.75f);
    SetGirlIdle();
    murder->SetAnimation(murderSit, true);
  }

  void SetGirlIdle() {
    girl->SetAnimation(girlIdle, true);
    breathEfx->Stop();
  }
  void SetGirlBreath() { girl->SetAnimation(girlBreath, true); }
  void SetGirlScare() {
    girl->SetAnimation(girlScare, true);
    breathEfx->Stop();
  }

  void SetWaterDown() {
    for (const Ref<Object>& thing : floatOnWaterObjs) MoveLocalY(thing, -180, 2).SetRelative();
  }

  // Sounds that outlast the level are stopped with it.
  SfxHandle Play(const Sound& sound) { return sounds.Play(sound); }
  void OnDeactivate() override { sounds.StopAll(); }

  // The intro
  FIELD(Ref<Object>, dialogCanvasGroup);
  FIELD(Refs<Object>, dialogs);
  FIELD(Ref<TouchableObject>, continueBtn);

  FIELD(Ref<ProgressBar>, progressBar);

  FIELD(Ref<DraggableObject>, tennisBall);
  FIELD(Ref<DraggableObject>, sack);
  FIELD(Ref<DraggableObject>, fork);
  FIELD(Ref<DraggableObject>, buoy);
  FIELD(Ref<DraggableObject>, puncturedBuoy);
  FIELD(Ref<DraggableObject>, waterPump);
  FIELD(std::vector<Level013_BreathObject>, breathObjects);

  FIELD(Ref<Object>, tennisBallTarget);
  FIELD(Ref<Object>, waterPumpTarget);
  FIELD(Ref<Object>, girlOnWaterTarget);
  FIELD(Ref<Object>, murderRunPosition);
  FIELD(Refs<Object>, floatOnWaterObjs);

  FIELD(Ref<Area>, swimmingBuoyArea);
  FIELD(Ref<Area>, girlArea);
  FIELD(Ref<Area>, windowArea);
  FIELD(Ref<Area>, poolArea);
  FIELD(Ref<Area>, murderArea);

  FIELD(Ref<Object>, windowBreak);
  FIELD(Ref<Object>, buoyOnGirlBody);
  FIELD(Ref<Object>, jumpScare);
  FIELD(Ref<Object>, policeLights);
  FIELD(Ref<ParticleEffect>, buoyAirEfx);
  FIELD(Ref<ParticleEffect>, breathEfx);
  FIELD(Ref<LevelDialog>, dialog);
  FIELD(Ref<LevelDialog>, girlDialog);  // her thoughts, when a trap is picked up

  FIELD(Ref<SkeletalUIAnimationController>, girl);
  FIELD(Ref<SkeletalUIAnimationController>, murder);
  FIELD(std::string, girlIdle);
  FIELD(std::string, girlBreath);
  FIELD(std::string, girlScare);
  FIELD(std::string, murderCrawl);
  FIELD(std::string, murderSit);
  FIELD(std::string, murderSitBag);
  FIELD(std::string, murderSitSmile);
  FIELD(std::string, murderLookWindow);

  FIELD(Sound, phoneSound);
  FIELD(Sound, windowBreakSound);
  FIELD(Sound, policeSound);
  FIELD(Sound, breathSound);
  FIELD(Sound, bubbleSound);
  FIELD(Sound, moveOnWaterSound);
  FIELD(Sound, moveDownWaterSound);
  FIELD(Sound, puncturedSound);
  FIELD(Sound, screamSound);
  FIELD(Sound, murderLaughSound);
  FIELD(Sound, jumpScareSound);
  FIELD(Sound, murderInBagSound);
  FIELD(Refs<SkeletalUIAnimationController>, steppedFigures);
  FIELD(Refs<Object>, steppedLoops);

  ToDoList<std::string> hintKeys{
      {"lv13_hint_bottle", "lv13_hint_bottle"}, {"lv13_hint_straw", "lv13_hint_straw"},
      {"lv13_hint_fish", "lv13_hint_fish"},     {"lv13_hint_tennis", "lv13_hint_tennis"},
      {"lv13_hint_sack", "lv13_hint_sack"},     {"lv13_hint_duck", "lv13_hint_duck"},
      {"lv13_hint_buoy", "lv13_hint_buoy"},     {"lv13_hint_balloon", "lv13_hint_balloon"},
      {"lv13_hint_tree", "lv13_hint_tree"}};
  const std::string lastHintKey = "lv13_default_hint";
  bool hasResult = false;      // a trap has fired
  bool playingEffect = false;  // steps take turns
  int actionCount = 0;
  int currentDialogIndex = 0;
  std::vector<Tween> dialogTweens;
  RoutineHandle introRoutine;
  LevelSounds sounds;
};

REGISTER_COMPONENT(Level013);

}  // namespace quandrel::level013
