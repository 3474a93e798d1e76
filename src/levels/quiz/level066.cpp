// Two guests of a holiday flat sit on their beds side by side: he is boiling, she is freezing. Two
// things at a time fall straight down onto the beds, one onto each, and the player swaps the two
// guests (the button, or a drag of one towards the other) so that each thing reaches the one who
// needs it: the cool things the hot man, the warm things the cold woman. One wrong pair loses. In
// the last round both blankets come; one must be dragged over to her, for he wants none.
#include "engine/time.h"
#include "levels/kit/answer_mark.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "shell/localization/localize_text.h"

namespace quandrel::level066 {

constexpr float kFigureSteps = 10;    // a second: the guests move on a cartoon's beat
constexpr float kSlideSeconds = 5;    // the things float down this long, and the guests may swap
constexpr float kFallSteps = 20;      // a second: they float down on twice the guests' beat
constexpr float kSwapSeconds = 0.1f;  // a guest changes beds this fast
constexpr float kSwapPause = 0.2f;    // a second swap waits this long after the first
constexpr float kLineSeconds = 3;     // both guests speak for this long after an answer
constexpr float kMarkSeconds = 2;

// Who a thing is for: the hot man, the cold woman, the one who takes both blankets, or nobody.
NAMED_ENUM(Gender, None = -1, Male = 0, Female = 1, Both = 2);

struct Item {
  FIELD(Gender, gender);
  FIELD(Sprite, icon);
};

// Who is on each bed, bed 0 on the left.
struct Answer {
  std::vector<Gender> genders;

  void Swap(int index1, int index2) { std::swap(genders.at(index1), genders.at(index2)); }
  bool CheckValidAnswer() const { return !genders.empty(); }
  void SetValues(const std::vector<Gender>& newGenders) { genders = newGenders; }
};

struct MatchingQuestion {
  FIELD(std::vector<Item>, items);  // one a bed, bed 0 first
  FIELD(Sound, sound);

  // Right when every bed holds the one its thing is for.
  bool CheckAnswers(const Answer& answer) const {
    if (!answer.CheckValidAnswer()) return false;
    for (size_t i = 0; i < answer.genders.size(); ++i)
      if (i >= items.size() || items[i].gender != answer.genders[i]) return false;
    return true;
  }
  void SetItems(const std::vector<Item>& newItems) { items = newItems; }
};

class Level066 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
    StartRoutine(StepFigures(kFigureSteps, ScaleEach(steppedFigures)));
  }

  // The opening plays only once the level has started, so that nothing of it, nor the clock it
  // holds, runs behind a warning.
  void StartLevel() override {
    Level::StartLevel();
    if (replay) return InitializeRoutines();
    GameplayManager::Instance()->StopCountDown();
    introRoutine = StartRoutine(ShowIntro());
  }

  void ForceWin() override {
    Level::ForceWin();
    hasResult = true;
    introRoutine.Stop();
    StopBreathing();
  }

  void ShowHint() override {
    const int n = std::clamp(currentQuestion, 0, std::max(0, QuestionCount() - 1)) + 1;
    ShowHintText(hintKeys.empty() ? lastHintKey : fmt::format("lv66_hint_{}", n));
  }

  Routine ShowWinEffect() override {
    if (_forceWin) co_return;
    opacity->SetAlpha(0);
    opacity->Show();
    co_await Fade(opacity, 1, 0.5f);
    win->Show();
    sounds.Play(winSound);
    Fade(opacity, 0, 0.5f);
    co_await Seconds(3);
  }

  Routine ShowLoseEffect() override { co_await Seconds(3); }

 protected:
  void OnDeactivate() override {
    StopBreathing();
    sounds.StopAll();
  }

 private:
  int QuestionCount() const { return static_cast<int>(questions.size()); }

  // Both guests as the level opens: he pants and fans himself, her teeth chatter.
  Routine ShowIntro() {
    SetInteractable(false);
    intro->Show();
    womanSfx = sounds.Loop(womanBreath);
    manSfx = sounds.Loop(manBreath);
    co_await Seconds(4);
    StopBreathing();
    co_await Fade(intro, 0, 0.5f);
    intro->Hide();
    SetInteractable(true);
    InitializeRoutines();
  }

  void StopBreathing() {
    womanSfx.Stop();
    manSfx.Stop();
  }

  void InitializeRoutines() {
    if (HasResult()) return;
    GameplayManager::Instance()->StartCountDown();
    currentAnswer.SetValues({Gender::Female, Gender::Male});
    for (size_t i = 0; i < peopleTransforms.size(); ++i)
      peopleTransforms[i]->SetPosition(targetTransforms.at(i)->Position());
    ListenSwapPeopleEvent();
    StartRoutine(ShowQuestions());
  }

  void ListenSwapPeopleEvent() {
    swapButton->onTap = [this] { SwapAnswer(); };
    peopleTouchable.at(0)->onDrag = [this] { OnDrag(0, 1); };
    peopleTouchable.at(1)->onDrag = [this] { OnDrag(1, 0); };
  }

  // A guest dragged towards the other swaps the two once; going on the same way does nothing more.
  void OnDrag(int index, int targetIndex) {
    const float dx = peopleTouchable[index]->lastDragVector.x;
    const float x = peopleTouchable[index]->Position().x;
    const float otherX = peopleTouchable[targetIndex]->Position().x;
    if ((dx > 0 && x < otherX) || (dx < 0 && otherX < x)) SwapAnswer();
  }

  void SwapAnswer() {
    if (playingEffect || hasResult) return;
    playingEffect = true;
    sounds.Play(swapSound);
    currentAnswer.Swap(0, 1);
    std::swap(peopleTransforms.at(0), peopleTransforms.at(1));
    for (size_t i = 0; i < peopleTransforms.size(); ++i) {
      KillTweens(peopleTransforms[i]);
      Move(peopleTransforms[i], targetTransforms.at(i)->Position(), kSwapSeconds);
    }
    swapPause.Kill();
    swapPause = After(kSwapPause, [this] { playingEffect = false; });
  }

  Routine ShowQuestions() {
    co_await Seconds(1);
    while (currentQuestion < QuestionCount() && !hasResult) co_await ShowQuestionAndWaitAnswer();
    if (!hasResult && currentQuestion >= QuestionCount()) {
      hasResult = true;
      _win = true;
    }
  }

  Routine ShowQuestionAndWaitAnswer() {
    const int n = currentQuestion + 1;
    MatchingQuestion& question = questions[currentQuestion];
    if (n == QuestionCount()) {
      leftItemDraggable->SetInteractable(true);
      rightItemDraggable->SetInteractable(true);
      leftItemDraggable->Show();
      rightItemDraggable->Show();
      StartRoutine(WaitForDragLeftItem());
      StartRoutine(WaitForDragRightItem());
      // The round changes from tapping to dragging: show the drag, and he asks for it.
      blanketTip->Show();
      Say(dialogs.at(1), "lv66_blanket_man", kLineSeconds);
    }
    for (size_t i = 0; i < itemTransforms.size() && i < question.items.size(); ++i) {
      itemTransforms[i]->Show();
      itemIcons.at(i)->SetSprite(question.items[i].icon);
      if (i < guides.size()) guides[i]->Show();
    }
    co_await Fall();
    if (hasResult) co_return;
    for (const Ref<Object>& item : itemTransforms) item->Hide();
    for (const Ref<Object>& guide : guides) guide->Hide();
    blanketTip->Hide();
    sounds.Play(question.sound);
    if (question.CheckAnswers(currentAnswer)) {
      LogFinishAction(fmt::format("correct_answer_{}", n), StepType::Key_Step);
      co_await ShowReaction(true);
      currentQuestion += 1;
    } else {
      LogFinishAction(fmt::format("wrong_answer{}", n), StepType::Wrong_Step);
      hasResult = true;
      _lose = true;
      co_await ShowReaction(false);
    }
  }

  // The things float down, steadily, growing as they come nearer, and hold still between the
  // steps, so that the frames between are not drawn again.
  Routine Fall() {
    PlaceItems(0);
    co_await StepThrough(kSlideSeconds, kFallSteps, [this](float elapsed) {
      PlaceItems(std::min(elapsed / kSlideSeconds, 1.f));
    });
  }

  void PlaceItems(float part) {
    const float grown = Evaluate(Ease::OutQuad, part);
    for (size_t i = 0; i < itemTransforms.size(); ++i) {
      itemTransforms[i]->SetPosition(
          Lerp(itemStartTransforms.at(i)->Position(), itemEndTransforms.at(i)->Position(), part));
      itemTransforms[i]->SetScale(
          Lerp(itemStartTransforms[i]->Scale(), itemEndTransforms[i]->Scale(), grown));
    }
  }

  Routine ShowReaction(bool correct) {
    const int n = currentQuestion + 1;
    co_await (correct ? TurnOnCorrectObjects() : TurnOnWrongObjects());
    if (correct) {
      markPop = PopMark(*this, correctMark, kMarkSeconds);
      sounds.Play(correctSound);
      ApplySkins(manCorrectParts, manFaceGood, womanCorrectParts, womanFaceGood);
      sounds.Play(manRelaxSound);
      sounds.Play(womanRelaxSound);
    } else {
      markPop = PopMark(*this, wrongMark, kMarkSeconds);
      sounds.Play(wrongSound);
      ApplySkins(manWrongParts, manFaceLose, womanWrongParts, womanFaceLose);
      sounds.Play(manHotSound);
      sounds.Play(womanColdSound);
    }
    if (correct && n == QuestionCount()) co_return;
    const std::string verdict = correct ? "correct" : "wrong";
    Say(dialogs.at(0), fmt::format("lv66_{}_woman_{}", verdict, n), kLineSeconds);
    Say(dialogs.at(1), fmt::format("lv66_{}_man_{}", verdict, n), kLineSeconds);
    co_await Seconds(kLineSeconds + 0.2f);
    if (correct) ApplySkins(manCorrectParts, manFaceBad, womanCorrectParts, womanFaceBad);
  }

  Routine TurnOnCorrectObjects() {
    switch (currentQuestion + 1) {
      case 3:
        correctManMattress->Show();
        correctWomanMattress->Show();
        co_await Seconds(0.5f);
        break;
      case 5:
        correctFan->Show();
        correctHeaterFan->Show();
        co_await Seconds(1);
        break;
      case 6:
        correctScissors->Show();
        co_await Seconds(1.5f);
        break;
      case 8:
        correctWomanBlankets->Show();
        co_await Seconds(0.5f);
        break;
      default: break;
    }
  }

  Routine TurnOnWrongObjects() {
    switch (currentQuestion + 1) {
      case 3:
        wrongManMattress->Show();
        wrongWomanMattress->Show();
        co_await Seconds(0.5f);
        break;
      case 5:
        wrongFan->Show();
        wrongHeaterFan->Show();
        co_await Seconds(1);
        break;
      case 8:
        HideBlankets();
        if (currentAnswer.genders.at(0) == Gender::Female) {
          wrongManBlanket1->Show();
          wrongWomanBlanket1->Show();
        } else if (currentAnswer.genders.at(0) == Gender::Male) {
          wrongManBlanket2->Show();
          wrongWomanBlanket2->Show();
        } else {
          wrongManBlankets->Show();
        }
        break;
      default: break;
    }
  }

  // Each guest wears the round's clothes and that face.
  void ApplySkins(const std::vector<ListSkeletalSkin>& manParts, const std::string& manFace,
                  const std::vector<ListSkeletalSkin>& womanParts, const std::string& womanFace) {
    const auto wear = [this](Ref<MixAndMatchGraphic> who,
                             const std::vector<ListSkeletalSkin>& parts, const std::string& face) {
      SkinNames skins;
      if (currentQuestion < static_cast<int>(parts.size())) skins = parts[currentQuestion].strings;
      skins.push_back(face);
      who->ApplySkin(skins, true);
    };
    wear(manMixAndMatch, manParts, manFace);
    wear(womanMixAndMatch, womanParts, womanFace);
  }

  Routine WaitForDragLeftItem() {
    return WaitForBlanket(leftItemDraggable, rightItemDraggable, rightItemArea, "drag_left_blanket",
                          rightBlankets, {Gender::None, Gender::Both});
  }

  Routine WaitForDragRightItem() {
    return WaitForBlanket(rightItemDraggable, leftItemDraggable, leftItemArea, "drag_right_blanket",
                          leftBlankets, {Gender::Both, Gender::None});
  }

  // Fires while `held` is still in hand over the other bed, so long as the other blanket is there.
  Routine WaitForBlanket(Ref<DraggableObject> held, Ref<DraggableObject> other, Ref<Area> area,
                         std::string step, Ref<Object> blankets, std::vector<Gender> sides) {
    co_await Until([=, this] {
      return hasResult || (!playingEffect && other->Interactable() && HeldOver(held, area));
    });
    if (hasResult) co_return;
    GiveBothBlankets(step, blankets, sides);
    co_await PutAway(held);
  }

  // Both blankets now lie on one bed: whoever lies there gets both, the other none.
  void GiveBothBlankets(std::string_view step, Ref<Object> blankets, std::vector<Gender> sides) {
    LogFinishAction(step, StepType::Key_Step);
    sounds.Play(interactSound);
    blanketTip->Hide();
    for (const Ref<DraggableObject>& blanket : {leftItemDraggable, rightItemDraggable}) {
      if (blanket->IsDragging()) continue;
      blanket->SetInteractable(false);
      blanket->Hide();
    }
    blankets->Show();
    MatchingQuestion& question = questions.back();
    std::vector<Item> items = question.items;
    for (size_t i = 0; i < items.size() && i < sides.size(); ++i) items[i].gender = sides[i];
    question.SetItems(items);
    for (Gender& gender : currentAnswer.genders) {
      if (gender == Gender::Male) gender = Gender::None;
      if (gender == Gender::Female) gender = Gender::Both;
    }
  }

  // The blanket in hand joins the other on the bed once it is let go.
  Routine PutAway(Ref<DraggableObject> blanket) {
    co_await Until([blanket] { return !blanket->IsDragging(); });
    blanket->SetInteractable(false);
    blanket->Hide();
  }

  void HideBlankets() {
    for (const Ref<DraggableObject>& blanket : {leftItemDraggable, rightItemDraggable}) {
      blanket->SetInteractable(false);
      blanket->Hide();
    }
  }

  FIELD(Ref<Image>, opacity);
  FIELD(Ref<Object>, win);
  FIELD(Ref<Object>, intro);
  FIELD(Ref<TouchableObject>, swapButton);
  FIELD(Sound, manBreath);
  FIELD(Sound, womanBreath);
  FIELD(Ref<Object>, correctMark);
  FIELD(Ref<Object>, wrongMark);
  FIELD(std::vector<MatchingQuestion>, questions);
  FIELD(Refs<Object>, itemTransforms);
  FIELD(Refs<Object>, itemStartTransforms);
  FIELD(Refs<Object>, itemEndTransforms);
  FIELD(Refs<Image>, itemIcons);
  FIELD(Refs<Object>, guides);  // each bed's dotted line and landing ring
  FIELD(Ref<Object>, blanketTip);
  FIELD(std::vector<Ref<LevelDialog>>, dialogs);  // the woman's, then the man's
  FIELD(Ref<Area>, leftItemArea);
  FIELD(Ref<Area>, rightItemArea);
  FIELD(Ref<DraggableObject>, leftItemDraggable);
  FIELD(Ref<DraggableObject>, rightItemDraggable);
  FIELD(Ref<Object>, leftBlankets);
  FIELD(Ref<Object>, rightBlankets);
  FIELD(Ref<Object>, correctManMattress);
  FIELD(Ref<Object>, correctWomanMattress);
  FIELD(Ref<Object>, correctFan);
  FIELD(Ref<Object>, correctHeaterFan);
  FIELD(Ref<Object>, correctScissors);
  FIELD(Ref<Object>, correctWomanBlankets);
  FIELD(Ref<Object>, wrongManMattress);
  FIELD(Ref<Object>, wrongWomanMattress);
  FIELD(Ref<Object>, wrongFan);
  FIELD(Ref<Object>, wrongHeaterFan);
  FIELD(Ref<Object>, wrongManBlanket1);
  FIELD(Ref<Object>, wrongWomanBlanket1);
  FIELD(Ref<Object>, wrongManBlanket2);
  FIELD(Ref<Object>, wrongWomanBlanket2);
  FIELD(Ref<Object>, wrongManBlankets);
  FIELD(Refs<Object>, peopleTransforms);  // by bed; swapped with the guests
  FIELD(Refs<Object>, targetTransforms);
  FIELD(Refs<TouchableObject>, peopleTouchable);  // the woman's, then the man's
  FIELD(Sound, correctSound);
  FIELD(Sound, wrongSound);
  FIELD(Sound, womanColdSound);
  FIELD(Sound, manHotSound);
  FIELD(Sound, womanRelaxSound);
  FIELD(Sound, manRelaxSound);
  FIELD(Sound, swapSound);
  FIELD(Sound, interactSound);
  FIELD(Sound, winSound);
  FIELD(Ref<MixAndMatchGraphic>, manMixAndMatch);
  FIELD(Ref<MixAndMatchGraphic>, womanMixAndMatch);
  FIELD(std::vector<ListSkeletalSkin>, manCorrectParts);
  FIELD(std::vector<ListSkeletalSkin>, womanCorrectParts);
  FIELD(std::vector<ListSkeletalSkin>, manWrongParts);
  FIELD(std::vector<ListSkeletalSkin>, womanWrongParts);
  FIELD(std::string, manFaceBad);
  FIELD(std::string, manFaceGood);
  FIELD(std::string, manFaceLose);
  FIELD(std::string, womanFaceBad);
  FIELD(std::string, womanFaceGood);
  FIELD(std::string, womanFaceLose);
  FIELD(Refs<SkeletalUIAnimationController>, steppedFigures);
  FIELD(std::vector<std::string>, hintKeys, {"lv66_hint_1"});
  FIELD(std::string, lastHintKey, "lv66_hint_default");

  Answer currentAnswer;
  bool playingEffect = false;
  bool hasResult = false;
  int currentQuestion = 0;
  SfxHandle womanSfx;
  SfxHandle manSfx;
  LevelSounds sounds;
  RoutineHandle introRoutine;
  Tween swapPause;
  Tween markPop;
};

REGISTER_COMPONENT(Level066);

}  // namespace quandrel::level066
