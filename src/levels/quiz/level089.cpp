// The family album on the living-room wall. Each snapshot asks in a riddle for what its family is
// missing, and the player drags the thing out of the tray onto the photo. The answer is taken the
// moment it is held over the photo; three wrong ones lose.
#include "components/draggable_object_on_scroll_rect.h"
#include "levels/kit/answer_mark.h"
#include "levels/kit/heart_row.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "platform/haptics.h"
#include "shell/localization/localize_text.h"
#include "shell/popups/popup_hint.h"

namespace quandrel::level089 {

constexpr float kMarkSeconds = 1.5f;    // a mark stays up that long before it shrinks away
constexpr float kPanelPause = 1.5f;     // the answered photo is looked at that long
constexpr float kPanelMoveSeconds = 1;  // each way: the old photo out, then the new one in

class Level089Draggable;

// Every item raises it when its drag begins: the level is told which item is in hand.
inline Event<Ref<Level089Draggable>>& ItemPickedUp() {
  static Event<Ref<Level089Draggable>> event;
  return event;
}

// A thing in the tray. It answers the question at its id, counted from 0.
class Level089Draggable : public DraggableObjectOnScrollRect {
 public:
  int Id() const { return _id; }

 private:
  void OnActivate() override {
    DraggableObjectOnScrollRect::OnActivate();
    OnStartDrag.Add(this, [this] { ItemPickedUp().Raise(this); });
  }
  void OnDeactivate() override {
    OnStartDrag.Remove(this);
    DraggableObjectOnScrollRect::OnDeactivate();
  }

  FIELD(int, _id);
};

struct Question {
  FIELD(Ref<Object>, panel);
  FIELD(Ref<Object>, answer);  // shown once it is answered
  FIELD(Sound, sfx);
  FIELD(Sprite, hint);
};

class Level089 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
    ShowPhotoNumber(0);
  }

  Routine ShowWinEffect() override {
    sounds.Play(_winSfx);
    confetti->Show();
    co_await Seconds(1);
  }

  Routine ShowLoseEffect() override {
    sounds.Play(_loseSfx);
    co_await Seconds(1);
  }

  void ShowHint() override {
    if (_questions.empty()) return;
    const int shown = std::clamp(_currentQuestion, 0, static_cast<int>(_questions.size()) - 1);
    _popupHint->Init({}, _questions[shown].hint, false);
    _popupHint->Show();
  }

  int CurrentQuestion() const { return _currentQuestion; }
  bool Transitioning() const { return _isTransitioning; }

 private:
  void OnActivate() override {
    ItemPickedUp().Add(this, [this](Ref<Level089Draggable> item) { _currentItem = item; });
  }
  void OnDeactivate() override {
    ItemPickedUp().Remove(this);
    sounds.StopAll();
  }
  void OnStart() override { StartRoutine(WaitForAnswer()); }

  Routine WaitForAnswer() {
    while (!HasResult()) {
      co_await Until([this] { return HasResult() || IsItemOnMainArea(); });
      if (HasResult()) break;
      OnItemOnMainArea();
      _currentItem = {};
    }
  }

  bool IsItemOnMainArea() const {
    return _currentItem && !_isTransitioning && HeldOver(_currentItem, _mainArea);
  }

  void OnItemOnMainArea() {
    ClearMarks();
    const Ref<Level089Draggable> item = _currentItem;
    if (item->Id() == _currentQuestion) {
      SoundManager::PlayCorrectItemSound();
      Haptics::Play(HapticPreset::Soft);
      item->Parent()->Hide();
      ShowNextQuestion();
    } else {
      SoundManager::PlayWrongItemSound();
      Haptics::Play(HapticPreset::Heavy);
      OnWrongDrop(item->Id());
      item->OnEndDrag();
    }
  }

  void ShowNextQuestion() {
    LogFinishAction(fmt::format("correct_{}", _currentQuestion + 1), StepType::Key_Step);
    markPop = PopMark(*this, _correctMark, kMarkSeconds);
    _isTransitioning = true;
    const Question& answered = _questions[_currentQuestion];
    sounds.Play(answered.sfx);
    answered.answer->Show();
    if (_currentQuestion >= std::ssize(_questions) - 1) {
      _win = true;
      return;
    }
    const Ref<Object> current = answered.panel;
    const int shown = ++_currentQuestion;
    const Ref<Object> next = _questions[shown].panel;
    slide.Kill();
    slide = Sequence()
                .AppendInterval(kPanelPause)
                .Append(Move(current, _questionHidePos->Position(), kPanelMoveSeconds))
                .AppendCallback([this, current, next, shown] {
                  current->Hide();
                  next->Show();
                  ShowPhotoNumber(shown);
                })
                .Append(Move(next, _questionShowPos->Position(), kPanelMoveSeconds))
                .AppendCallback([this] { _isTransitioning = false; });
  }

  void OnWrongDrop(int id) {
    LogFinishAction(fmt::format("wrong_{}_{}", _currentQuestion + 1, id + 1), StepType::Wrong_Step);
    markPop = PopMark(*this, _wrongMark, kMarkSeconds);
    hearts->LoseOne();
    _wrongCount += 1;
    if (!hearts->AnyLeft()) _lose = true;
  }

  // Counted from 1 for the player, with the photo that is on the wall now.
  void ShowPhotoNumber(int index) { ShowProgress(index + 1, static_cast<int>(_questions.size())); }

  void ClearMarks() {
    markPop.Kill();
    _correctMark->SetScale({0, 0});
    _wrongMark->SetScale({0, 0});
  }

  FIELD(Ref<Area>, _mainArea);
  FIELD(std::vector<Question>, _questions);
  FIELD(Ref<HeartRow>, hearts);
  FIELD(Ref<Object>, _questionShowPos);
  FIELD(Ref<Object>, _questionHidePos);
  FIELD(Ref<Object>, _correctMark);
  FIELD(Ref<Object>, _wrongMark);
  FIELD(Ref<Object>, confetti);
  FIELD(Sound, _winSfx);
  FIELD(Sound, _loseSfx);

  Ref<Level089Draggable> _currentItem;
  int _currentQuestion = 0;
  int _wrongCount = 0;
  bool _isTransitioning = false;
  LevelSounds sounds;
  Tween markPop;
  Tween slide;
};

REGISTER_COMPONENT(Level089);
REGISTER_COMPONENT(Level089Draggable);

}  // namespace quandrel::level089
