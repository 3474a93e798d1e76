// A prince has found a slipper and looks for the foot it fits. The princess, the witch and the cat
// all stand ready to be tried, and each try goes comically wrong. Two birds tap at the window: they
// saw whose slipper it is, and only letting them in finds the prince his bride.
#include <array>

#include "components/scrollable_object.h"
#include "components/touchable_object.h"
#include "engine/particles/particle_effect.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "levels/kit/trap_warning.h"
#include "shell/localization/localize_text.h"
#include "shell/localization/text_key.h"

namespace quandrel::level052 {

constexpr float kIntroWait = 2, kIntroLine = 4, kBirdLine = 3;
constexpr float kHorrified = 1.6f, kSpellLine = 1.6f;
constexpr float kCarriedTilt = -15;
constexpr float kFigureSteps = 10;  // a second: the whole cast moves on the same few frames

class Level052 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    StartRoutine(StepFigures(kFigureSteps, ScaleEach(steppedFigures)));
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
    // His hand is empty while the slipper is carried, and holds it again once it is back.
    slipperDg->OnStartDrag.Add(this, [this] {
      prince->SetAnimation("give", false);
      Play(pickSound);
    });
    // Whoever he tries it on, the birds at the window know better, and say so at once.
    WarnOnPickUp(this, slipperDg, birdsCue, "lv52_birds_know");
    slipperDg->OnReturnToStartPos.Add(this, [this] {
      if (canInteract) prince->SetAnimation("idle", true);
    });
  }

  // The intro starts with the level, never behind a popup that holds it.
  void StartLevel() override {
    Level::StartLevel();
    introRoutine = StartRoutine(Intro());
  }

  Routine WaitForWin() override {
    co_await Until([this] { return _win; });
    canInteract = false;
  }

  Routine WaitForLose() override {
    co_await Until([this] { return _lose; });
    canInteract = false;
  }

  Routine ShowLoseEffect() override { co_await Seconds(0.1f); }
  Routine ShowWinEffect() override;

  // A skip ends whatever is playing: the intro, or a try that would lose.
  void ForceWin() override {
    const bool decided = HasResult();
    Level::ForceWin();
    if (decided) return;  // the window is already open, or the try has played to its end
    canInteract = false;
    introRoutine.Stop();
    princeBubble->HideDialog();
    HandOverTheSlipper();
    if (!canShowWin) {
      tryRoutine.Stop();
      return;
    }
    OpenWindow();
  }

  void ShowHint() override {
    if (!_win) ShowHintText("lv52_hint");
  }

 private:
  Routine Intro() {
    canInteract = false;
    co_await Seconds(kIntroWait);
    Play(voiceIntro);
    TypeLine(princeBubble, "lv52_prince_slipper", 3);
    princeHolding->SetAnimation("talk", true);
    co_await Seconds(kIntroLine);
    princeBubble->HideDialog();
    HandOverTheSlipper();
    prince->SetAnimation("idle", true);
    slipperDg->Show();
    windowTouch->Show();
    canInteract = true;
    StartRoutine(WaitInteractWindow());
    StartRoutine(WaitForTry());
  }

  // He holds the slipper from the start; once it can be taken, the one in his hand is the one the
  // player drags.
  void HandOverTheSlipper() {
    princeHolding->Hide();
    prince->Show();
  }

  // The one right move.
  Routine WaitInteractWindow() {
    co_await Until([this] {
      return canInteract &&
             DoubleTappedOrSlid(windowTouch, windowScroll, leftWindowTarget, rightWindowTarget);
    });
    LogFinishAction("open_Window", StepType::Key_Step);
    _win = true;
    canInteract = false;
    OpenWindow();
  }

  void OpenWindow() {
    Hush(birdsCue);
    Play(soundOpenWindow);
    windowScroll->Hide();
    windowOpen->Show();
    windowOpen->SetScale({0.85f, 1});
    ScaleTo(windowOpen, 1, 0.3f).SetEase(Ease::OutBack);
  }

  // The wrong moves: whichever comes first plays its own short story, and the level is lost.
  Routine WaitForTry() {
    const auto only = [this](Ref<Area> area, std::initializer_list<Ref<Area>> others) {
      if (!DroppedOn(slipperDg, area)) return false;
      for (const Ref<Area>& other : others)
        if (Over(slipperDg, other)) return false;
      return true;
    };
    int chosen = -1;
    co_await Until([&] {
      if (!canInteract) return false;
      if (only(princessArea, {witchArea, catArea}))
        chosen = 0;
      else if (only(catArea, {princessArea}))
        chosen = 1;
      else if (only(witchArea, {princessArea}))
        chosen = 2;
      else if (witchTouch->isTap())
        chosen = 3;
      else if (princessTouch->isTap())
        chosen = 4;
      return chosen >= 0;
    });
    static constexpr const char* kSteps[] = {"slipper_princess", "slipper_cat", "slipper_witch",
                                             "interact_witch", "interact_princess"};
    canShowWin = canInteract = false;
    Hush(birdsCue);
    slipperDg->Hide();
    if (chosen == 3) witchTouch->Hide();
    if (chosen == 4) princessTouch->Hide();
    LogFinishAction(kSteps[chosen], StepType::Wrong_Step);
    tryRoutine = StartRoutine(chosen == 0   ? SlipperOnPrincess()
                              : chosen == 1 ? SlipperOnCat()
                              : chosen == 2 ? SlipperOnWitch()
                              : chosen == 3 ? WitchCastsASpell()
                                            : PrincessTakesAim());
  }

  // It fits nobody but its owner: on the princess it slips straight off.
  Routine SlipperOnPrincess() {
    puffPrincess->Play();
    Play(soundMagicWao);
    co_await Seconds(0.2f);
    prince->SetAnimation("think", true);
    TypeLine(princeBubble, "lv52_prince_wao", 1);
    slipperOnPrincess->Show();
    princess->SetAnimation("happy", true);
    co_await Seconds(1.5f);
    princeBubble->HideDialog();
    Play(soundDrop);
    Move(slipperOnPrincess, slipperFallen->Position(), 0.5f);
    Rotate(slipperOnPrincess, 25, 0.25f).SetDelay(0.25f);
    co_await Seconds(1);
    Play(soundHuh);
    princess->SetAnimation("startle", false);
    princess->AddAnimation("worried");
    co_await Seconds(0.5f);
    prince->SetAnimation("angry", true);
    Play(notPrincessVoice);
    TypeLine(princeBubble, "lv52_prince_not_princess", 1);
    co_await Seconds(1.5f);
    _lose = true;
  }

  // A puff of magic and the prince is sure the cat is the one: he gives it a peck on the cheek.
  Routine SlipperOnCat() {
    Play(soundMagicCat);
    cat->SetAnimation("react", false);
    cat->AddAnimation("scared");
    puffCat->Play();
    co_await Seconds(2);
    prince->Hide();
    cat->Hide();
    princeWithCat->Show();
    TypeLine(princeCatBubble, "lv52_prince_its_her", 1);
    Play(itsHerVoice);
    co_await Seconds(2.5f);
    Play(soundKissCat);
    kissCat->Show();
    co_await Seconds(0.5f);
    Play(soundTroll);
    princess->SetAnimation("angry", true);
    MoveLocalX(princess, 20, 0.2f).SetRelative().SetEase(Ease::Linear);
    co_await Seconds(0.5f);
    _lose = true;
  }

  // The slipper fits the witch, to the prince's horror, and she sweeps him off his feet for a peck
  // on the cheek.
  Routine SlipperOnWitch() {
    Play(soundWitch);
    puffWitch->Play();
    prince->SetAnimation("happy", true);
    witch->SetAnimation("laugh", true);
    Play(soundWao);
    TypeLine(princeBubble, "lv52_prince_wao", 1);
    co_await Seconds(2.2f);
    Play(soundHugeWitch);
    Hush(princeBubble);
    // It fits her, and he sees it before she sweeps him up.
    TypeLine(princeBubble, "lv52_prince_oh", 0.6f);
    Play(itsHerVoice);
    prince->SetAnimation("startle", false);
    prince->AddAnimation("tremble");
    co_await Seconds(kHorrified);
    Hush(princeBubble);
    prince->Hide();
    witch->Hide();
    witchLifts->Show();
    co_await Seconds(2);
    Play(soundKissWitch);
    kissWitch->Show();
    co_await Seconds(0.5f);
    Play(soundTroll);
    princess->SetAnimation("worried", true);
    MoveLocalX(princess, -20, 0.2f).SetRelative().SetEase(Ease::Linear);
    co_await Seconds(0.5f);
    _lose = true;
  }

  // Poked, the witch casts a spell: the prince dances to her and pecks her on the cheek.
  Routine WitchCastsASpell() {
    witch->SetAnimation("point", false);
    TypeLine(witchBubble, "lv52_witch_spell", 0.6f);
    co_await Seconds(kSpellLine);
    Play(soundMagicPartical);
    witchMagic->Play();
    co_await Seconds(0.2f);
    Hush(witchBubble);
    prince->Hide();
    princeSpellbound->Show();
    witch->SetAnimation("laugh", true);
    co_await Seconds(0.8f);
    Play(soundKissWitch);
    Play(soundTroll);
    kissSpell->Show();
    princess->SetAnimation("angry", true);
    MoveLocalX(princess, 30, 0.2f).SetRelative().SetEase(Ease::Linear);
    co_await Seconds(0.8f);
    Play(soundKissWitch);
    co_await Seconds(0.8f);
    Play(soundKissWitch);
    co_await Seconds(0.2f);
    _lose = true;
  }

  // Poked, the princess tells the prince to keep his hands off and ask the birds, then draws a
  // water pistol from her pocket and soaks him.
  Routine PrincessTakesAim() {
    princess->SetAnimation("talk", true);
    Play(voiceGun);
    TypeLine(princessBubble, "lv52_maiden_prince_have", 1);
    co_await Seconds(2.5f);
    Play(soundTroll2);
    Play(soundHuh);
    Hush(princessBubble);
    princess->Hide();
    princessArmed->Show();
    princessArmed->SetAnimation("angry", true);
    waterJet->Play();
    prince->SetAnimation("startle", false);
    prince->AddAnimation("tremble");
    co_await Seconds(1.6f);
    _lose = true;
  }

  // The win story

  Routine BirdsFlyIn() {
    Play(soundFly1s);
    for (const Ref<SkeletalUIAnimationController>& bird : {birdRed, birdYellow})
      bird->SetAnimation("move", true);
    Move(birdRed, birdRedPrincer->Position(), 1).SetEase(Ease::Linear);
    co_await Move(birdYellow, birdYellowPrincer->Position(), 1).SetEase(Ease::Linear);
    for (const Ref<SkeletalUIAnimationController>& bird : {birdRed, birdYellow})
      bird->SetAnimation("idle", true);
  }

  // Each bird says its line in full, and long enough to be read.
  Routine BirdSays(Ref<SkeletalUIAnimationController> bird, Ref<LevelDialog> bubble,
                   std::string_view key, const Sound& voice) {
    TypeLine(bubble, key, 0.8f);
    bird->SetAnimation("react", true);
    Play(voice);
    co_await Seconds(kBirdLine);
    bird->SetAnimation("idle", true);
    Hush(bubble);
  }

  // Who speaks in the stories. The birds' cue at the window is not among them: it speaks up
  // whenever the slipper is picked up, and is hushed only when something is tried.
  std::array<Ref<LevelDialog>, 6> Lines() const {
    return {princeBubble,   princeCatBubble, witchBubble,
            princessBubble, birdRedBubble,   birdYellowBubble};
  }

  // Gone at once, so that no faded line lingers under the next one.
  static void Hush(Ref<LevelDialog> bubble) {
    bubble->HideDialog();
    bubble->Hide();
  }

  // The birds take the slipper from his hand and drop it onto its owner's head: it is her hat.
  Routine BirdsCarryTheSlipper() {
    Play(soundFly1s);
    for (const Ref<SkeletalUIAnimationController>& bird : {birdRed, birdYellow})
      bird->SetAnimation("move", true);
    // He holds it up to them level, and they grip it by their feet at the places marked on it.
    co_await Rotate(slipperDg, kCarriedTilt, 0.25f);
    const Vec2 redOffset = birdRedOnSlipper->Position() - slipperDg->Position();
    const Vec2 yellowOffset = birdYellowOnSlipper->Position() - slipperDg->Position();
    Move(birdRed, birdRedOnSlipper->Position(), 1).SetEase(Ease::Linear);
    co_await Move(birdYellow, birdYellowOnSlipper->Position(), 1).SetEase(Ease::Linear);
    Play(soundFly2s);
    slipperDg->Show();
    slipperDg->SetInteractable(false);
    prince->SetAnimation("idle", true);
    for (const Ref<Object>& target : {slipperTarget1, slipperTarget2}) {
      const Vec2 to = target->Position();
      Move(birdRed, to + redOffset, 1.2f).SetEase(Ease::Linear);
      Move(birdYellow, to + yellowOffset, 1.2f).SetEase(Ease::Linear);
      co_await Move(slipperDg, to, 1.2f).SetEase(Ease::Linear);
    }
    slipperDg->Hide();
    slipperDrop->Show();
    co_await MoveLocalY(slipperDrop, -80, 0.25f).SetRelative().SetEase(Ease::Linear);
    Play(soundPutHat);
    slipperDrop->Hide();
    princess->Hide();
    princessHatted->Show();
    princessHatted->SetAnimation("happy", true);
    Play(soundFly1s);
    Move(birdRed, birdRedChairPos->Position(), 1).SetEase(Ease::Linear);
    co_await Move(birdYellow, birdYellowChairPos->Position(), 1).SetEase(Ease::Linear);
    for (const Ref<SkeletalUIAnimationController>& bird : {birdRed, birdYellow})
      bird->SetAnimation("idle", true);
  }

  Routine WinSplash() {
    Play(soundBell);
    winSplashContainer->Show();
    winSplashContainer->SetAlpha(0);
    co_await Fade(winSplashContainer, 1, 0.5f);
    // Only the couple in their wedding clothes: nobody shows faded through the veil.
    for (const Ref<SkeletalUIAnimationController>& one : everyoneElse) one->Hide();
    Play(soundCrowd);
    flower->Show();
    sparkle->Play();
    co_await Seconds(1.5f);
    Play(soundSparkle);
    co_await Seconds(1.5f);
  }

  void TypeLine(Ref<LevelDialog> bubble, std::string_view key, float seconds) {
    const std::string line = Localized(key);
    for (const Ref<LevelDialog>& other : Lines())
      if (other != bubble) Hush(other);
    bubble->Show();
    bubble->ShowDialog(line, 30);
    bubble->messageText->TypeText(line, seconds).SetEase(Ease::Linear);
  }

  // Sounds that outlast the level are stopped with it.
  SfxHandle Play(const Sound& sound) { return sounds.Play(sound); }
  void OnDeactivate() override { sounds.StopAll(); }

  FIELD(Ref<SkeletalUIAnimationController>, prince);
  FIELD(Ref<SkeletalUIAnimationController>, princeHolding);
  FIELD(Refs<SkeletalUIAnimationController>, everyoneElse);  // hidden under the wedding
  FIELD(Ref<SkeletalUIAnimationController>, princess);
  FIELD(Ref<SkeletalUIAnimationController>, witch);
  FIELD(Ref<SkeletalUIAnimationController>, cat);
  FIELD(Ref<SkeletalUIAnimationController>, birdRed);
  FIELD(Ref<SkeletalUIAnimationController>, birdYellow);
  FIELD(Refs<SkeletalUIAnimationController>, steppedFigures);
  FIELD(Ref<LevelDialog>, princeBubble);
  FIELD(Ref<LevelDialog>, princeCatBubble);
  FIELD(Ref<LevelDialog>, witchBubble);
  FIELD(Ref<LevelDialog>, princessBubble);
  FIELD(Ref<LevelDialog>, birdRedBubble);
  FIELD(Ref<LevelDialog>, birdYellowBubble);
  FIELD(Ref<LevelDialog>, birdsCue);

  FIELD(Ref<DraggableObject>, slipperDg);
  FIELD(Ref<Area>, princessArea);
  FIELD(Ref<Area>, witchArea);
  FIELD(Ref<Area>, catArea);
  FIELD(Ref<TouchableObject>, windowTouch);
  FIELD(Ref<TouchableObject>, witchTouch);
  FIELD(Ref<TouchableObject>, princessTouch);
  FIELD(Ref<ScrollableObject>, windowScroll);
  FIELD(Ref<Object>, leftWindowTarget);
  FIELD(Ref<Object>, rightWindowTarget);
  FIELD(Ref<Object>, windowOpen);

  // What the tries show
  FIELD(Ref<Object>, slipperOnPrincess);
  FIELD(Ref<Object>, slipperFallen);
  FIELD(Ref<Object>, princeWithCat);
  FIELD(Ref<Object>, kissCat);
  FIELD(Ref<Object>, witchLifts);
  FIELD(Ref<Object>, kissWitch);
  FIELD(Ref<Object>, princeSpellbound);
  FIELD(Ref<Object>, kissSpell);
  FIELD(Ref<SkeletalUIAnimationController>, princessArmed);
  FIELD(Ref<ParticleEffect>, puffPrincess);
  FIELD(Ref<ParticleEffect>, puffCat);
  FIELD(Ref<ParticleEffect>, puffWitch);
  FIELD(Ref<ParticleEffect>, witchMagic);
  FIELD(Ref<ParticleEffect>, waterJet);

  // The win story's places and pieces
  FIELD(Ref<Object>, birdRedPrincer);
  FIELD(Ref<Object>, birdYellowPrincer);
  FIELD(Ref<Object>, birdRedOnSlipper);
  FIELD(Ref<Object>, birdYellowOnSlipper);
  FIELD(Ref<Object>, slipperTarget1);
  FIELD(Ref<Object>, slipperTarget2);
  FIELD(Ref<Object>, slipperDrop);
  FIELD(Ref<SkeletalUIAnimationController>, princessHatted);
  FIELD(Ref<Object>, birdRedChairPos);
  FIELD(Ref<Object>, birdYellowChairPos);
  FIELD(Ref<Object>, winSplashContainer);
  FIELD(Ref<Object>, flower);
  FIELD(Ref<ParticleEffect>, sparkle);

  FIELD(Sound, pickSound);
  FIELD(Sound, soundOpenWindow);
  FIELD(Sound, soundPutHat);
  FIELD(Sound, soundTroll);
  FIELD(Sound, soundTroll2);
  FIELD(Sound, soundWitch);
  FIELD(Sound, soundHugeWitch);
  FIELD(Sound, soundMagicCat);
  FIELD(Sound, soundMagicWao);
  FIELD(Sound, soundWao);
  FIELD(Sound, soundDrop);
  FIELD(Sound, soundKissWitch);
  FIELD(Sound, soundKissCat);
  FIELD(Sound, soundFly1s);
  FIELD(Sound, soundFly2s);
  FIELD(Sound, soundHuh);
  FIELD(Sound, soundMagicPartical);
  FIELD(Sound, soundBell);
  FIELD(Sound, soundCrowd);
  FIELD(Sound, soundSparkle);
  FIELD(Sound, voiceIntro);
  FIELD(Sound, itsHerVoice);
  FIELD(Sound, notPrincessVoice);
  FIELD(Sound, yellowBirdVoice);
  FIELD(Sound, redBirdVoice);
  FIELD(Sound, princerWinVoice);
  FIELD(Sound, princerssWinVoice);
  FIELD(Sound, voiceGun);

  bool canInteract = false;
  bool canShowWin = true;  // no wrong try has begun
  RoutineHandle introRoutine;
  RoutineHandle tryRoutine;
  LevelSounds sounds;
};

Routine Level052::ShowWinEffect() {
  if (!canShowWin) {
    co_await Seconds(1);
    co_return;
  }
  co_await Seconds(0.6f);
  co_await BirdsFlyIn();
  co_await BirdSays(birdRed, birdRedBubble, "lv52_bird_hat", redBirdVoice);
  co_await BirdSays(birdYellow, birdYellowBubble, "lv52_bird_fool", yellowBirdVoice);
  co_await BirdsCarryTheSlipper();
  prince->SetAnimation("happy", true);
  witch->SetAnimation("happy", true);
  cat->SetAnimation("happy", true);
  TypeLine(princeBubble, "lv52_prince_its_her", 1);
  Play(princerWinVoice);
  co_await Seconds(2.5f);
  Hush(princeBubble);
  princessHatted->SetAnimation("cheer", true);
  TypeLine(princessBubble, "lv52_maiden_my_love", 1);
  Play(princerssWinVoice);
  co_await Seconds(2.5f);
  princessBubble->HideDialog();
  co_await WinSplash();
}

REGISTER_COMPONENT(Level052);

}  // namespace quandrel::level052
