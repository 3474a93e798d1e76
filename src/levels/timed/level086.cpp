// A thirsty girl at her desk, and a colleague across it who watches her. The player sends the
// colleague's eyes elsewhere, by tricks or by simply asking, and the girl sips her boba tea while
// nobody looks. Drinking in front of the colleague ends it.
#include <array>

#include <fmt/format.h>

#include "engine/particles/particle_effect.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "shell/localization/localize_text.h"

namespace quandrel::level086 {

using Animator = Ref<SkeletalUIAnimationController>;

constexpr size_t kMostCupPictures = 10;
constexpr float kFigureSteps = 15;  // a second: enough for people at their desks
constexpr float kIdeaSeconds = 3;
constexpr float kWarningSeconds = 3;
// After a sip that does not empty the cup she thinks of the next trick left, the plainest first.
constexpr std::array kIdeas{"fire_alarm", "document",     "phone",      "window", "circuit_breaker",
                            "socks",      "sweet_potato", "long_straw", "ask"};

class Level086 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    StartRoutine(StepFigures(kFigureSteps, ScaleEach(steppedFigures)));
    if (replay) StartGame();
  }

  // The intro begins only once the level has started, so it never plays behind a warning, and the
  // clock it holds is the clock that then runs.
  void StartLevel() override {
    Level::StartLevel();
    if (replay) return;
    HoldForIntro();
    StartRoutine(Intro());
  }

  Routine WaitForWin() override {
    co_await Until([this] { return _win || _forceWin; });
  }

  Routine ShowWinEffect() override {
    if (_forceWin) co_return;
    // She holds the empty cup up and says so; the colleague turns round to it.
    mainGirlAnimator->Hide();
    mainGirlWinAnimation->Show();
    mainGirlDialog->HideDialog();
    co_await Seconds(0.8f);
    sounds.Play(winSound);
    bobaTeaImage->Hide();  // it is up in her hand
    cupStraw->Hide();
    teaDrop->Hide();
    imageWin->Show();
    co_await Fade(imageWin, 1, 0.3f);
    Say(mainGirlDialog, "lv86_win_caption", 5);
    co_await Seconds(1.5f);
    // The last trick's come-back may still be on its way.
    co_await Until([this] { return colleagueSitAnimator->IsActiveSelf(); });
    sounds.Play(gaspSound);
    colleagueSitAnimator->SetAnimation(colleagueTurn, true);
    Say(colleagueSitDialog, "lv86_dialog_detect", 4);
    co_await Seconds(3.5f);
  }

  Routine ShowLoseEffect() override {
    co_await Seconds(4.5f);
    sounds.Play(loseSound);
    imageLose->Show();
    co_await Fade(imageLose, 1, 0.2f);
    co_await Seconds(2);
  }

  void ShowHint() override { ShowHintText(hintKeys.RandomHint(lastHintKey)); }

  void OnDeactivate() override { sounds.StopAll(); }

 protected:
  // The cup's pictures set how many sips win: one fewer than there are pictures.
  void OnLoaded() override {
    Level::OnLoaded();
    if (bobaTeaSprites.size() < 2 || bobaTeaSprites.size() > kMostCupPictures)
      throw FieldError(fmt::format(
          "bobaTeaSprites holds {} cup pictures; the cup needs from 2 (full, empty) to {}",
          bobaTeaSprites.size(), kMostCupPictures));
  }

 private:
  Routine Intro() {
    mainGirlAnimator->SetAnimation(mainGirlThirsty, true);
    // The colleague states the office rule the whole level plays around.
    Say(colleagueSitDialog, "lv86_dialog_angry", 2.5f);
    Say(mainGirlDialog, "lv86_intro", 2.5f);
    co_await Seconds(3);
    if (HasResult()) co_return;
    mainGirlAnimator->SetAnimation(mainGirlIdle, true);
    ResumeAfterIntro();
    StartGame();
  }

  void StartGame() {
    if (replay) {
      const Ref<GameplayManager> game = GameplayManager::Instance();
      game->StartCountDown();
      game->ObjectiveLocalizeText()->SetLanguageId(Data().ObjectiveLocalizeKey);
    }
    Watch(WaitForSweetPotato(), WaitForLongStraw(), WaitForSocks(), WaitForDocument(),
          WaitForWindow(), WaitForFireAlarm(), WaitForCircuitBreaker(), WaitForPhone(),
          WaitForAsking(), WaitForBobaTea(), WarnWhileWatched());
    StartRoutine(WarnOfTheTea());
  }

  // Before the tea can cost anything it glints and she says why it must wait.
  Routine WarnOfTheTea() {
    teaGlint->Show();
    Say(mainGirlDialog, "lv86_dialog_watched", kWarningSeconds);
    co_await Seconds(kWarningSeconds);
    teaGlint->Hide();
  }

  bool Free() const { return !HasResult() && !playingEffect; }
  static bool Tapped(Ref<TouchableObject> touch) { return touch->isDoubleTap() || touch->isDrag(); }

  void BeginTrick(std::string_view step, std::string_view trick) {
    LogFinishAction(step, StepType::Key_Step);
    hintKeys.TickOff(std::string(trick));
    playingEffect = true;
    teaGlint->Hide();
    mainGirlDialog->HideDialog();  // a warning or a nudge no longer holds
  }

  // The tricks

  Routine WaitForSweetPotato() {
    co_await Until([this] { return Free() && HeldOver(sweetPotato, mainGirlArea); });
    BeginTrick("eat_sweet_potato", "sweet_potato");
    sweetPotato->Hide();
    sounds.Play(interactSound);
    mainGirlAnimator->SetAnimation(mainGirlEat, true);
    sounds.Play(eatSound);
    co_await Seconds(1);
    fartEffect->Play();
    sounds.Play(fartSound);
    sounds.Play(ewwSound, 0.5f);
    co_await WalkAway(colleagueStandVomit, "lv86_dialog_smell");
    fartEffect->Stop();
    co_await Sip();
    co_await ComeBack();
    playingEffect = false;
  }

  Routine WaitForLongStraw() {
    co_await Until([this] { return Free() && HeldOver(longStraw, bobaTeaArea); });
    BeginTrick("use_long_straw", "long_straw");
    longStraw->Hide();
    sounds.Play(interactSound);
    co_await StrawSip();
    playingEffect = false;
  }

  Routine WaitForSocks() {
    co_await Until([this] { return Free() && Tapped(socks); });
    BeginTrick("socks", "socks");
    socks->Hide();
    sounds.Play(interactSound);
    socksEffect->Play();
    co_await Seconds(1);
    sounds.Play(ewwSound, 0.5f);
    co_await WalkAway(colleagueStandVomit, "lv86_dialog_smell");
    socksEffect->Stop();
    co_await Sip();
    co_await ComeBack();
    playingEffect = false;
  }

  Routine WaitForDocument() {
    co_await Until([this] { return Free() && HeldOver(document, colleagueArea); });
    BeginTrick("document", "document");
    document->Hide();
    sounds.Play(interactSound);
    sounds.Play(gaspSound, 0.1f);
    co_await WalkAway(colleagueStandDocument, "lv86_dialog_document");
    co_await Sip();
    co_await ComeBack();
    playingEffect = false;
  }

  // The curtain may be drawn while another trick plays; the window opens only when none does.
  Routine WaitForWindow() {
    co_await Until([this] { return !HasResult() && Tapped(curtain); });
    LogFinishAction("pull_curtain", StepType::Normal_Step);
    sounds.Play(pullCurtainSound);
    curtain->SetInteractable(false);
    curtain->Hide();
    pullCurtainAnimation->Show();
    window->GetObject().SetActive(true);

    co_await Until([this] { return Free() && Tapped(window); });
    BeginTrick("open_window", "window");
    sounds.Play(openWindowSound);
    window->SetInteractable(false);
    window->Hide();
    openWindowAnimation->Show();
    windAnimation->Show();
    sounds.Play(gaspSound, 0.1f);
    Say(colleagueSitDialog, "lv86_dialog_window", 2.5f);
    colleagueSitAnimator->SetAnimation(colleagueBlow, true);
    co_await Sip();
    colleagueSitAnimator->SetAnimation(colleagueIdle, true);
    windAnimation->Hide();
    playingEffect = false;
  }

  Routine WaitForFireAlarm() {
    co_await Until([this] { return Free() && Tapped(fireAlarm); });
    BeginTrick("fire_alarm", "fire_alarm");
    fireAlarm->Hide();
    fireAlarmAnimation->Show();
    sounds.Play(gaspSound, 0.1f);
    co_await WalkAway(colleagueStand, "lv86_dialog_fire_alarm");
    fireAlarmBefore->Hide();
    fireAlarmAnimation->Hide();
    fireAlarmAfter->Show();
    co_await Sip();
    co_await ComeBack();
    playingEffect = false;
  }

  // In the dark nobody sees her drink; the colleague stays in her seat.
  Routine WaitForCircuitBreaker() {
    co_await Until([this] { return Free() && Tapped(circuitBreaker); });
    BeginTrick("circuit_breaker", "circuit_breaker");
    circuitBreaker->Hide();
    circuitBreakerAnimation->Show();
    sounds.Play(interactSound);
    sounds.Play(gaspSound, 0.1f);
    opacity->Show();
    co_await Fade(opacity, 0.6f, 0.2f);
    co_await Sip();
    circuitBreakerBefore->Hide();
    circuitBreakerAnimation->Hide();
    circuitBreakerAfter->Show();
    co_await Fade(opacity, 0, 0.2f);
    opacity->Hide();
    playingEffect = false;
  }

  // The desk phone may be set ringing while another trick plays; the handset is handed over only
  // when none does.
  Routine WaitForPhone() {
    co_await Until([this] { return !HasResult() && Tapped(phone); });
    LogFinishAction("active_phone", StepType::Normal_Step);
    sounds.Play(phoneCallingSound);
    phone->Hide();
    phoneCallingEffect->Show();
    phoneDrag->GetObject().SetActive(true);

    co_await Until([this] { return Free() && HeldOver(phoneDrag, colleagueArea); });
    BeginTrick("phone", "phone");
    phoneDrag->Hide();
    phoneCallingEffect->Hide();
    sounds.Play(helloSound, 0.1f);
    co_await WalkAway(colleagueStand, "lv86_dialog_phone");
    co_await Sip();
    co_await ComeBack();
    playingEffect = false;
  }

  Routine WaitForAsking() {
    co_await Until([this] { return Free() && Tapped(colleague); });
    BeginTrick("ask_colleague", "ask");
    colleague->Hide();
    sounds.Play(interactSound);
    mainGirlAnimator->SetAnimation(mainGirlThirsty, true);
    Say(mainGirlDialog, "lv86_dialog_ask", 2.5f);
    co_await Seconds(2);
    colleagueSitAnimator->SetAnimation(colleagueTurn, true);
    Say(colleagueSitDialog, "lv86_dialog_answer", 2);
    co_await Seconds(1.5f);
    StartSipping();
    co_await Seconds(2);
    colleagueSitAnimator->SetAnimation(colleagueIdle, true);
    StopSipping();
    playingEffect = false;
  }

  // The trap: the tea touched in earnest while she is watched.
  Routine WaitForBobaTea() {
    co_await Until([this] { return Free() && Tapped(bobaTea); });
    _lose = true;
    playingEffect = true;
    mainGirlDialog->HideDialog();  // her warning is past: what shows now is being caught
    teaGlint->Hide();
    sounds.Play(drinkSound);
    mainGirlAnimator->SetAnimation(mainGirlDrink, true);
    ShowSipping(true);
    // She is caught at once, so the cause shows with the very gesture that lost.
    sounds.Play(angrySound);
    colleagueSitAnimator->SetAnimation(colleagueAngry, true);
    Say(colleagueSitDialog, "lv86_dialog_angry", 5);
    co_await NextFrame();
  }

  // A single tap on the tea while she is watched does nothing, but the girl says why.
  Routine WarnWhileWatched() {
    while (!HasResult()) {
      co_await Until([this] { return HasResult() || (!playingEffect && bobaTea->isTap()); });
      if (HasResult()) co_return;
      Say(mainGirlDialog, "lv86_dialog_watched", 2);
      co_await NextFrame();
    }
  }

  // What the tricks are made of

  Routine WalkAway(std::string_view animation, std::string_view dialogKey) {
    colleagueSitAnimator->Hide();
    colleagueWalkAnimator->Show();
    colleagueWalkAnimator->SetAnimation(animation, true);
    colleagueWalk->SetPosition(colleagueWalkRight->Position());
    Say(colleagueStandDialog, dialogKey, 2);
    co_await Seconds(1.2f);
    Move(colleagueWalk, colleagueWalkLeft->Position(), 1.5f);
    co_await Seconds(1);
    colleagueStandDialog->HideDialog();  // she has gone with her words
  }

  // The girl waits for the player's tap to drink; the colleague stays away until then.
  Routine Sip() {
    mainGirlAnimator->SetAnimation(mainGirlThirsty, true);
    co_await Until([this] { return !HasResult() && bobaTea->isTap(); });
    StartSipping();
    co_await Seconds(2);
    StopSipping();
  }

  // She leans in, bends the cup's straw to her lips and slurps.
  void StartSipping() {
    sounds.Play(drinkSound);
    mainGirlAnimator->SetAnimation(mainGirlDrink, true);
    ShowSipping(true);
  }

  void StopSipping() {
    mainGirlAnimator->SetAnimation(mainGirlIdle, true);
    ShowSipping(false);
    AdvanceCup();
  }

  void ShowSipping(bool sipping) {
    for (const Ref<Object>& shown : {slurpMark, sipStraw}) sipping ? shown->Show() : shown->Hide();
    sipping ? cupStraw->Hide() : cupStraw->Show();
  }

  // The colleague turns to look away, and a straw is too thin to catch her eye anyway.
  Routine StrawSip() {
    const Vec2 facing = colleagueSitAnimator->Scale();
    colleagueSitAnimator->SetScale(Vec2{-facing.x, facing.y});
    colleagueSitAnimator->SetAnimation(colleagueGlanceAway, true);
    Say(mainGirlDialog, "lv86_dialog_straw", 2);
    sounds.Play(drinkSound);
    mainGirlAnimator->SetAnimation(mainGirlDrinkLongStraw, true);
    longStrawDrinkingRender->Show();
    slurpMark->Show();
    co_await Seconds(2);
    mainGirlAnimator->SetAnimation(mainGirlIdle, true);
    longStrawDrinkingRender->Hide();
    slurpMark->Hide();
    colleagueSitAnimator->SetScale(facing);
    colleagueSitAnimator->SetAnimation(colleagueIdle, true);
    AdvanceCup();
  }

  Routine ComeBack() {
    colleagueWalkAnimator->SetAnimation(colleagueStand, true);
    colleagueWalk->SetPosition(colleagueWalkLeft->Position());
    Move(colleagueWalk, colleagueWalkRight->Position(), 1.5f);
    co_await Seconds(1.5f);
    colleagueWalkAnimator->Hide();
    colleagueSitAnimator->Show();
  }

  void AdvanceCup() {
    ++currentBobaTeaSpriteIndex;
    const size_t last = bobaTeaSprites.size() - 1;
    bobaTeaImage->SetSprite(bobaTeaSprites[std::min(currentBobaTeaSpriteIndex, last)]);
    PunchScale(bobaTeaImage, {0.12f, -0.12f}, 0.4f, 5);  // the tea level drops
    teaDrop->Hide();
    teaDrop->Show();
    if (currentBobaTeaSpriteIndex >= last && !HasResult()) _win = true;
    if (!HasResult()) ThinkOfTheNextTrick();
  }

  // Named by what the player can see, so that a sip that leaves tea in the cup shows the way on.
  // Every trick is played on the colleague, so the idea waits for her to be back in her seat.
  void ThinkOfTheNextTrick() {
    for (const std::string_view trick : kIdeas) {
      if (!hintKeys.Contains(std::string(trick))) continue;
      StartRoutine(SayOnceSeated(fmt::format("lv86_idea_{}", trick)));
      return;
    }
  }

  Routine SayOnceSeated(std::string key) {
    co_await Until([this] { return HasResult() || colleagueSitAnimator->IsActiveSelf(); });
    if (!HasResult()) Say(mainGirlDialog, key, kIdeaSeconds);
  }

  FIELD(Refs<SkeletalUIAnimationController>, steppedFigures);
  FIELD(Ref<LevelDialog>, colleagueSitDialog);
  FIELD(Ref<LevelDialog>, colleagueStandDialog);
  FIELD(Ref<LevelDialog>, mainGirlDialog);
  FIELD(Animator, mainGirlAnimator);
  FIELD(Animator, colleagueSitAnimator);
  FIELD(Animator, colleagueWalkAnimator);
  FIELD(std::string, mainGirlIdle);
  FIELD(std::string, mainGirlThirsty);
  FIELD(std::string, mainGirlDrink);
  FIELD(std::string, mainGirlDrinkLongStraw);
  FIELD(std::string, mainGirlEat);
  FIELD(std::string, colleagueIdle);
  FIELD(std::string, colleagueTurn);
  FIELD(std::string, colleagueAngry);
  FIELD(std::string, colleagueBlow);
  FIELD(std::string, colleagueGlanceAway);
  FIELD(std::string, colleagueStand);
  FIELD(std::string, colleagueStandDocument);
  FIELD(std::string, colleagueStandVomit);
  FIELD(Ref<Object>, colleagueWalk);
  FIELD(Ref<Object>, colleagueWalkLeft);
  FIELD(Ref<Object>, colleagueWalkRight);
  FIELD(Ref<Object>, opacity);
  FIELD(Ref<Object>, imageWin);
  FIELD(Ref<Object>, imageLose);
  FIELD(Ref<Image>, bobaTeaImage);
  FIELD(std::vector<Sprite>, bobaTeaSprites);
  FIELD(Ref<Area>, colleagueArea);
  FIELD(Ref<Area>, mainGirlArea);
  FIELD(Ref<Area>, bobaTeaArea);
  FIELD(Ref<DraggableObject>, sweetPotato);
  FIELD(Ref<DraggableObject>, longStraw);
  FIELD(Ref<DraggableObject>, document);
  FIELD(Ref<DraggableObject>, phoneDrag);
  FIELD(Ref<TouchableObject>, curtain);
  FIELD(Ref<TouchableObject>, window);
  FIELD(Ref<TouchableObject>, fireAlarm);
  FIELD(Ref<TouchableObject>, circuitBreaker);
  FIELD(Ref<TouchableObject>, phone);
  FIELD(Ref<TouchableObject>, bobaTea);
  FIELD(Ref<TouchableObject>, socks);
  FIELD(Ref<TouchableObject>, colleague);
  FIELD(Ref<ParticleEffect>, fartEffect);
  FIELD(Ref<ParticleEffect>, socksEffect);
  FIELD(Ref<Object>, pullCurtainAnimation);
  FIELD(Ref<Object>, openWindowAnimation);
  FIELD(Ref<Object>, windAnimation);
  FIELD(Ref<Object>, fireAlarmBefore);
  FIELD(Ref<Object>, fireAlarmAnimation);
  FIELD(Ref<Object>, fireAlarmAfter);
  FIELD(Ref<Object>, circuitBreakerBefore);
  FIELD(Ref<Object>, circuitBreakerAnimation);
  FIELD(Ref<Object>, circuitBreakerAfter);
  FIELD(Ref<Object>, longStrawDrinkingRender);
  FIELD(Ref<Object>, phoneCallingEffect);
  FIELD(Ref<Object>, mainGirlWinAnimation);
  FIELD(Ref<Object>, teaGlint);
  FIELD(Ref<Object>, teaDrop);
  FIELD(Ref<Object>, slurpMark);
  FIELD(Ref<Object>, cupStraw);
  FIELD(Ref<Object>, sipStraw);
  FIELD(Sound, interactSound);
  FIELD(Sound, pullCurtainSound);
  FIELD(Sound, openWindowSound);
  FIELD(Sound, drinkSound);
  FIELD(Sound, fartSound);
  FIELD(Sound, eatSound);
  FIELD(Sound, ewwSound);
  FIELD(Sound, gaspSound);
  FIELD(Sound, phoneCallingSound);
  FIELD(Sound, helloSound);
  FIELD(Sound, angrySound);
  FIELD(Sound, winSound);
  FIELD(Sound, loseSound);

  // Each trick's hint goes once the trick is used.
  ToDoList<std::string> hintKeys{{"sweet_potato", "lv86_hint_sweet_potato"},
                                 {"long_straw", "lv86_hint_long_straw"},
                                 {"socks", "lv86_hint_socks"},
                                 {"document", "lv86_hint_document"},
                                 {"window", "lv86_hint_window"},
                                 {"fire_alarm", "lv86_hint_fire_alarm"},
                                 {"circuit_breaker", "lv86_hint_circuit_breaker"},
                                 {"phone", "lv86_hint_phone"},
                                 {"ask", "lv86_hint_ask"}};
  std::string lastHintKey = "lv86_hint_default";
  bool playingEffect = false;
  size_t currentBobaTeaSpriteIndex = 0;
  LevelSounds sounds;
};

REGISTER_COMPONENT(Level086);

}  // namespace quandrel::level086
