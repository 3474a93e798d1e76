// The back room of a costume shop after hours, with a prowler walking the shop floor beyond the
// glass. The woman hiding there is calmed with a doll; then the shop's mannequin is dressed up as
// the scary nurse from the poster, one question at a time, to frighten him off. A wrong piece of
// costume loses at once.
#include "engine/base/random.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "levels/kit/trap_warning.h"
#include "shell/localization/localize_text.h"
#include "shell/popups/popup_hint.h"

namespace quandrel::level018 {

constexpr float kFigureSteps = 10;  // a second: the figures move on a cartoon's beat
constexpr float kPatrolSeconds = 3;
constexpr float kPanelFade = 0.12f;  // quick, so that the board is seen whole
constexpr float kHelpCooldown = 2;
constexpr float kDarkRoom = 0.88f;  // only the moon through the window lights the room
constexpr float kScareDark = 0.5f;
constexpr std::string_view kDollHint = "lv18_hint_doll";
constexpr std::string_view kUniformHint = "lv18_hint_nurse_uniform";
constexpr std::string_view kPaintHint = "lv18_hint_paint";
constexpr std::string_view kOptionHint = "lv18_hint_option_";
constexpr std::string_view kNotThat = "lv18_dialog_not_that";

class Level018;
class Level018_QuestionUI;

struct Level018_Option {
  FIELD(Sprite, sprite);
  FIELD(std::string, part);  // a skin the mannequin puts on when it is chosen; empty for none
  FIELD(std::string, logAction);
  OPTIONAL_FIELD(Ref<Object>, held);  // what the mannequin then holds or wears that no skin draws
  OPTIONAL_FIELD(std::string,
                 mockKey);  // what the prowler laughs at when a wrong one gives her away
};

struct Level018_Question {
  FIELD(std::vector<Level018_Option>, options);
  FIELD(int, correctOptionIndex);  // counted from 1
  FIELD(std::string, questionKey);
};

// Among the hints still due, those worth giving now: the doll before anything, the paint and the
// questions only once the uniform is on, and only the first unanswered question.
std::vector<std::string> HintCandidates(std::vector<std::string> keys, int questionCount) {
  const auto has = [&](std::string_view key) { return std::ranges::find(keys, key) != keys.end(); };
  if (has(kDollHint)) return {std::string(kDollHint)};
  if (has(kUniformHint)) {
    std::erase(keys, kPaintHint);
    std::erase_if(keys, [](const std::string& key) { return key.starts_with(kOptionHint); });
  }
  for (int n = questionCount; n >= 0; --n) {
    const std::string lower = fmt::format("{}{}", kOptionHint, n);
    const std::string higher = fmt::format("{}{}", kOptionHint, n + 1);
    if (has(lower) && has(higher)) std::erase(keys, higher);
  }
  return keys;
}

// What a slot shows: its option, without the option's binding to the template.
struct ShownOption {
  std::string part;
  std::string logAction;
  Ref<Object> held;
  std::string mockKey;
};

// One of the three pictures of a question: tapped, or dragged onto the mannequin, it is chosen.
class Level018_OptionUI : public Component {
 public:
  void Initialize(Ref<Level018_QuestionUI> panel, const Level018_Option& option);
  void OnChoose();
  const ShownOption& Data() const { return data; }
  Ref<DraggableObject> Draggable() const { return draggable; }

  FIELD(Ref<DraggableObject>, draggable);
  FIELD(Ref<TouchableObject>, touchable);
  FIELD(Ref<Image>, image);
  OPTIONAL_FIELD(Ref<Area>, girlArea);

 private:
  void OnLoaded() override {
    touchable->onTap = [this] { OnChoose(); };
  }
  void Tick() override {
    if (chose || !girlArea || !draggable->IsDragging()) return HeldStill();
    if (Over(draggable, girlArea)) OnChoose();
  }

  Ref<Level018_QuestionUI> questionUI;
  ShownOption data;
  bool chose = false;
};

// The panel that shows one question's pictures, fading in and out.
class Level018_QuestionUI : public Component {
 public:
  void SetLevel(Ref<Level018> level) { level018 = level; }
  // The next question waits for the fade that the answer to the last one started.
  void ShowQuestion(const Level018_Question& question) {
    showing.Stop();
    showing = StartRoutine(Showing(&question));
  }
  void Choose(Ref<Level018_OptionUI> option) {
    if (playingEffect) return;
    choosing.Stop();
    choosing = StartRoutine(Choosing(option));
  }
  bool PlayingEffect() const { return playingEffect; }
  const std::vector<Ref<Level018_OptionUI>>& Slots() const { return optionUIList; }
  // Whether the slot shows the right picture of the question on the board.
  bool IsRight(Ref<Level018_OptionUI> slot) const {
    const auto found = std::ranges::find(optionUIList, slot);
    return data && found - optionUIList.begin() + 1 == data->correctOptionIndex;
  }
  bool Shown() const { return canvasGroup->Alpha() > 0.99f && canvasGroup->BlocksHits(); }

  FIELD(Ref<Object>, canvasGroup);
  FIELD(std::vector<Ref<Level018_OptionUI>>, optionUIList);
  FIELD(Ref<LocalizeText>, questionText);

 private:
  Routine Showing(const Level018_Question* question);
  Routine Choosing(Ref<Level018_OptionUI> option);

  const Level018_Question* data = nullptr;  // one of the level's, which outlive the panel's use
  Ref<Level018> level018;
  RoutineHandle showing;
  RoutineHandle choosing;
  bool playingEffect = false;
};

class Level018 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
    Watch(WaitForBreakBulb(), WaitForGetDummy(), WaitForNurseUniform(), WaitForPaint(),
          WaitForOptions());
    questionUI->SetLevel(this);
    WarnOfWrongPictures();
    currentParts = girlScare;
    Dress(true);
    StartPatrol();
    // The scare at the win steps too: its figures are the biggest on the screen.
    const auto figures = ScaleEach({girlAnimator, badGuyAnimator, fleeAnimator}, {jumpScareNurse});
    StartRoutine(StepFigures(kFigureSteps, [this, figures](float scale) {
      figures(scale);
      patrol.SetTimeScale(scale);
    }));
    scare = sounds.Loop(scareSound);
  }

  Routine WaitForWin() override {
    co_await Until([this] { return hintKeys.empty() || _win; });
  }

  Routine ShowWinEffect() override {
    if (!hintKeys.empty()) co_return;  // a skip
    co_await Seconds(0.75f);
    girlDialog->Hide();
    // He runs from the glass, the mannequin leaps at the watcher, and the woman looks on, pleased
    badGuyTransform->Hide();
    fleeingProwler->Show();
    mannequinLook->Hide();
    mannequinStand->Hide();
    jumpScareNurse->Show();
    girlLook->ApplySkin({"face-smug"}, false);
    Fade(darkness, kScareDark, 0.3f);  // eased, so that her look reads beside the scare
    Say(nurseDialog, "lv18_dialog_boo", 3);
    sounds.Play(girlLaughSound);
    sounds.Play(jumpScareSound);
    co_await Seconds(1.5f);
  }

  // A wrong piece is seen first: he stops at the glass, points at it and laughs.
  Routine ShowLoseEffect() override {
    if (!mockKey.empty()) co_await Mock();
    co_await Caught(mockKey.empty());
  }

  Routine Mock() {
    patrol.Kill();
    girlDialog->Hide();
    const Vec2 scale = badGuyTransform->Scale();
    const bool mannequinOnTheLeft = mannequinLook->Position().x < badGuyTransform->Position().x;
    badGuyTransform->SetScale({std::abs(scale.x) * (mannequinOnTheLeft ? -1 : 1), scale.y});
    badGuyAnimator->SetAnimation("point", false);
    badGuyAnimator->AddAnimation("laugh", true);
    Say(windowDialog, mockKey, 2.2f);
    sounds.Play(badGuyLaughSound);
    co_await Seconds(2.2f);
  }

  // On his rounds, he is caught at the spot where he is nearest the back-room door; what follows is
  // heard.
  Routine Caught(bool onHisRounds) {
    co_await Until([this, onHisRounds] {
      if (!onHisRounds) return true;
      const float x = badGuyTransform->Position().x;
      return x > badGuyPositionLeft->Position().x && x < badGuyPositionRight->Position().x;
    });
    patrol.Kill();
    badGuyAnimator->SetAnimation(badGuyIdle, true);
    co_await Seconds(0.2f);
    badGuyTransform->Hide();
    girlDialog->Hide();
    badGuyAttackGirl->Show();
    Say(prowlerDialog, "lv18_dialog_caught", 6);
    girlLook->ApplySkin({"face-screaming"}, false);
    girlAnimator->SetAnimation("scream", true);
    sounds.Play(screamSound);
    co_await Seconds(2.5f);
    jumpScareBadGuy->Show();
    sounds.Play(jumpScareSound);
    sounds.Play(badGuyLaughSound);
    co_await Seconds(2);
  }

  void ShowHint() override {
    const std::vector<std::string> candidates =
        HintCandidates(hintKeys, static_cast<int>(questions.size()));
    std::string key = lastHintKey;
    if (!candidates.empty())
      key = changePose ? candidates[Random::Int(0, static_cast<int>(candidates.size()))]
                       : std::string(kDollHint);
    _popupHint->Init(key, {}, true);
    _popupHint->Show();
  }

  void Choose(const ShownOption& chosen, bool isCorrect) {
    if (HasResult()) return;
    const std::string& partSkin = chosen.part;
    const std::string& logAction = chosen.logAction;
    const Ref<Object>& held = chosen.held;
    if (!partSkin.empty()) {
      currentParts.push_back(partSkin);
      mannequinLook->AddSkin(currentParts);
    }
    if (held) held->Show();
    if (!partSkin.empty() || held) sounds.Play(pickItemSound);
    if (isCorrect) {
      TryRemoveHint(fmt::format("{}{}", kOptionHint, currentQuestion + 1));
      LogFinishAction(logAction, StepType::Key_Step);
      currentQuestion += 1;
      if (currentQuestion < std::ssize(questions))
        questionUI->ShowQuestion(questions[currentQuestion]);
      return;
    }
    LogFinishAction(logAction, StepType::Wrong_Step);
    sounds.Play(mysterySound);
    mockKey = chosen.mockKey;
    _lose = true;
  }

  bool IsRight(Ref<Level018_OptionUI> slot) const;
  void TryRemoveHint(std::string_view key) { std::erase(hintKeys, key); }
  const std::vector<std::string>& HintKeys() const { return hintKeys; }
  int CurrentQuestion() const { return currentQuestion; }

 protected:
  void OnDeactivate() override {
    sounds.StopAll();
    patrol.Kill();
    bulbSwing.Kill();
    fetch.Kill();
  }

 private:
  void Dress(bool setupPose) { mannequinLook->ApplySkin(currentParts, setupPose); }

  // A wrong picture picked up makes her say so while it is still in the hand.
  void WarnOfWrongPictures() {
    for (const Ref<Level018_OptionUI>& slot : questionUI->Slots())
      WarnOnPickUp(this, slot->Draggable(), girlDialog, std::string(kNotThat),
                   [this, slot] { return !IsRight(slot); });
  }

  // Back and forth along the shop floor, turning at each end to face the way he walks.
  void StartPatrol() {
    patrol = MoveLocal(badGuyTransform, badGuyTarget->LocalPosition(), kPatrolSeconds)
                 .SetEase(Ease::InOutSine)
                 .SetLoops(-1, LoopType::Yoyo)
                 .OnStepComplete([this] {
                   const Vec2 scale = badGuyTransform->Scale();
                   badGuyTransform->SetScale({-scale.x, scale.y});
                 });
  }

  Routine WaitForBreakBulb() {
    co_await Until([this] { return HeldOver(stone, bulbArea); });
    LogFinishAction("break_bulb", StepType::Key_Step);
    stone->SetInteractable(false);
    TryRemoveHint("lv18_hint_stone");
    co_await Sequence()
        .Append(MoveLocal(stone, stoneTarget->LocalPosition(), 0.1f))
        .Join(RotateLocal(stone, stoneTarget->LocalRotation(), 0.1f));
    stone->Hide();
    bulbOn->Hide();
    bulbOff->Show();
    Fade(darkness, kDarkRoom, 0.2f);
    Fade(moonlight, 1, 0.6f);
    Fade(mannequinGlow, 0.8f, 0.6f);
    bulbShards->Show();
    sounds.Play(bulbBreakSound);
    Say(girlDialog, "lv18_dialog_dark", 4);
    bulbSwing = Rotate(bulb, 30, 1).SetRelative().SetEase(bulbRotateCurve);
  }

  Routine WaitForGetDummy() {
    co_await Until([this] { return DoubleTappedOrSwiped(upperCabinetDoor); });
    sounds.Play(openCabinetSound);
    upperCabinetDoor->Hide();
    upperCabinetOpen->Show();
    broomstick->SetInteractable(true);
    LogFinishAction("open_upper_cabinet", StepType::Normal_Step);

    co_await Until([this] { return HeldOver(broomstick, dummyArea); });
    LogFinishAction("stick_get_doll", StepType::Normal_Step);
    broomstick->SetInteractable(false);
    broomstick->SetParent(overlay);
    fetch = Sequence()
                .Append(Move(broomstick, broomstickTarget1->Position(), 0.5f))
                .Join(Rotate(broomstick, broomstickTarget1->Rotation(), 0.5f))
                .Append(Move(broomstick, broomstickTarget2->Position(), 0.5f))
                .Join(Rotate(broomstick, broomstickTarget2->Rotation(), 0.5f).OnComplete([this] {
                  sounds.Play(pickItemSound);
                }))
                .Append(Rotate(broomstick, broomstickTarget3->Rotation(), 1.2f))
                .Join(Move(broomstick, broomstickTarget3->Position(), 1.2f))
                .Join(Rotate(dummy, dummyTarget->Rotation(), 1).SetDelay(0.2f))
                .Join(Move(dummy, dummyTarget->Position(), 1).SetDelay(0.2f));
    co_await fetch;
    broomstick->Hide();
    dummy->SetInteractable(true);

    co_await Until([this] { return HeldOver(dummy, girlArea); });
    dummy->Hide();
    sounds.Play(pickItemSound);
    girlLook->ApplySkin(dollPose, true);
    dollHeld->Show();
    teddyThought->Hide();
    if (bottomCabinetDoor->IsActiveSelf()) lowerCabinetCue->Show();
    girlAnimator->SetAnimation(girlIdle, true);
    scare.Stop();
    changePose = true;
    Say(girlDialog, bulbOn->IsActiveSelf() ? "lv18_dialog_calm_dark" : "lv18_dialog_calm", 5);
    LogFinishAction("change_doll_pose", StepType::Key_Step);
    TryRemoveHint(kDollHint);
  }

  Routine WaitForNurseUniform() {
    co_await Until([this] { return DoubleTappedOrSwiped(bottomCabinetDoor); });
    sounds.Play(openCabinetSound);
    bottomCabinetDoor->Hide();
    bottomCabinetOpen->Show();
    nurseUniform->SetInteractable(true);
    LogFinishAction("open_lower_cabinet", StepType::Normal_Step);

    co_await Until([this] { return changePose && HeldOver(nurseUniform, girlArea2()); });
    nurseUniform->Hide();
    sounds.Play(pickItemSound);
    for (const std::string& part : girlScare) std::erase(currentParts, part);
    std::erase(currentParts, dollPose.front());
    currentParts.insert(currentParts.end(), nurseDollPose.begin(), nurseDollPose.end());
    Dress(true);
    dressed = true;
    LogFinishAction("wear_nurse_uniform", StepType::Key_Step);
    TryRemoveHint(kUniformHint);
  }

  Routine WaitForPaint() {
    co_await Until(
        [this] { return !nurseUniform->IsActiveSelf() && HeldOver(paintBucket, girlArea2()); });
    paintBucket->Hide();
    sounds.Play(pickItemSound);
    currentParts.push_back(paintLayer);
    Dress(true);
    paintSplat->Show();
    LogFinishAction("paint", StepType::Key_Step);
    TryRemoveHint(kPaintHint);
    if (showOptions) co_return;
    tapCue->Show();
    Say(girlDialog, "lv18_dialog_tap_her", 4);
  }

  Routine WaitForOptions() {
    while (true) {
      co_await Until([this] { return girlTouch->isTap(); });
      girlTouch->ResetState();
      if (showOptions) co_return;
      if (dressed) {
        showOptions = true;
        tapCue->Hide();
        if (!questions.empty()) questionUI->ShowQuestion(questions[currentQuestion]);
        LogFinishAction("touch_girl", StepType::Key_Step);
      } else if (changePose) {
        Say(girlDialog, "lv18_dialog_dress_first", kHelpCooldown);
      } else if (!playingHelpSound) {
        playingHelpSound = true;
        sounds.Play(helpSound);
        Say(girlDialog, "lv18_dialog_help", kHelpCooldown);
        StartRoutine(CooldownPlayingHelpSound());
      }
    }
  }

  Routine CooldownPlayingHelpSound() {
    co_await Seconds(kHelpCooldown);
    playingHelpSound = false;
  }

  Ref<Area> girlArea2() const { return mannequinArea; }

  FIELD(Ref<Object>, darkness);
  FIELD(Ref<SkeletalUIAnimationController>, girlAnimator);
  FIELD(Ref<MixAndMatchGraphic>, girlLook);
  FIELD(Ref<SkeletalUIAnimationController>, badGuyAnimator);
  FIELD(Ref<SkeletalUIAnimationController>, fleeAnimator);  // the prowler who runs at the win
  FIELD(Ref<MixAndMatchGraphic>, mannequinLook);
  FIELD(SkinNames, girlScare);  // the shop's own dress, over the uniform
  FIELD(SkinNames, dollPose);
  FIELD(SkinNames, nurseDollPose);  // the uniform alone: the cap and the shoes are questions
  FIELD(std::string, paintLayer);
  FIELD(std::string, girlIdle);
  FIELD(std::string, badGuyIdle);
  FIELD(Ref<DraggableObject>, stone);
  FIELD(Ref<DraggableObject>, broomstick);
  FIELD(Ref<DraggableObject>, nurseUniform);
  FIELD(Ref<DraggableObject>, paintBucket);
  FIELD(Ref<DraggableObject>, dummy);
  FIELD(Ref<Object>, broomstickTarget1);
  FIELD(Ref<Object>, broomstickTarget2);
  FIELD(Ref<Object>, broomstickTarget3);
  FIELD(Ref<Object>, dummyTarget);
  FIELD(Ref<Object>, bulb);
  FIELD(Ref<Object>, stoneTarget);
  FIELD(Ref<Object>, badGuyTransform);
  FIELD(Ref<Object>, badGuyTarget);
  FIELD(Ref<Object>, badGuyPositionLeft);
  FIELD(Ref<Object>, badGuyPositionRight);
  FIELD(Ref<TouchableObject>, upperCabinetDoor);
  FIELD(Ref<Object>, upperCabinetOpen);
  FIELD(Ref<TouchableObject>, bottomCabinetDoor);
  FIELD(Ref<Object>, bottomCabinetOpen);
  FIELD(Ref<TouchableObject>, girlTouch);
  FIELD(Ref<Area>, girlArea);
  FIELD(Ref<Area>, mannequinArea);
  FIELD(Ref<Area>, dummyArea);
  FIELD(Ref<Area>, bulbArea);
  FIELD(Ref<Object>, bulbOn);
  FIELD(Ref<Object>, bulbOff);
  FIELD(Ref<Object>, bulbShards);
  FIELD(Ref<Object>, mannequinGlow);
  FIELD(Ref<Object>, moonlight);
  FIELD(Ref<Object>, tapCue);  // the tap that opens the questions, shown once she is painted
  FIELD(Ref<Object>, paintSplat);
  FIELD(Ref<Object>, teddyThought);
  FIELD(Ref<Object>, mannequinStand);
  FIELD(Ref<Object>, lowerCabinetCue);
  FIELD(Ref<Object>, dollHeld);
  FIELD(Ref<Object>, badGuyAttackGirl);
  FIELD(Ref<Object>, jumpScareNurse);
  FIELD(Ref<Object>, fleeingProwler);
  FIELD(Ref<Object>, jumpScareBadGuy);
  FIELD(Ref<Object>, overlay);  // over the room, for the broomstick's reach
  FIELD(Ref<LevelDialog>, girlDialog);
  FIELD(Ref<LevelDialog>, prowlerDialog);
  FIELD(Ref<LevelDialog>, windowDialog);  // what he says at the glass
  FIELD(Ref<LevelDialog>, nurseDialog);
  FIELD(Curve, bulbRotateCurve);
  FIELD(Sound, pickItemSound);
  FIELD(Sound, openCabinetSound);
  FIELD(Sound, bulbBreakSound);
  FIELD(Sound, jumpScareSound);
  FIELD(Sound, mysterySound);
  FIELD(Sound, screamSound);
  FIELD(Sound, girlLaughSound);
  FIELD(Sound, badGuyLaughSound);
  FIELD(Sound, helpSound);
  FIELD(Sound, scareSound);
  FIELD(Ref<Level018_QuestionUI>, questionUI);
  FIELD(std::vector<Level018_Question>, questions);

  SkinNames currentParts;
  int currentQuestion = 0;
  bool changePose = false;
  bool showOptions = false;
  bool dressed = false;
  bool playingHelpSound = false;
  std::vector<std::string> hintKeys{std::string(kDollHint), std::string(kUniformHint),
                                    "lv18_hint_stone",      std::string(kPaintHint),
                                    "lv18_hint_option_1",   "lv18_hint_option_2",
                                    "lv18_hint_option_3",   "lv18_hint_option_4"};
  std::string lastHintKey = "lv18_default_hint";
  std::string mockKey;  // set by the wrong piece that lost the level
  LevelSounds sounds;
  SfxHandle scare;
  Tween patrol;
  Tween bulbSwing;
  Tween fetch;
};

void Level018_OptionUI::Initialize(Ref<Level018_QuestionUI> panel, const Level018_Option& option) {
  chose = false;
  draggable->SetLocalPosition({0, 0});
  Show();
  questionUI = panel;
  data = {option.part, option.logAction, option.held, option.mockKey};
  image->SetSprite(option.sprite);
  image->SetNativeSize();
  draggable->SetInteractable(true);
  touchable->SetInteractable(true);
}

void Level018_OptionUI::OnChoose() {
  if (chose || !questionUI) return;
  chose = true;
  draggable->SetInteractable(false);
  touchable->SetInteractable(false);
  draggable->OnEndDrag();
  questionUI->Choose(this);
}

Routine Level018_QuestionUI::Showing(const Level018_Question* question) {
  co_await Until([this] { return !playingEffect; });
  playingEffect = true;
  data = question;
  const size_t count = std::min(optionUIList.size(), data->options.size());
  for (size_t i = 0; i < count; ++i) optionUIList[i]->Initialize(this, data->options[i]);
  if (!data->questionKey.empty()) questionText->SetLanguageId(data->questionKey);
  co_await Fade(canvasGroup, 1, kPanelFade);
  canvasGroup->SetBlocksHits(true);
  playingEffect = false;
}

Routine Level018_QuestionUI::Choosing(Ref<Level018_OptionUI> option) {
  playingEffect = true;
  const ShownOption chosen = option->Data();
  level018->Choose(chosen, IsRight(option));
  co_await Fade(canvasGroup, 0, kPanelFade);
  canvasGroup->SetBlocksHits(false);
  playingEffect = false;
}

bool Level018::IsRight(Ref<Level018_OptionUI> slot) const { return questionUI->IsRight(slot); }

REGISTER_COMPONENT(Level018);
REGISTER_COMPONENT(Level018_QuestionUI);
REGISTER_COMPONENT(Level018_OptionUI);

}  // namespace quandrel::level018
