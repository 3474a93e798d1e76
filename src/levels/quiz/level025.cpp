// A gallery of living paintings. Each asks in a riddle for the one thing that it lacks, which the
// player taps in the tray or drags to it. Three wrong answers lose.
#include "components/draggable_object_on_scroll_rect.h"
#include "engine/tween/prepared_tween.h"
#include "levels/kit/answer_mark.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/heart_row.h"
#include "levels/kit/kit.h"
#include "shell/popups/popup_hint.h"

namespace quandrel::level025 {

constexpr float kFigureSteps = 10;  // a second, as a cartoon's figures move

struct Question {
  FIELD(Ref<Object>, picture);
  FIELD(Ref<Object>, correctAnimation);
  FIELD(Sound, gruntSound);
  FIELD(Sprite, hintSprite);
};

class Level025_Selection;

class Level025 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    // Everyone in the gallery, in the paintings or out, moves on a few frames a second, so that a
    // still gallery is not drawn every frame.
    StartRoutine(
        StepFigures(kFigureSteps, ScaleEach(GetAllInChildren<SkeletalUIAnimationController>())));
    // The gaps that pulse where an answer goes, and the hat that bobs, keep time with them.
    for (const Ref<PreparedTween>& loop : GetAllInChildren<PreparedTween>())
      loop->GetTween().SetSteps(kFigureSteps);
  }

  void ShowHint() override {
    _popupHint->Init({}, questions[currentQuestion].hintSprite, false);
    _popupHint->Show();
  }

  Routine ShowWinEffect() override {
    if (_forceWin) co_return;
    confetti->Show();
    co_await Seconds(1.5f);
  }

  bool CheckAnswer(const Level025_Selection& answer) const;
  void OnAnswer(Ref<Level025_Selection> answer);

  OPERATION(PlayWoodCollideSound) { Play(woodCollisionSound); }

 private:
  Routine PlayRightAnswer(Ref<Object> answer) {
    playingEffect = true;
    LogFinishAction(fmt::format("correct_{}", QuestionNumber()), StepType::Key_Step);
    const Question& question = questions[currentQuestion];
    question.correctAnimation->Show();
    const SfxHandle grunt = Play(question.gruntSound);
    co_await Seconds(0.5f);

    ShowMark(correctMark, correctSound);
    curator->SetAnimation("happy");
    answer->Hide();
    grunt.FadeTo(0, 0.5f, 2.5f);
    if (QuestionNumber() < std::ssize(questions)) {
      co_await Seconds(2.5f);
      ShowNextQuestion();
    } else {
      _win = true;
    }
    playingEffect = false;
  }

  void PlayWrongAnswer(int id) {
    LogFinishAction(fmt::format("wrong_{}_{}", QuestionNumber(), id), StepType::Wrong_Step);
    ShowMark(wrongMark, wrongSound);
    hearts->LoseOne();
    _lose = !hearts->AnyLeft();

    rattle.Complete();
    rattle = PunchRotation(questions[currentQuestion].picture, 2, 0.6f, 6);
    curator->SetAnimation("react", false);
    curator->AddAnimation(_lose ? "angry" : "idle");
  }

  void ShowNextQuestion() {
    const Ref<Object> answered = questions[currentQuestion].picture;
    Move(answered, questionRightTarget->Position(), 1).OnComplete([answered] { answered->Hide(); });
    const Ref<Object> next = questions[++currentQuestion].picture;
    next->Show();
    Move(next, questionCenterTarget->Position(), 1).SetDelay(0.5f);
    curator->SetAnimation("idle");
  }

  void ShowMark(Ref<Object> mark, const Sound& sound) {
    Play(sound);
    markPop = PopMark(*this, mark, 2);
  }

  void ClearMarks() {
    markPop.Kill();
    correctMark->SetScale({0, 0});
    wrongMark->SetScale({0, 0});
  }

  int QuestionNumber() const { return currentQuestion + 1; }

  FIELD(std::vector<Question>, questions);
  FIELD(Ref<Object>, questionRightTarget);
  FIELD(Ref<Object>, questionCenterTarget);
  FIELD(Ref<HeartRow>, hearts);
  FIELD(Ref<Object>, correctMark);
  FIELD(Ref<Object>, wrongMark);
  FIELD(Ref<SkeletalUIAnimationController>, curator);
  FIELD(Ref<Object>, confetti);
  FIELD(Sound, correctSound);
  FIELD(Sound, wrongSound);
  FIELD(Sound, woodCollisionSound);

  int currentQuestion = 0;
  bool playingEffect = false;
  Tween markPop;
  Tween rattle;
};

// A thing in the tray. It answers the question whose number, counted from 1, is its id.
class Level025_Selection : public Component {
 public:
  int ID() const { return id; }

 private:
  void OnStart() override { StartRoutine(WaitForAnswer()); }

  Routine WaitForAnswer() {
    while (true) {
      co_await Until([this] {
        return !level025->HasResult() &&
               (HeldOver(draggableObject, area) || touchableObject->isTap());
      });
      if (level025->CheckAnswer(*this)) break;
      if (draggableObject->IsDragging()) draggableObject->OnEndDrag();
      Answer();
      co_await Seconds(0.25f);
    }
    co_await FlyIntoPicture();
    Answer();
    CloseGap();
  }

  Routine FlyIntoPicture() {
    draggableObject->SetInteractable(false);
    Play(pickItemSound);
    // A layer of its own takes it out of the tray's mask.
    icon->SetSorting(Sorting{SortingLayer::Drag, 0});
    ScaleTo(icon, 0.5f, 0.25f).SetRelative();
    Move(icon, area->Position(), 0.25f);
    co_await Fade(icon, 0, 0.25f).SetEase(Ease::InCubic);
  }

  // The neighbours slide together before the level hides this place.
  void CloseGap() {
    ScaleTo(this, 0, 0.3f);
    Resize(this, {0, 0}, 0.45f).SetEase(Ease::InOutSine);
  }

  void Answer() { level025->OnAnswer(this); }

  FIELD(Ref<Level025>, level025);
  FIELD(int, id);
  FIELD(Ref<Image>, icon);
  FIELD(Ref<Level025_DraggableObject>, draggableObject);
  FIELD(Ref<TouchableObject>, touchableObject);
  FIELD(Ref<Area>, area);
  FIELD(Sound, pickItemSound);
};

bool Level025::CheckAnswer(const Level025_Selection& answer) const {
  return answer.ID() == QuestionNumber();
}

void Level025::OnAnswer(Ref<Level025_Selection> answer) {
  if (playingEffect || HasResult()) return;
  ClearMarks();
  if (CheckAnswer(*answer)) {
    StartRoutine(PlayRightAnswer(answer->GetObject()));
  } else {
    PlayWrongAnswer(answer->ID());
  }
}

REGISTER_COMPONENT(Level025);
REGISTER_COMPONENT(Level025_Selection);

}  // namespace quandrel::level025
