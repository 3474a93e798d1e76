#include "levels/quiz/level056.h"

#include <algorithm>
#include <numeric>

#include "engine/base/random.h"
#include "levels/kit/answer_mark.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/scratched_picture.h"
#include "shell/localization/localize_text.h"

namespace quandrel::level056 {

constexpr float kFigureSteps = 10;  // a second: the figures move on a cartoon's beat
constexpr float kHandSteps = 20;   // a second: the ghost's hand, big and quick, on every other beat
constexpr float kCrossRow = 0.4f;  // seconds for a girl to cross the whole row
constexpr int kSwings = 4;         // halves of the criss-cross: twice there and back
constexpr float kFade = 0.5f;
constexpr float kAskFade = 0.2f;  // the ghost's question comes up quickly, as the hand lifts
constexpr float kIntroSeconds = 6;
constexpr float kRingSeconds = 1.2f;   // how long the pick stays ringed
constexpr float kSlidePicture = -290;  // the picture slides aside, off the niche
constexpr float kTiltPicture = 10;

// The girl

void Level056_Girl::ShowButton() {
  selectButton->Show();
  static constexpr const char* kSlotNames[] = {"lv56_left", "lv56_middle", "lv56_right"};
  if (index >= 0 && index < static_cast<int>(std::size(kSlotNames)))
    positionText->SetLanguageId(kSlotNames[index]);
  else
    positionText->SetPlainText("");
  selection.Stop();
  selection = StartRoutine(WaitForSelect());
}

void Level056_Girl::HideButton() {
  selectButton->Hide();
  selection.Stop();
}

Routine Level056_Girl::WaitForSelect() {
  co_await Until([this] { return selectButton->isTap(); });
  SoundManager::PlayButtonSound();
  selectButton->ResetState();
  selectButton->Hide();
  question->Answer(*this, index);
}

const SkinNames& Level056_Girl::Parts() const { return partsEachLevel.at(question->ID()).strings; }

void Level056_Girl::MarkPicked() {
  ringPop.Kill();
  pickRing->Show();
  const Ref<Object> ring = pickRing;
  ringPop = PopMark(*this, ring, kRingSeconds).OnComplete([ring] { ring->Hide(); });
}

void Level056_Girl::UpdateSkin() { animator->ApplySkin(Parts(), true); }

void Level056_Girl::ShowCreepyFace() {
  SkinNames parts = Parts();
  std::erase(parts, normalFace);
  parts.push_back(creepyFace);
  animator->ApplySkin(parts, true);
}

// The round

void Level056_Question::Show() {
  GetObject().Show();
  playing = StartRoutine(ShowQuestion());
}

void Level056_Question::Hide() { playing = StartRoutine(HideQuestion()); }

void Level056_Question::Stop() {
  playing.Stop();
  HideButtons();
  dialogCanvasGroup->Hide();
}

Routine Level056_Question::ShowQuestion() {
  for (const Ref<Level056_Girl>& girl : girls) girl->SetQuestion(this);
  HandCover();
  co_await Seconds(1);
  for (const Ref<Object>& gone : leaving) gone->Hide();
  for (const Ref<Level056_Girl>& girl : girls) {
    girl->GetObject().Show();
    girl->UpdateSkin();
  }
  ShuffleRandomly();
  co_await Seconds(2);
  ShowDialog();
  co_await Seconds(0.5f);
  HandMove();
  co_await Seconds(0.5f);
  if (!levelHandler->Decided()) ShowButtons();
}

Routine Level056_Question::HideQuestion() {
  HideRefuseDialog();
  co_await Seconds(1);
  GetObject().Hide();
}

// Each girl sweeps to an end of the row, swings to the other end and back twice, and then goes to
// a slot of a fresh random order.
void Level056_Question::ShuffleRandomly() {
  const Vec2 first = girlPositions.front()->Position();
  const Vec2 last = girlPositions.back()->Position();
  const float speed = Distance(first, last) / kCrossRow;
  std::vector<int> order(girlPositions.size());
  std::iota(order.begin(), order.end(), 0);
  Random::Shuffle(order);
  for (size_t i = 0; i < girls.size() && i < order.size(); ++i) {
    const Ref<Level056_Girl>& girl = girls[i];
    const bool onLeft = girl->LocalPosition().x < 0;
    const Vec2 a = onLeft ? last : first, b = onLeft ? first : last;
    const Vec2 from = girl->Position(), to = girlPositions[order[i]]->Position();
    girl->SetIndexAfterShuffle(order[i]);
    if (girl->isCorrect()) girlIndex = order[i];
    Sequence()
        .Append(Move(girl, a, Distance(from, a) / speed).SetEase(Ease::InOutSine))
        .Append(Move(girl, b, kCrossRow).SetEase(Ease::InOutSine).SetLoops(kSwings, LoopType::Yoyo))
        .Append(Move(girl, to, Distance(from, to) / speed).SetEase(Ease::InOutSine));
    levelHandler->Play(shuffleSound);
  }
}

void Level056_Question::ShowDialog() {
  dialogText->SetLanguageId("lv56_dialog_" + std::to_string(id + 1));
  dialogCanvasGroup->Show();
  Fade(dialogCanvasGroup, 1, kAskFade);
}

void Level056_Question::HideDialog() {
  const Ref<Object> bubble = dialogCanvasGroup;
  Fade(bubble, 0, kFade).OnComplete([bubble] { bubble->Hide(); });
}

void Level056_Question::ShowButtons() {
  for (const Ref<Level056_Girl>& girl : girls) girl->ShowButton();
  levelHandler->OnShowButton();
}

void Level056_Question::HideButtons() {
  for (const Ref<Level056_Girl>& girl : girls) girl->HideButton();
}

void Level056_Question::Answer(Level056_Girl& answer, int slot) {
  if (answered) return;
  answered = true;
  HideButtons();
  HideDialog();
  const bool correct = answer.isCorrect() && !alwayLose;
  for (const Ref<Level056_Girl>& girl : girls)
    if (girl->fake || (!correct && alwayLose)) girl->ShowCreepyFace();
  HandDisappear();
  answer.MarkPicked();
  if (correct) {
    ShowRefuseDialog();
  } else {
    ShowWrongDialog(slot);
  }
  levelHandler->OnAnswer(correct);
}

// With the girl in the first slot the second bubble is used, otherwise the one before her slot.
Ref<Object> Level056_Question::RefuseDialog() const {
  return refuseDialogAnimations.at(girlIndex == 0 ? 1 : girlIndex - 1);
}

void Level056_Question::ShowRefuseDialog() {
  const Ref<Object> bubble = RefuseDialog();
  bubble->Show();
  Fade(bubble, 1, kFade);
}

void Level056_Question::HideRefuseDialog() {
  const Ref<Object> bubble = RefuseDialog();
  Fade(bubble, 0, kFade).OnComplete([bubble] { bubble->Hide(); });
}

void Level056_Question::ShowWrongDialog(int slot) {
  const Ref<Object> bubble = wrongDialogAnimations.at(slot);
  bubble->Show();
  Fade(bubble, 1, kFade);
}

void Level056_Question::ShowHand(Ref<Object> animation) {
  for (const Ref<Object>& hand : {handCoverAnimation, handMoveAnimation, handDisappearAnimation})
    hand->SetActive(hand == animation);
}

// The level

void Level056::Initialize() {
  Level::Initialize();
  StartRoutine(StepFigures(kFigureSteps, ScaleEach(steppedFigures)));
  // The hand covers most of the row, so that each frame of it costs: it moves on steps too.
  StartRoutine(StepFigures(kHandSteps, ScaleEach({}, steppedHands)));
  for (const Ref<Level056_Question>& question : questions) question->SetLevelHandlerRef(this);
}

// The intro waits for the level to start, so that none of it plays behind the jump-scare warning
// and the clock that it holds is the one that then runs.
void Level056::StartLevel() {
  Level::StartLevel();
  if (replay) return InitializeRoutines();
  HoldForIntro();
  SetInteractable(true);  // the card takes the tap that starts the game; nothing else is shown
  intro = StartRoutine(ShowIntro());
}

void Level056::ForceWin() {
  Level::ForceWin();
  intro.Stop();
  introCanvasGroup->Hide();
  if (currentQuestion < static_cast<int>(questions.size())) questions[currentQuestion]->Stop();
}

Routine Level056::ShowIntro() {
  introCanvasGroup->Show();
  co_await Fade(introCanvasGroup, 1, kFade);
  // A tap starts the game; nobody is kept waiting long without one.
  for (float left = kIntroSeconds; left > 0 && !introCard->isTap(); left -= Time::Delta())
    co_await NextFrame();
  introCard->SetInteractable(false);
  co_await Fade(introCanvasGroup, 0, kFade);
  introCanvasGroup->Hide();
  if (HasResult()) co_return;
  ResumeAfterIntro();
  InitializeRoutines();
}

void Level056::InitializeRoutines() {
  if (HasResult()) return;
  GameplayManager::Instance()->StartCountDown();
  GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(Data().ObjectiveLocalizeKey);
  if (!questions.empty()) questions.front()->Show();
}

bool Level056::Decided() const {
  return HasResult() || hasResult || GameplayManager::Instance()->State == GameState::END;
}

std::string Level056::HintKey() const {
  const int last = static_cast<int>(questions.size()) - 1;
  if (last < 0) return "";
  return "lv56_hint_" + std::to_string(std::min(currentQuestion, last) + 1);
}

void Level056::ShowHint() {
  ShowHintText(HintKey());
  if (picture->Interactable() && !Decided()) pictureLead->Show();
}

void Level056::OnAnswer(bool correct) {
  if (hasResult) return;
  const std::string n = std::to_string(currentQuestion + 1);
  if (correct) {
    LogFinishAction("question_correct_" + n, StepType::Key_Step);
    Play(yesSound);
    StartRoutine(AfterAnswer());
    return;
  }
  LogFinishAction("question_wrong_" + n, StepType::Wrong_Step);
  Play(mysterySound);
  _lose = hasResult = true;
  Play(ghostAngrySound, 1);
}

// The ghost grumbles, and the next round begins; none does once the level is decided.
Routine Level056::AfterAnswer() {
  co_await Seconds(1);
  if (currentQuestion < static_cast<int>(ghostRefuseSounds.size()))
    Play(ghostRefuseSounds[currentQuestion]);
  co_await Seconds(1);
  if (Decided()) co_return;
  questions.at(currentQuestion)->Hide();
  ++currentQuestion;
  if (currentQuestion < static_cast<int>(questions.size())) questions[currentQuestion]->Show();
}

void Level056::OnShowButton() {
  if (currentQuestion != static_cast<int>(questions.size()) - 1) return;
  picture->SetInteractable(true);
  for (const Ref<Object>& tell : pictureTells) tell->Show();
  StartRoutine(WaitForRealGirl());
}

Routine Level056::WaitForRealGirl() {
  co_await Until([this] { return !Decided() && (picture->isDoubleTap() || picture->isDrag()); });
  picture->SetInteractable(false);
  MoveLocalX(picture, picture->LocalPosition().x + kSlidePicture, kFade).SetEase(Ease::OutBack);
  RotateLocal(picture, kTiltPicture, kFade);
  // Her bow goes with her: it shows on her in the niche, not on the bare wall.
  for (const Ref<Object>& tell : pictureTells) tell->Hide();
  LogFinishAction("tap_picture", StepType::Normal_Step);
  Play(interactSound);
  Play(hiddenGirlSound);
  girl->SetInteractable(true);
  co_await Until([this] { return !Decided() && girl->isTap(); });
  Play(interactSound);
  LogFinishAction("tap_real_girl", StepType::Key_Step);
  if (currentQuestion < static_cast<int>(questions.size())) questions[currentQuestion]->Stop();
  hasResult = _win = true;
}

Routine Level056::ShowWinEffect() {
  pictureTip->Hide();
  if (_forceWin && !hasResult) co_return;
  ghostWinDialog->Show();
  co_await Fade(ghostWinDialog, 1, kFade);
  Play(girlsReactCuteSound);
  co_await Seconds(1);
  winImage->Show();
  co_await Fade(winImage, 1, kFade);
  Play(yesSoundFinal);
  Play(girlLaughSound);
  // Time to read the ghost's grumble, with her waving at it, before the result.
  co_await Seconds(3.5f);
}

Routine Level056::ShowLoseEffect() {
  // Nothing of the round stays over the scare.
  pictureTip->Hide();
  co_await Seconds(2);
  // The round's bubbles would stay over the ghost's face.
  if (currentQuestion < static_cast<int>(questions.size()))
    questions[currentQuestion]->GetObject().Hide();
  co_await ScratchThePicture(*this, loseImage, scratchImgs, handBloods, scratchSound);
  Play(screamSound);
  co_await Seconds(1.5f);
}

REGISTER_COMPONENT(Level056);
REGISTER_COMPONENT(Level056_Question);
REGISTER_COMPONENT(Level056_Girl);

}  // namespace quandrel::level056
