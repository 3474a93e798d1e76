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

constexpr float kMarkSeconds = 1.5f;     // a mark stays up that long before it shrinks away
constexpr float kPanelPause = 1.5f;      // the answered photo is looked at that long
constexpr float kPanelMoveSeconds = 1;   // each way: the old photo out, then the new one in
constexpr float kToSpotSeconds = 0.25f;  // a wrong thing flies to where the answer belongs,
constexpr float kShakeSeconds = 0.45f;   // is shaken off there under the cross,
constexpr float kBackSeconds = 0.4f;     // and flies back to its place in the tray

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
  FIELD(Ref<Object>, spot);    // where its thing belongs; a wrong one is tried there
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
  void OnStart() override {
    standInHome = standIn->Parent();
    StartRoutine(WaitForAnswer());
  }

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
      ShowWrongTried(item);
      item->OnEndDrag();
    }
  }

  // The thing itself goes back at once; the player sees a stand-in of it fly into the photo, be
  // shaken off under the cross and fly home, where the thing shows again.
  void ShowWrongTried(Ref<Level089Draggable> item) {
    const Ref<Image> picture = item->GetInChildren<Image>();
    if (!picture) return;
    const Question& question = _questions[_currentQuestion];
    const Vec2 spot = question.spot->Position();
    const Vec2 home = item->Parent()->Position();
    _wrongMark->SetParent(question.panel);  // in the photo with the stand-in, behind it
    _wrongMark->SetPosition(spot);
    standIn->SetSprite(picture->GetSprite());
    standIn->SetPosition(item->Position());
    standIn->SetRotation(0);
    standIn->SetParent(question.panel);  // drawn in the photo, over the people in it
    standIn->Show();
    picture->Hide();
    item->SetBlocksHits(false);
    _triedItem = item;
    // A second move of the stand-in would stop the first, so the way home starts once it is done.
    wrongShow =
        Sequence()
            .Append(Move(standIn, spot, kToSpotSeconds).SetEase(Ease::OutQuad))
            .Append(ShakeRotation(standIn, kShakeSeconds, 30))
            .AppendCallback([this, home] {
              standIn->SetParent(standInHome);
              wrongShow =
                  Sequence().Append(Move(standIn, home, kBackSeconds)).AppendCallback([this] {
                    EndWrongShow();
                  });
            });
  }

  void EndWrongShow() {
    wrongShow.Kill();
    standIn->Hide();
    standIn->SetParent(standInHome);
    if (!_triedItem) return;
    if (const Ref<Image> picture = _triedItem->GetInChildren<Image>()) picture->Show();
    _triedItem->SetBlocksHits(true);
    _triedItem = {};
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
    EndWrongShow();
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
  FIELD(Ref<Image>, standIn);
  FIELD(Sound, _winSfx);
  FIELD(Sound, _loseSfx);

  Ref<Level089Draggable> _currentItem;
  Ref<Level089Draggable> _triedItem;  // its picture is hidden while the stand-in is out
  Ref<Node> standInHome;
  int _currentQuestion = 0;
  int _wrongCount = 0;
  bool _isTransitioning = false;
  LevelSounds sounds;
  Tween markPop;
  Tween slide;
  Tween wrongShow;
};

REGISTER_COMPONENT(Level089);
REGISTER_COMPONENT(Level089Draggable);

}  // namespace quandrel::level089
