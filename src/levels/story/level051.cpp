// A vain prince on the shore laughs at every girl who hopes for a walk with him, and the mermaid on
// her rock only sighs. Asking him is the obvious move and always ends in tears. Instead the sea
// witch is called up from a bubble, takes his golden wig and his sweet voice for her brew, and the
// brew gives the mermaid legs: she waves, runs off along the beach, and the prince is left crying.
#include <string>
#include <vector>

#include "components/area.h"
#include "components/touchable_object.h"
#include "engine/particles/particle_effect.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "shell/localization/localize_text.h"

namespace quandrel::level051 {

constexpr float kFigureSteps = 10;  // a second: the whole cast moves on the same few frames
constexpr float kTypeSeconds = 1;

// One girl on the shore; the first is the mermaid.
struct Level051_Princess {
  FIELD(Ref<TouchableObject>, touchableObject);
  FIELD(Ref<Object>, normalRenderer);
  FIELD(Ref<Object>, happy);
  FIELD(Ref<Object>, sad);
  OPTIONAL_FIELD(Ref<LevelDialog>, dialog);
  FIELD(std::string, cueLine);  // what a single tap on her gets: the hint that he would laugh
  FIELD(Sound, happySound);
  FIELD(Sound, sadSound);
  FIELD(Sound, princeResponse);
};

class Level051 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    StartRoutine(StepFigures(kFigureSteps, ScaleEach(steppedFigures)));
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
    hair->SetInteractable(false);
    mouth->SetInteractable(false);
    flask->SetInteractable(false);
    bubbleBob = MoveLocalY(bubbleArt, 12, 1.4f)
                    .SetRelative()
                    .SetLoops(-1, LoopType::Yoyo)
                    .SetEase(Ease::InOutSine);
    Watch(WobbleOnSingleTap());
    Watch(WaitForWitch(), WaitForHairMouth(), WaitForHair(), WaitForMouth(), WaitForFlask());
    warnings.assign(princesses.size(), Warning::None);
    for (size_t i = 0; i < princesses.size(); ++i) {
      Watch(WaitForTapPrincess(i));
      Watch(CueOnSingleTap(i));
    }
  }

  // The intro and the sea start with the level, never behind a popup that holds it.
  void StartLevel() override {
    Level::StartLevel();
    if (!oceanSound) oceanSound = sounds.Loop(oceanWaveSound);
    if (!introStarted) {
      introStarted = true;
      Watch(PrinceTalk());
    }
  }

  Routine WaitForWin() override {
    co_await Until([this] { return _forceWin || _win; });
  }
  Routine WaitForLose() override {
    co_await Until([this] { return _lose; });
  }

  // The story of the win or the loss plays on in its own routine; these only let it finish.
  Routine ShowWinEffect() override {
    if (_forceWin && !playedWin) co_return;
    co_await Seconds(kWinStory);
    oceanSound.FadeTo(0, 0.5f);
  }

  Routine ShowLoseEffect() override {
    co_await Seconds(kLoseStory);
    oceanSound.FadeTo(0, 0.5f);
  }

  void ForceWin() override {
    Level::ForceWin();
    hasResult = true;
  }

  void ShowHint() override { ShowHintText(summonWitch ? "lv51_hint_2" : "lv51_hint_1"); }

  void OnDeactivate() override {
    bubbleBob.Kill();
    bubbleWobble.Kill();
    wigSlip.Kill();
    sounds.StopAll();
    oceanSound = {};
  }

  // The win story runs 1 + 1 + 0.6 + 2.6 + 3.2 s from the winning drop and holds his tears for two
  // more; the loss runs 2 + 2.5 s from the tap and holds her tears for three.
  static constexpr float kWinStory = 10.5f, kLoseStory = 7.5f;
  static constexpr float kWarningSeconds = 2.5f;

 private:
  bool Free() const { return !hasResult && !playingEffect; }

  Routine PrinceTalk() {
    playingEffect = true;
    princeAnimator->SetAnimation(princeTalk, true);
    ShowBubble(princeDialog1, "lv51_prince_0");
    co_await Seconds(0.8f);
    sounds.Play(princeFirstTalk);
    co_await Seconds(0.4f);
    SlipWig();
    co_await Seconds(1.4f);
    princeAnimator->SetAnimation(princeIdle, true);
    playingEffect = false;
    if (!hasResult) hair->SetInteractable(true);
    co_await Seconds(0.3f);
    // She wishes for what the brew will give her, so the potion has its reason.
    if (!summonWitch && !hasResult) {
      sounds.Play(mermaidSighSound);
      Say(princesses[0].dialog, "lv51_mermaid_sigh", 3.5f);
    }
  }

  // As he boasts his golden hair lifts off his shiny head for a moment: it is only a wig.
  void SlipWig() {
    wigSlip = Sequence()
                  .Append(MoveLocalY(hair, 45, 0.18f).SetRelative().SetEase(Ease::OutQuad))
                  .Join(RotateLocal(hair, -14, 0.18f).SetRelative())
                  .AppendInterval(0.9f)
                  .Append(MoveLocalY(hair, -45, 0.25f).SetRelative().SetEase(Ease::InQuad))
                  .Join(RotateLocal(hair, 14, 0.25f).SetRelative());
  }

  Routine WaitForWitch() {
    co_await Until([this] { return Free() && bubble->isDoubleTap(); });
    princeDialog1->HideDialog();
    bubbleBob.Kill();
    bubbleWobble.Kill();
    bubble->GetObject().SetActive(false);
    ShowBubble(witchDialog, "lv51_witch");
    summonWitch = true;
    LogFinishAction("tap_bubble", StepType::Normal_Step);
    sounds.Play(witchSing);
    Fade(flasks[0], 1, 0.5f);
    co_await Fade(witchAnimator, 1, 0.5f);
    witchAnimator->SetAnimation(witchTalk, true);
    co_await Seconds(4.5f);
    if (!witchLaughing) witchAnimator->SetAnimation(witchIdle, true);
  }

  Routine WaitForHairMouth() {
    co_await Until([this] { return Free() && hair->IsDragging(); });
    princeDialog1->HideDialog();
    hairRender->Show();
    princeAnimator->SetAnimation(princeNoHair, true);
    sounds.Play(pickItemSound);
    sounds.Play(ehSound);
    mouth->Show();  // his voice can be taken only once the wig is off
    mouth->SetInteractable(true);
    LogFinishAction("drag_hair", StepType::Normal_Step);
    cutHair = true;
    co_await Until([this] { return Free() && mouth->IsDragging(); });
    mouthRender->Show();
    princeAnimator->SetAnimation(princeNoHairMouth, true);
    sounds.Play(tiedMouthSound);
    LogFinishAction("drag_mouth", StepType::Normal_Step);
  }

  Routine WaitForHair() { return WaitForIngredient(hair, "drop_hair_into_flask"); }
  Routine WaitForMouth() { return WaitForIngredient(mouth, "drop_mouth_into_flask"); }

  // Held over the flask once the witch is there, an ingredient goes in and she laughs.
  Routine WaitForIngredient(Ref<DraggableObject> item, std::string step) {
    co_await Until([this, item] { return Free() && summonWitch && HeldOver(item, flaskArea); });
    LogFinishAction(step, StepType::Normal_Step);
    item->SetInteractable(false);
    item->Hide();
    sounds.Play(pickItemSound);
    if (flaskObjCount < static_cast<int>(witchLaughSounds.size()))
      sounds.Play(witchLaughSounds[flaskObjCount]);
    SetWitchLaughAnimation();
    ++flaskObjCount;
    Ref<Object> before = flasks[flaskObjCount - 1], now = flasks[flaskObjCount];
    KillTweens(before);
    KillTweens(now);
    Fade(before, 0, 0.5f);
    Fade(now, 1, 0.5f);
    if (flaskObjCount == 2) {
      flask->SetInteractable(true);
      ShowBubble(witchDialog, "lv51_witch_done");
      Watch(SparkleUntilCarried());
    }
  }

  // The finished brew twinkles on the sand until it is picked up.
  Routine SparkleUntilCarried() {
    while (!hasResult && !flask->IsDragging()) {
      flaskSparkle->Play();
      sounds.Play(shimmerSound);
      co_await Seconds(1.6f);
    }
  }

  void SetWitchLaughAnimation() {
    laughRoutine.Stop();
    laughRoutine = StartRoutine(SetWitchLaughAndReset());
  }

  Routine SetWitchLaughAndReset() {
    witchLaughing = true;
    witchAnimator->SetAnimation(witchLaugh, true);
    co_await Seconds(1.5f);
    witchAnimator->SetAnimation(witchIdle, true);
    witchLaughing = false;
  }

  Routine WaitForFlask() {
    co_await Until([this] { return Free() && flask->IsDragging(); });
    flasks[flaskObjCount]->Hide();
    flaskRender->Show();
    sounds.Play(pickItemSound);
    LogFinishAction("drag_flask", StepType::Normal_Step);
    co_await Until([this] { return Free() && HeldOver(flask, girlArea); });
    LogFinishAction("drag_flask_to_mermaid", StepType::Key_Step);
    hasResult = _win = playedWin = true;
    flask->SetInteractable(false);
    flask->Hide();
    magicEfx->Play();
    co_await Seconds(1);
    Fade(witchAnimator, 0, 0.5f);
    KillTweens(witchDialog);
    witchDialog->HideDialog();
    princeAnimator->SetAnimation(princeScare, true);
    sounds.Play(tiedMouthScareSound);
    Fade(princesses[0].normalRenderer, 0, 0.2f);
    girlHi->Show();
    girlTail->Hide();  // the brew has given her legs
    co_await Seconds(1);
    sounds.Play(girlYesSound);
    co_await Seconds(0.6f);
    // The punch line: she turns his words on him, and the girls laugh at the bald, hushed prince.
    Say(princesses[0].dialog, "lv51_mermaid_punch", 2.6f);
    for (Ref<SkeletalUIAnimationController> girl : laughingGirls)
      girl->SetAnimation(girlLaugh, true);
    sounds.Play(girlsLaughSound);
    co_await Seconds(2.6f);
    girlHi->Hide();
    girlRun->Show();
    MoveLocalX(girlRun, runAway, 3.2f).SetRelative().SetEase(Ease::Linear);
    sounds.Play(girlRunSound);
    sounds.Play(girlKissSound);
    co_await Seconds(3.2f);
    princeAnimator->SetAnimation(princeCry, true);
    sounds.Play(manCrySound);
  }

  // A single tap on the bubble has it wobble and shimmer: it is alive, and wants a second tap.
  Routine WobbleOnSingleTap() {
    for (;;) {
      co_await Until([this] { return bubble->isTap(); });
      if (summonWitch || bubbleWobble.IsActive()) continue;
      sounds.Play(shimmerSound);
      bubbleWobble = PunchScale(bubbleArt, {0.14f, -0.12f}, 0.5f, 6);
    }
  }

  // A first touch says what asking him would bring, and her line stays up to be read before a
  // later double tap may cost the level; the first tap of a double tap is such a touch.
  Routine CueOnSingleTap(size_t index) {
    Level051_Princess& girl = princesses[index];
    for (;;) {
      co_await Until([&] { return girl.touchableObject->isTap(); });
      if (!Free() || cutHair) continue;
      if (girl.dialog) Say(girl.dialog, girl.cueLine, kWarningSeconds);
      if (warnings[index] == Warning::None) StartRoutine(HoldWarning(index));
    }
  }

  Routine HoldWarning(size_t index) {
    warnings[index] = Warning::Reading;
    co_await Seconds(kWarningSeconds);
    warnings[index] = Warning::Read;
  }

  Routine WaitForTapPrincess(size_t index) {
    Level051_Princess& girl = princesses[index];
    co_await Until([&] {
      return Free() && !cutHair && warnings[index] == Warning::Read &&
             girl.touchableObject->isDoubleTap();
    });
    princeDialog1->HideDialog();
    sounds.Play(pickItemSound);
    hasResult = _lose = true;
    hair->SetInteractable(false);
    Fade(girl.normalRenderer, 0, 0.2f);
    girl.happy->Show();
    girl.happy->SetAlpha(0);
    Fade(girl.happy, 1, 0.2f);
    if (girl.dialog) ShowBubble(girl.dialog, "lv51_princess");
    sounds.Play(girl.happySound);
    StartRoutine(ShowPrinceRefuseAnimation(static_cast<int>(index) + 1));
    co_await Seconds(2);
    sounds.Play(girl.princeResponse);
    co_await Seconds(2.5f);
    if (girl.dialog) girl.dialog->HideDialog();
    Fade(girl.happy, 0, 0.2f);
    girl.sad->Show();
    girl.sad->SetAlpha(0);
    Fade(girl.sad, 1, 0.2f);
    sounds.Play(girl.sadSound);
    sounds.Play(girl.princeResponse);  // he laughs on at her tears
  }

  Routine ShowPrinceRefuseAnimation(int girlIndex) {
    princeAnimator->SetAnimation(princeRidicule, true);
    co_await Seconds(2);
    princeAnimator->SetAnimation(princeRidiculeTalk, true);
    ShowBubble(girlIndex == 3 ? princeDialog2 : princeDialog1,
               "lv51_prince_" + std::to_string(girlIndex));
    co_await Seconds(2);
    princeAnimator->SetAnimation(princeRidicule, true);
  }

  void ShowBubble(Ref<LevelDialog> bubble, std::string_view key) {
    SayTyped(bubble, key, kTypeSeconds);
  }

  FIELD(Refs<SkeletalUIAnimationController>, steppedFigures);
  FIELD(Ref<SkeletalUIAnimationController>, princeAnimator);
  FIELD(Ref<SkeletalUIAnimationController>, witchAnimator);
  FIELD(std::string, princeIdle);
  FIELD(std::string, princeTalk);
  FIELD(std::string, princeNoHair);
  FIELD(std::string, princeNoHairMouth);
  FIELD(std::string, princeScare);
  FIELD(std::string, princeRidicule);
  FIELD(std::string, princeRidiculeTalk);
  FIELD(std::string, princeCry);
  FIELD(std::string, witchTalk);
  FIELD(std::string, witchLaugh);
  FIELD(std::string, witchIdle);
  FIELD(Refs<SkeletalUIAnimationController>, laughingGirls);
  FIELD(std::string, girlLaugh);

  FIELD(std::vector<Level051_Princess>, princesses);
  FIELD(Ref<TouchableObject>, bubble);
  FIELD(Ref<DraggableObject>, hair);
  FIELD(Ref<DraggableObject>, mouth);
  FIELD(Ref<DraggableObject>, flask);
  FIELD(Ref<Area>, flaskArea);
  FIELD(Ref<Area>, girlArea);
  FIELD(Refs<Object>, flasks);
  FIELD(Ref<Object>, hairRender);
  FIELD(Ref<Object>, mouthRender);
  FIELD(Ref<Object>, flaskRender);
  FIELD(Ref<Object>, girlHi);
  FIELD(Ref<Object>, girlRun);
  FIELD(Ref<Object>, girlTail);
  FIELD(float, runAway);  // how far she runs along the beach
  FIELD(Ref<LevelDialog>, witchDialog);
  FIELD(Ref<LevelDialog>, princeDialog1);
  FIELD(Ref<LevelDialog>, princeDialog2);
  FIELD(Ref<ParticleEffect>, magicEfx);
  FIELD(Ref<Object>, bubbleArt);
  FIELD(Ref<ParticleEffect>, flaskSparkle);

  FIELD(Sound, oceanWaveSound);
  FIELD(Sound, witchSing);
  FIELD(Sound, shimmerSound);
  FIELD(Sound, mermaidSighSound);
  FIELD(std::vector<Sound>, witchLaughSounds);
  FIELD(Sound, pickItemSound);
  FIELD(Sound, ehSound);
  FIELD(Sound, tiedMouthSound);
  FIELD(Sound, tiedMouthScareSound);
  FIELD(Sound, princeFirstTalk);
  FIELD(Sound, girlYesSound);
  FIELD(Sound, girlRunSound);
  FIELD(Sound, girlKissSound);
  FIELD(Sound, manCrySound);
  FIELD(Sound, girlsLaughSound);

  enum class Warning { None, Reading, Read };
  std::vector<Warning> warnings;  // one a girl: has she said what asking him would bring

  bool hasResult = false;      // the level is decided
  bool playingEffect = false;  // the prince's opening line
  bool summonWitch = false;
  bool cutHair = false;  // from then on the girls no longer answer
  bool witchLaughing = false;
  bool playedWin = false;
  bool introStarted = false;
  int flaskObjCount = 0;
  RoutineHandle laughRoutine;
  Tween bubbleBob, bubbleWobble, wigSlip;
  SfxHandle oceanSound;
  LevelSounds sounds;
};

REGISTER_COMPONENT(Level051);

}  // namespace quandrel::level051
