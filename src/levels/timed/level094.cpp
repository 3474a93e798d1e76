// Her friends have buried her to the neck in the sand for a joke and stand by to watch her puff.
// Her lungs and a bar show how much air she has left: each of four things gives her air and fills
// it again. The fish has to be lured with the worm, and the oxygen is the carbon-dioxide can with
// its C wiped off. Once she has had all four, the pranksters stroll off; she is dug out and put
// under a sheet, to pay them back as a ghost. The carbon dioxide, the phone and the snake lose.
#include <algorithm>
#include <cmath>

#include "engine/particles/particle_effect.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "levels/kit/pressure_bar.h"
#include "levels/kit/trap_warning.h"
#include "shell/localization/localize_text.h"

namespace quandrel::level094 {

constexpr float kBreathSeconds = 2.5f;
constexpr float kFigureSteps = 10;  // a second: the idle figures rest cheaply
const std::string kShovelHint = "lv94_hint_shovel";
const std::string kFabricHint = "lv94_hint_fabric";
const std::string kGaspingFace = "face-dizzy";
const std::string kRelievedFace = "face-content";

// Something that gives her air: brought to her, or tapped where it lies.
struct Level094_BreathObject {
  OPTIONAL_FIELD(Ref<DraggableObject>, draggableObj);
  OPTIONAL_FIELD(Ref<TouchableObject>, touchableObj);
  FIELD(std::string, logAction);
  FIELD(std::string, hintKey);
  OPTIONAL_FIELD(Ref<Object>, animation);  // shown while it is at work
  FIELD(float, delayToBreath, 0);
};

class Level094 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    breathBar->onFull.Add(this, [this] { OnBreathRunOut(); });
    breathBar->onAlarm.Add(this, [this] { GaspForAir(); });
    for (const Ref<DraggableObject>& item : pickUps)
      item->OnStartDrag.Add(this, [this] { sounds.Play(pickItemSound); });
    WarnOnPickUp(this, carbonDioxide, girlDialog, "lv94_warn_co2",
                 [this] { return carbonDioxide->Interactable(); });
    WarnOnPickUp(this, phone, girlDialog, "lv94_warn_phone");
    WarnOnPickUp(this, snake, girlDialog, "lv94_warn_snake");
    StartRoutine(StepFigures(kFigureSteps, ScaleEach(steppedFigures)));
    if (replay) InitializeRoutines();
  }

  // The friends' joke begins once the level has started, never behind the warning, and holds the
  // clock that then runs.
  void StartLevel() override {
    Level::StartLevel();
    PauseBehindPopups();
    if (replay) return;
    HoldForIntro();
    introRoutine = StartRoutine(ShowIntro());
  }

  // The breath hints first, then the shovel, then the sheet.
  void ShowHint() override {
    if (HasResult()) return;
    std::vector<std::string> keys = hintKeys;
    if (keys.size() > 2) std::erase(keys, kShovelHint);
    if (keys.size() > 1) std::erase(keys, kFabricHint);
    ShowHintText(keys.empty() ? lastHintKey : Random::Pick(keys));
  }

  // A skip wins there and then: no clock or bar may run out behind it.
  void ForceWin() override {
    Level::ForceWin();
    introRoutine.Stop();
    breathBar->Stop();
    GameplayManager::Instance()->StopCountDown();
  }

  Routine ShowWinEffect() override {
    if (_forceWin && !wonByPlay) co_return;
    co_await Seconds(4.6f);  // they are back, and see the ghost, first
    co_await Fade(opacity, 1, 0.5f);
    ghostStand->Hide();  // the picture draws them afresh
    badGuys->SetActive(false);
    win->Show();
    co_await Fade(opacity, 0, 0.5f);
    sounds.Play(screamSound);
    co_await Seconds(3);
  }

  Routine ShowLoseEffect() override {
    breathBar->Hold();
    if (!detected) {
      co_await Seconds(2);
      co_return;
    }
    co_await Seconds(1.2f);  // her cry first, then his, in the same place
    girlDialog->HideDialog();
    Say(manDialog, "lv94_lose_man", 3.5f);
    sounds.Play(ahaSound);
    co_await RunBackToBuryHer();
    lose->Show();
    sounds.Play(jumpScareSound);
    co_await Fade(lose, 1, 0.2f);
    for (int scoop = 0; scoop < 3; ++scoop) {
      dustEfx->Emit(Random::Int(12, 18));
      sounds.Play(shovelSound);
      co_await Seconds(0.6f);
    }
    co_await Seconds(0.6f);
  }

  const std::vector<std::string>& HintKeys() const { return hintKeys; }

 private:
  void OnDeactivate() override { sounds.StopAll(); }

  // The joke, told in three bubbles

  Routine ShowIntro() {
    co_await Seconds(1);
    Say(manDialog, "lv94_intro_man", 3);
    co_await Seconds(1.5f);
    Say(dollDialog, "lv94_intro_doll", 3);
    co_await Seconds(2);
    Say(girlDialog, "lv94_intro_girl", 3);
    sounds.Play(helpSound);
    SetInteractable(true);  // she may be helped while she still speaks
    co_await Seconds(2);
    ResumeAfterIntro();
    InitializeRoutines();
  }

  void InitializeRoutines() {
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
    heartbeat->Show();
    breathBar->Restart();
    for (const Level094_BreathObject& breathObject : breathObjects)
      Watch(WaitForBreathObjects(breathObject));
    Watch(WaitForFish(), WaitForOxygen(), WaitForCarbonDioxide(), WaitForPhone(), WaitForSnake());
  }

  // Her breath

  // With a breath on its way the bar waits for it; else she has run out of air.
  void OnBreathRunOut() {
    if (waitForBreath || HasResult()) return;
    _lose = true;
    sounds.Play(chokeSound);
  }

  // Near the end of her air her face shows it, until the next breath.
  void GaspForAir() {
    if (HasResult()) return;
    girlFigure->Wear({kGaspingFace});
    Say(girlDialog, "lv94_gasp", 3);
  }

  Routine GirlBreath(float duration) {
    playingEffect = true;
    breathBar->Hold();
    girlFigure->Wear({kRelievedFace});
    girlBreathFace->Show();
    girlGruntFace->Hide();
    sounds.Play(breathSound);
    co_await Seconds(duration);
    girlFigure->Wear({});
    girlGruntFace->Show();
    girlBreathFace->Hide();
    playingEffect = false;
    if (HasResult() || dugOut) co_return;
    breathBar->Restart();
    FlashTheRefill();
  }

  // The bar springs back to full where it can be seen.
  void FlashTheRefill() {
    refillFlash->Hide();
    refillFlash->Show();
    PunchScale(breathBar, {0.08f, 0.3f}, 0.4f, 4);
  }

  // The steps

  bool Free() const { return !HasResult() && !playingEffect && !waitForBreath; }

  bool HeldOverGirl(Ref<DraggableObject> item) const { return Free() && HeldOver(item, girlArea); }

  Routine WaitForBreathObjects(Level094_BreathObject breathObject) {
    if (!breathObject.draggableObj && !breathObject.touchableObj) co_return;
    co_await Until([&] {
      if (breathObject.draggableObj) return HeldOverGirl(breathObject.draggableObj);
      return Free() &&
             (breathObject.touchableObj->isDoubleTap() || breathObject.touchableObj->isDrag());
    });
    if (breathObject.draggableObj) breathObject.draggableObj->Hide();
    if (breathObject.touchableObj) breathObject.touchableObj->Hide();
    sounds.Play(interactSound);
    LogFinishAction(breathObject.logAction, StepType::Key_Step);
    TryRemoveHint(breathObject.hintKey);
    if (breathObject.animation) breathObject.animation->Show();
    waitForBreath = true;
    co_await Seconds(breathObject.delayToBreath);
    co_await GirlBreath(kBreathSeconds);
    waitForBreath = false;
    if (breathObject.animation) breathObject.animation->Hide();
    if (++breathCount == static_cast<int>(breathObjects.size())) StartRoutine(BadGuysLeave());
  }

  Routine WaitForFish() {
    co_await Until([this] { return !HasResult() && HeldOver(worm, poolArea); });
    LogFinishAction("get_fish", StepType::Normal_Step);
    worm->Hide();
    sounds.Play(splashSound);
    fishAppearAnimation->Show();
  }

  Routine WaitForOxygen() {
    co_await Until([this] {
      return !HasResult() && HeldOver(fabricOxygen, carbonDioxideArea) &&
             !carbonDioxide->IsDragging() && !carbonDioxide->IsReturnPosition();
    });
    LogFinishAction("erase_letter_c", StepType::Normal_Step);
    carbonDioxide->SetInteractable(false);
    fabricOxygen->Hide();
    carbonDioxide->Hide();  // the wipe shows the can as it changes
    cleanLetterCAnimation->Show();
    sounds.Play(wipeSound);
    co_await Seconds(2.5f);
    cleanLetterCAnimation->Hide();
    oxygen->Show();
    fabricGirl->Show();
  }

  // The three that give her away

  Routine WaitForCarbonDioxide() {
    co_await Until([this] { return HeldOverGirl(carbonDioxide); });
    LogFinishAction("carbon_dioxide", StepType::Wrong_Step);
    carbonDioxide->Hide();
    LoseBy(carbonDioxideAnimation, "lv94_lose_co2", false);
  }

  Routine WaitForPhone() {
    co_await Until([this] { return HeldOverGirl(phone); });
    LogFinishAction("phone", StepType::Wrong_Step);
    phone->Hide();
    sounds.Play(phoneSound);
    LoseBy(phoneAnimation, "lv94_lose_phone", true);
  }

  Routine WaitForSnake() {
    co_await Until([this] { return HeldOverGirl(snake); });
    LogFinishAction("snake", StepType::Wrong_Step);
    snake->Hide();
    LoseBy(snakeAnimation, "lv94_lose_snake", true);
  }

  void LoseBy(Ref<Object> animation, std::string_view line, bool givesHerAway) {
    if (badGuyLeft) ComeBack();
    if (givesHerAway) TurnToLook();
    detected = givesHerAway;
    _lose = true;
    breathBar->Hold();
    sounds.Play(mysterySound);
    Say(girlDialog, line, 3);
    animation->Show();
  }

  // The pranksters go, and come back at a shout.

  Routine BadGuysLeave() {
    playingEffect = true;
    Say(manDialog, "lv94_dialog_leave", 3.5f);
    co_await Seconds(1);
    badGuys->SetActive(true);
    for (const Ref<SkeletalUIAnimationController>& friendFigure : badGuyFigures) {
      FaceSide(friendFigure, 1);
      friendFigure->SetAnimation("walk");
    }
    MoveLocalX(badGuys, badGuysGoneX, 2.5f);
    shovel->SetInteractable(true);
    co_await Seconds(2.5f);
    playingEffect = false;
    badGuyLeft = true;
    co_await Seconds(1);
    StartRoutine(WaitForRescueGirl());
  }

  // Heard her: they run back to her heap to tip more sand on it.
  Routine RunBackToBuryHer() {
    for (const Ref<SkeletalUIAnimationController>& friendFigure : badGuyFigures) {
      FaceSide(friendFigure, -1);
      friendFigure->SetAnimation("walk");
    }
    co_await MoveLocalX(badGuys, badGuysBuryX, 0.7f);
    for (const Ref<SkeletalUIAnimationController>& friendFigure : badGuyFigures)
      friendFigure->SetAnimation("laugh");
  }

  void ComeBack() {
    for (const Ref<SkeletalUIAnimationController>& friendFigure : badGuyFigures)
      friendFigure->SetAnimation("laugh");
    MoveLocalX(badGuys, badGuysHomeX, 0.4f);
  }

  // 1 turns a figure to the right, where the friends walk off; -1 to the left, where she is.
  static void FaceSide(const Ref<SkeletalUIAnimationController>& figure, float side) {
    const Vec2 size = figure->Scale();
    figure->SetScale(Vec2{side * std::abs(size.x), size.y});
  }

  // Caught out: both swing round to what gave her away, by her head.
  void TurnToLook() {
    for (const Ref<SkeletalUIAnimationController>& friendFigure : badGuyFigures) {
      FaceSide(friendFigure, -1);
      friendFigure->SetAnimation("startle", false);
      friendFigure->AddAnimation("point", false);
    }
  }

  Routine WaitForRescueGirl() {
    co_await Until([this] { return Free() && HeldOver(shovel, groundArea); });
    dugOut = true;
    breathBar->Stop();
    LogFinishAction("shovel", StepType::Key_Step);
    TryRemoveHint(kShovelHint);
    shovel->Hide();
    shovelAnimation->Show();
    for (int dig = 0; dig < 4; ++dig) {
      PlayGroundDustEffect();
      co_await Seconds(0.5f);
    }
    heartbeat->Hide();
    girlBuried->Hide();
    shovelAnimation->Hide();
    girlStand->Show();
    co_await Seconds(0.5f);
    sounds.Play(angrySound);
    Say(ghostDialog, "lv94_win_1", 2.5f);
    co_await Until([this] { return Free() && HeldOver(fabricGirl, girlStandArea); });
    wonByPlay = _win = true;
    LogFinishAction("fabric_cover", StepType::Key_Step);
    TryRemoveHint(kFabricHint);
    sounds.Play(interactSound);
    fabricGirl->Hide();
    girlStand->Hide();
    ghostStand->Show();
    co_await WalkBackToTheHeap();
    sounds.Play(laughSound);
    MoveLocalX(ghostStand, ghostLungeX, 0.4f);
    for (const Ref<SkeletalUIAnimationController>& friendFigure : badGuyFigures)
      friendFigure->SetAnimation("startle", false);
  }

  // Back from their ice cream, they stroll up to laugh at her, and find the heap empty.
  Routine WalkBackToTheHeap() {
    co_await Seconds(0.3f);
    ghostDialog->HideDialog();
    for (const Ref<SkeletalUIAnimationController>& friendFigure : badGuyFigures) {
      FaceSide(friendFigure, -1);
      friendFigure->SetAnimation("walk");
    }
    Say(manDialog, "lv94_dialog_back", 3);
    co_await MoveLocalX(badGuys, badGuysHomeX, 2);
    for (const Ref<SkeletalUIAnimationController>& friendFigure : badGuyFigures)
      friendFigure->SetAnimation("idle");
    co_await Seconds(1);
  }

  // Sand flies on every second stroke of the shovel.
  void PlayGroundDustEffect() {
    if (shovelCount++ % 2 != 0) return;
    groundEfx->Emit(Random::Int(10, 15));
    dustEfx->Emit(Random::Int(30, 40));
    sounds.Play(shovelSound);
  }

  void TryRemoveHint(const std::string& key) {
    const auto found = std::find(hintKeys.begin(), hintKeys.end(), key);
    if (found != hintKeys.end()) hintKeys.erase(found);
  }

  FIELD(std::vector<Level094_BreathObject>, breathObjects);
  FIELD(Ref<PressureBar>, breathBar);
  FIELD(Ref<Object>, heartbeat);
  FIELD(Refs<DraggableObject>, pickUps);
  FIELD(Refs<SkeletalUIAnimationController>, steppedFigures);
  FIELD(Ref<SkeletonGraphic>, girlFigure);

  FIELD(Ref<LevelDialog>, manDialog);
  FIELD(Ref<LevelDialog>, dollDialog);
  FIELD(Ref<LevelDialog>, girlDialog);
  FIELD(Ref<LevelDialog>, ghostDialog);

  FIELD(Ref<DraggableObject>, worm);
  FIELD(Ref<DraggableObject>, fabricOxygen);
  FIELD(Ref<DraggableObject>, fabricGirl);
  FIELD(Ref<DraggableObject>, carbonDioxide);
  FIELD(Ref<DraggableObject>, oxygen);
  FIELD(Ref<DraggableObject>, phone);
  FIELD(Ref<DraggableObject>, snake);
  FIELD(Ref<DraggableObject>, shovel);

  FIELD(Ref<Area>, poolArea);
  FIELD(Ref<Area>, girlArea);
  FIELD(Ref<Area>, girlStandArea);
  FIELD(Ref<Area>, groundArea);
  FIELD(Ref<Area>, carbonDioxideArea);

  FIELD(Ref<Object>, girlGruntFace);
  FIELD(Ref<Object>, girlBreathFace);
  FIELD(Ref<Object>, cleanLetterCAnimation);
  FIELD(Ref<Object>, snakeAnimation);
  FIELD(Ref<Object>, phoneAnimation);
  FIELD(Ref<Object>, carbonDioxideAnimation);
  FIELD(Ref<Object>, shovelAnimation);
  FIELD(Ref<Object>, fishAppearAnimation);
  FIELD(Ref<Object>, girlBuried);
  FIELD(Ref<Object>, girlStand);
  FIELD(Ref<Object>, ghostStand);
  FIELD(float, ghostLungeX);
  FIELD(Ref<Object>, badGuys);
  FIELD(Refs<SkeletalUIAnimationController>, badGuyFigures);
  FIELD(float, badGuysHomeX);
  FIELD(float, badGuysGoneX);
  FIELD(float, badGuysBuryX);  // where they stand to tip sand on her
  FIELD(Ref<Object>, refillFlash);

  FIELD(Ref<ParticleEffect>, groundEfx);
  FIELD(Ref<ParticleEffect>, dustEfx);
  FIELD(Ref<Object>, win);
  FIELD(Ref<Object>, lose);
  FIELD(Ref<Object>, opacity);

  FIELD(Sound, breathSound);
  FIELD(Sound, interactSound);
  FIELD(Sound, pickItemSound);
  FIELD(Sound, shovelSound);
  FIELD(Sound, splashSound);
  FIELD(Sound, wipeSound);
  FIELD(Sound, laughSound);
  FIELD(Sound, screamSound);
  FIELD(Sound, mysterySound);
  FIELD(Sound, jumpScareSound);
  FIELD(Sound, ahaSound);
  FIELD(Sound, chokeSound);
  FIELD(Sound, helpSound);
  FIELD(Sound, phoneSound);
  FIELD(Sound, angrySound);

  std::vector<std::string> hintKeys{"lv94_hint_fish",   "lv94_hint_straw", "lv94_hint_ant",
                                    "lv94_hint_oxygen", kShovelHint,       kFabricHint};
  const std::string lastHintKey = "lv94_hint_default";
  LevelSounds sounds;
  RoutineHandle introRoutine;
  int breathCount = 0;
  int shovelCount = 0;
  bool waitForBreath = false;  // a breath object is at work
  bool playingEffect = false;  // she breathes, or the pranksters go
  bool detected = false;       // the pranksters saw through it
  bool badGuyLeft = false;
  bool dugOut = false;  // the bar has stopped for good
  bool wonByPlay = false;
};

REGISTER_COMPONENT(Level094);

}  // namespace quandrel::level094
