// A monster comes to the door of the lodge, one after another, each in a mood. The player first
// calms it with what its kind calls for; then the three boxes on the mat open, and the player hands
// it the one that holds what it loves, which its card shows. A wrong box loses at once.
#include "engine/base/random.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "shell/localization/localize_text.h"

namespace quandrel::level102 {

constexpr float kFigureSteps = 10;  // a second: the figures move on a cartoon's beat

class Level102_Question;

// One box on the mat. Its button is what is tapped, and shows only once the boxes are open; until
// then a tap on the closed box is only answered with a word.
class Level102_Choice : public Component {
 public:
  void ShowChoice() {
    closedButton->GetObject().SetActive(false);
    choiceButton->GetObject().SetActive(true);
  }
  void HideChoice() {
    closedButton->GetObject().SetActive(false);
    choiceButton->GetObject().SetActive(false);
  }
  void ShowClosed() { closedButton->GetObject().SetActive(true); }
  bool Tapped() const { return choiceButton->IsActiveInHierarchy() && choiceButton->isTap(); }
  bool TappedClosed() const { return closedButton->IsActiveInHierarchy() && closedButton->isTap(); }

  void ShowRevealAnimation() {
    (isCorrectChoice ? correctRevealAnimation : wrongRevealAnimation)->Show();
  }

  // The catch faces the way that the box is carried off.
  void ShowCatchAnimation(bool moveToLeft) {
    const float side = std::abs(catchAnimation->Scale().x);
    catchAnimation->SetScale({moveToLeft ? side : -side, side});
    catchAnimation->Show();
  }

  bool isCorrectChoice = false;

 private:
  FIELD(Ref<TouchableObject>, choiceButton);
  FIELD(Ref<TouchableObject>, closedButton);
  FIELD(Ref<Object>, correctRevealAnimation);
  FIELD(Ref<Object>, wrongRevealAnimation);
  FIELD(Ref<Object>, catchAnimation);
};

// One visitor and the boxes that are put before it. Each is played once.
class Level102_Question : public Component {
 public:
  const std::vector<Ref<Level102_Choice>>& Choices() {
    if (choices.empty()) {
      for (const Ref<Level102_Choice>& choice : GetAllInChildren<Level102_Choice>())
        if (choice->GetObject().IsActiveSelf()) choices.push_back(choice);
    }
    return choices;
  }

  void HideChoices() {
    for (const Ref<Level102_Choice>& choice : Choices()) choice->HideChoice();
  }
  void ShowClosedChoices() {
    for (const Ref<Level102_Choice>& choice : Choices()) choice->ShowClosed();
  }
  bool ClosedChoiceTapped() {
    for (const Ref<Level102_Choice>& choice : Choices())
      if (choice->TappedClosed()) return true;
    return false;
  }

  // The first visitor's boxes already stand on the mat when the level opens.
  void PlaceChoicesIn() {
    const auto& all = Choices();
    for (size_t i = 0; i < all.size(); ++i) all[i]->SetPosition(inPositions.at(i)->Position());
    choicesIn = true;
  }

  // The boxes come in from their sides; one of them, drawn afresh, holds what the monster loves.
  void DealChoices() {
    const auto& all = Choices();
    for (size_t i = 0; i < all.size(); ++i) {
      if (!choicesIn) {
        all[i]->SetPosition(outPositions.at(i)->Position());
        Move(all[i], inPositions.at(i)->Position(), 1).SetEase(Ease::InOutSine);
      }
      all[i]->isCorrectChoice = false;
    }
    if (all.empty()) return;
    correctChoiceIndex = Random::Int(0, static_cast<int>(all.size()));
    all[correctChoiceIndex]->isCorrectChoice = true;
    isMonsterOnRight = outPositions.at(correctChoiceIndex)->Position().x <
                       inPositions.at(correctChoiceIndex)->Position().x;
  }

  Ref<Level102_Choice> CorrectChoice() { return Choices().at(correctChoiceIndex); }
  Ref<Object> CorrectOut() const { return outPositions.at(correctChoiceIndex); }
  Ref<LevelDialog> MonsterDialog() const {
    return isMonsterOnRight ? monsterRightDialog : monsterLeftDialog;
  }

  void SendOthersOff() {
    const auto& all = Choices();
    for (size_t i = 0; i < all.size(); ++i)
      if (!all[i]->isCorrectChoice)
        Move(all[i], outPositions.at(i)->Position(), 1).SetEase(Ease::InOutSine);
  }

  // The visitor's moods: as it comes, once it is calmed, and when handed the wrong box.
  void ShowMood(const Refs<Object>& mood) {
    for (const Refs<Object>* each : {&upset, &calm, &cross})
      for (const Ref<Object>& look : *each) look->SetActive(each == &mood);
  }

  FIELD(std::string, monsterName);
  FIELD(Refs<Object>, outPositions);
  FIELD(Refs<Object>, inPositions);
  FIELD(Ref<LevelDialog>, monsterLeftDialog);
  FIELD(Ref<LevelDialog>, monsterRightDialog);
  FIELD(Sprite, monsterSprite);
  FIELD(Ref<Object>, monster);  // the visitor, shown while its question is played
  FIELD(Sound, interactAudio);
  FIELD(Sound, monsterTalkSound);
  OPTIONAL_FIELD(Refs<Object>, upset);
  OPTIONAL_FIELD(Refs<Object>, calm);
  OPTIONAL_FIELD(Refs<Object>, cross);

  int correctChoiceIndex = 0;
  bool isMonsterOnRight = false;
  bool answered = false;
  bool isCorrectAnswer = false;

 private:
  std::vector<Ref<Level102_Choice>> choices;
  bool choicesIn = false;
};

class Level102 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    if (!questions.empty()) questions.front()->PlaceChoicesIn();
    StartRoutine(StepFigures(kFigureSteps, ScaleEach(steppedFigures)));
  }

  // The door opens only once the level has started, so that nothing of it plays behind the
  // jump-scare warning and the clock it holds is the one that then runs.
  void StartLevel() override {
    Level::StartLevel();
    if (replay) return InitializeRoutines();
    GameplayManager::Instance()->StopCountDown();
    SetInteractable(false);
    intro = StartRoutine(ShowIntro());
  }

  void ForceWin() override {
    Level::ForceWin();
    intro.Stop();
  }

  Routine ShowWinEffect() override {
    if (_forceWin) co_return;
    co_await Seconds(0.5f);
  }

  Routine ShowLoseEffect() override { co_await Seconds(1.5f); }

  // The hint speaks of the visitor at the door, or says to wait while the door is empty.
  void ShowHint() override {
    const Ref<Level102_Question> visitor = VisitorAtDoor();
    ShowHintText(visitor ? "lv102_" + visitor->monsterName + "_hint" : lastHintKey);
  }

 protected:
  void OnDeactivate() override { sounds.StopAll(); }

 private:
  Routine ShowIntro() {
    co_await Seconds(1);
    SetInteractable(true);
    InitializeRoutines();
  }

  void InitializeRoutines() {
    if (HasResult()) return;
    GameplayManager::Instance()->StartCountDown();
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
    Watch(WaitForQuestions(), WaitForAirConditioner());
    openProfileButton->onTap = [this] {
      if (playingEffect || HasResult()) return;
      sounds.Play(interactAudio);
      ShowProfile();
    };
    closeProfileButton->onTap = [this] {
      SoundManager::PlayButtonSound();
      HideProfile();
    };
  }

  Routine WaitForQuestions() {
    for (const Ref<Level102_Question>& question : questions) {
      if (HasResult()) co_return;
      currentQuestion = question;
      co_await ShowQuestion(question);
      co_await Seconds(0.5f);
    }
    if (HasResult()) co_return;
    _win = true;
  }

  Routine ShowQuestion(Ref<Level102_Question> question) {
    question->ShowMood(question->upset);
    question->monster->Show();
    question->HideChoices();
    co_await Seconds(0.5f);
    question->DealChoices();
    co_await Seconds(0.5f);
    sounds.Play(question->interactAudio);
    co_await Seconds(0.5f);
    ShowProfile();
    question->ShowClosedChoices();

    co_await Until([this, question] {
      if (question->ClosedChoiceTapped() && Ready()) {
        Say(calmFirstDialog, "lv102_calm_first", 2);
        sounds.Play(question->monsterTalkSound);
      }
      return CheckQuestionObject();
    });
    playingEffect = true;
    question->ShowMood(question->calm);
    for (const Ref<Level102_Choice>& choice : question->Choices()) choice->ShowRevealAnimation();
    co_await Seconds(1);
    for (const Ref<Level102_Choice>& choice : question->Choices()) choice->ShowChoice();
    playingEffect = false;

    Ref<Level102_Choice> picked;
    co_await Until([&] {
      for (const Ref<Level102_Choice>& choice : question->Choices())
        if (choice->Tapped()) picked = choice;
      return picked || HasResult();
    });
    if (!picked) co_return;
    question->answered = true;
    question->isCorrectAnswer = picked->isCorrectChoice;
    question->HideChoices();

    playingEffect = true;
    if (question->isCorrectAnswer) {
      sounds.Play(correctSound);
      LogFinishAction(question->monsterName, StepType::Key_Step);
      co_await CatchTheGift(question);
      co_await SayGoodbye(question);
    } else {
      LogFinishAction("lv102_wrong_" + question->monsterName, StepType::Wrong_Step);
      _lose = true;
      question->ShowMood(question->cross);
      sounds.Play(mysteryAudio);
      Say(question->MonsterDialog(), "lv102_wrong", 2);
      co_await Seconds(2);
    }
    playingEffect = false;
  }

  Routine CatchTheGift(Ref<Level102_Question> question) {
    const Ref<Level102_Choice> gift = question->CorrectChoice();
    gift->ShowCatchAnimation(question->isMonsterOnRight);
    co_await Seconds(1);
    co_await Move(gift, question->CorrectOut()->Position(), 0.5f).SetEase(Ease::InBack);
  }

  Routine SayGoodbye(Ref<Level102_Question> question) {
    Say(question->MonsterDialog(), "lv102_" + question->monsterName + "_result", 2);
    sounds.Play(question->monsterTalkSound);
    co_await Seconds(2);
    question->SendOthersOff();
    HideProfile();  // it opens again on the next visitor's card
    Fade(question->monster, 0, 1);
    co_await Seconds(1);
    question->monster->Hide();
  }

  // Whether the visitor at the door has been calmed, the way its kind is.
  bool CheckQuestionObject() {
    if (!currentQuestion || playingEffect || HasResult()) return false;
    const std::string& name = currentQuestion->monsterName;
    if (name == "werewolf") return HeldOver(razor, werewolfArea);
    if (name == "swordsman") return IsGetSword();
    if (name == "snow_woman") return hotDegree;
    return false;
  }

  bool IsGetSword() const {
    for (const Ref<TouchableObject>& sword : swords) {
      if (sword->isDoubleTap()) return true;
      if (sword->isDrag() && (sword->lastDragVector.y > 0 || sword->lastDragVector.x < 0))
        return true;
    }
    return false;
  }

  Ref<Level102_Question> VisitorAtDoor() const {
    for (const Ref<Level102_Question>& question : questions)
      if (question->monster->IsActiveSelf() && !question->answered) return question;
    return {};
  }

  bool Ready() const { return !HasResult() && !playingEffect; }
  bool Current(std::string_view name) const {
    return currentQuestion && currentQuestion->monsterName == name;
  }

  Routine WaitForAirConditioner() {
    co_await Until([this] {
      return Ready() && Current("snow_woman") && HeldOver(remote, airConditionerArea);
    });
    remote->OnEndDrag();
    remote->Hide();
    sounds.Play(remoteSound);
    LogFinishAction("drag_remote", StepType::Normal_Step);
    remoteDetail->Show();
    co_await Fade(remoteDetail, 1, 0.2f);

    co_await Until([this] { return Ready() && increaseDegreeButton->isTap(); });
    sounds.Play(remoteSound);
    airConditionerAnimation->Show();
    LogFinishAction("increase_degree", StepType::Normal_Step);
    for (const Ref<Object>& hot : hotObjects) hot->Show();
    for (const Ref<Object>& cold : coldObjects) cold->Hide();
    co_await Seconds(1);
    remoteDetail->Hide();
    hotDegree = true;
  }

  void ShowProfile() {
    if (!currentQuestion) return;
    profileFade.Kill();
    monsterProfile->Show();
    profileFade = Fade(monsterProfile, 1, 0.2f);
    monsterImage->SetSprite(currentQuestion->monsterSprite);
    cardButtonImage->SetSprite(currentQuestion->monsterSprite);
    monsterNameText->SetLanguageId("lv102_" + currentQuestion->monsterName + "_name");
    monsterDescriptionText->SetLanguageId("lv102_" + currentQuestion->monsterName + "_des");
  }

  void HideProfile() {
    if (!monsterProfile->IsActiveSelf()) return;
    profileFade.Kill();
    const Ref<Object> panel = monsterProfile;
    profileFade = Fade(monsterProfile, 0, 0.2f).OnComplete([panel] { panel->Hide(); });
  }

  FIELD(Refs<Level102_Question>, questions);
  FIELD(Ref<Object>, monsterProfile);
  FIELD(Ref<Image>, monsterImage);
  FIELD(Ref<Image>, cardButtonImage);  // the card on the wall shows the same picture, small
  FIELD(Ref<LocalizeText>, monsterNameText);
  FIELD(Ref<LocalizeText>, monsterDescriptionText);
  FIELD(Ref<Object>, remoteDetail);
  FIELD(Ref<LevelDialog>, calmFirstDialog);
  FIELD(Ref<Area>, werewolfArea);
  FIELD(Ref<Area>, airConditionerArea);
  FIELD(Ref<DraggableObject>, razor);  // a comb: he is calm once his fur lies flat
  FIELD(Ref<DraggableObject>, remote);
  FIELD(Ref<TouchableObject>, openProfileButton);
  FIELD(Ref<TouchableObject>, closeProfileButton);
  FIELD(Ref<TouchableObject>, increaseDegreeButton);
  FIELD(Ref<Object>, airConditionerAnimation);
  FIELD(Refs<Object>, hotObjects);
  FIELD(Refs<Object>, coldObjects);
  FIELD(Refs<TouchableObject>, swords);
  FIELD(Refs<SkeletalUIAnimationController>, steppedFigures);
  FIELD(Sound, interactAudio);
  FIELD(Sound, mysteryAudio);
  FIELD(Sound, remoteSound);
  FIELD(Sound, correctSound);
  FIELD(std::string, lastHintKey, "lv102_hint_default");

  Ref<Level102_Question> currentQuestion;
  bool hotDegree = false;
  bool playingEffect = false;
  RoutineHandle intro;
  Tween profileFade;
  LevelSounds sounds;
};

REGISTER_COMPONENT(Level102);
REGISTER_COMPONENT(Level102_Question);
REGISTER_COMPONENT(Level102_Choice);

}  // namespace quandrel::level102
