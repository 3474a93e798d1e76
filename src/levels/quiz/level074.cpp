// The police lineup: thirteen men stand on the risers, and the sergeant reads the witnesses' clues
// one at a time, in a new order each play. Each clue is tested with the thing that it names (the
// water pistol, the skipping rope, the dumbbell, the ink pad, the ruler, the tie) or by lifting the
// men's jackets or trousers. The men whom the test clears walk off, and after the eighth clue the
// one who is left is the robber. Only the clock loses it.
#include <algorithm>
#include <array>
#include <functional>

#include "engine/base/random.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "shell/localization/localize_text.h"

namespace quandrel::level074 {

constexpr float kFigureSteps = 10;        // a second: the men idle on a cartoon's beat
constexpr float kTextBesidePicture = 32;  // where the sergeant's words stand in his box
constexpr float kTextAlone = -40;
constexpr float kPrintScale = 1.6f;  // a print card beside a head, big enough to compare

// Distinct numbers from [minInclusive, maxExclusive), `count` of them in the order drawn; none
// when the range holds fewer than that.
std::vector<int> GetRandomInts(int count, int minInclusive, int maxExclusive) {
  if (maxExclusive - minInclusive < count) {
    LogError("Count is bigger than maxExclusive - minInclusive");
    return {};
  }
  std::vector<int> pool;
  for (int n = minInclusive; n < maxExclusive; ++n) pool.push_back(n);
  std::vector<int> drawn;
  while (static_cast<int>(drawn.size()) < count) {
    const int at = Random::Int(0, static_cast<int>(pool.size()));
    drawn.push_back(pool[at]);
    pool.erase(pool.begin() + at);
  }
  return drawn;
}

// One man of the lineup. A test shows beside his head what it found: a dove for a man it clears,
// the clue's own picture with a red question mark for one who still fits it.
class Level074_Man : public Component {
 public:
  void Initialize(Ref<Object> removedPositionRef, float speed) {
    removedPosition = removedPositionRef;
    moveSpeed = speed;
  }

  Ref<Area> manArea() const { return area; }
  Ref<TouchableObject> manShirt() const { return shirt; }
  Ref<TouchableObject> manShoe() const { return shoe; }
  bool removed() const { return _removed; }

  // A new test cuts short what the last one still had him do, so that its end cannot wipe the
  // new sign.
  void StopReaction() {
    StopAllRoutines();
    rulerShort->Hide();
    rulerTall->Hide();
    tee->Hide();
    sign->SetScale(1);
  }

  // Caught: whatever his last test was doing, the bag of money slips out from under his jacket and
  // he hangs his head under the flashing light.
  void Arrest(const Sprite& light) {
    StopReaction();
    HideTips();
    loot->Show();
    animator->SetAnimation(sad, true);
    ShowSign(light, false);
  }

  // The hand that shows the pull at his jacket or his trouser leg, while a clue asks for it.
  void ShowTip(bool jacket) { (jacket ? jacketTip : legTip)->Show(); }
  void HideTips() {
    jacketTip->Hide();
    legTip->Hide();
  }

  void ShowSign(const Sprite& picture, bool suspect) {
    sign->SetSprite(picture);
    suspectMark->SetActive(suspect);
    sign->Show();
  }

  // Walks to the door on the right, faster the further he stands from it, still showing what
  // cleared him.
  Routine Move() {
    animator->SetAnimation(walk, true);
    const float targetX = removedPosition->Position().x;
    const float seconds = std::abs(targetX - Position().x) / std::max(moveSpeed, 1.0f);
    co_await MoveX(Ref<Node>(this), targetX, seconds).SetEase(Ease::InQuad);
    GetObject().SetActive(false);
  }

  Routine AnimateGun(bool isGoodMan) {
    return React(isGoodMan, gunRightHand, 2, gunLeftHand, 4.5f);
  }
  Routine AnimateJumpRope(bool isGoodMan) { return React(isGoodMan, idle, 1.5f, jumpWithRope, 4); }
  Routine AnimateDumbbell(bool isGoodMan) { return React(isGoodMan, idle, 1.5f, dumbbell, 4); }
  // A man who stays holds his jacket open on the T-shirt of the clue.
  Routine AnimateShirt(bool isGoodMan) {
    if (!isGoodMan) tee->Show();
    return React(isGoodMan, otherTee, 1.5f, matchingTee, 4);
  }
  Routine AnimateSocks(bool isGoodMan) { return React(isGoodMan, blackSocks, 1.5f, whiteSocks, 4); }
  Routine AnimateTie(bool isGoodMan) { return React(isGoodMan, redBoard, 1.5f, greenBoard, 4); }

  // His print card comes up beside his head first, the witness's print or another, and then what
  // it means: the dove, or the red question mark.
  Routine AnimateBottle(bool isGoodMan) {
    _removed = isGoodMan;
    const Sprite verdict = sign->GetSprite();
    sign->SetSprite(isGoodMan ? otherPrint : matchingPrint);
    suspectMark->Hide();
    sign->SetScale(kPrintScale);
    if (!isGoodMan) animator->SetAnimation(printCheckGreen, true);
    co_await Seconds(2.2f);
    sign->SetScale(1);
    ShowSign(verdict, !isGoodMan);
    if (isGoodMan) {
      animator->SetAnimation(gunRightHand, true);
      co_await Seconds(1.2f);
      co_await Move();
      co_return;
    }
    co_await Seconds(1.2f);
    animator->SetAnimation(printCheckRed, true);
    co_await Seconds(2.5f);
    Settle();
  }

  Routine AnimateRuler(bool isGoodMan) {
    _removed = isGoodMan;
    const Ref<Object> board = isGoodMan ? rulerShort : rulerTall;
    board->Show();
    co_await Seconds(isGoodMan ? 2 : 4);
    board->Hide();
    if (isGoodMan) {
      co_await Move();
      co_return;
    }
    Settle();
  }

 private:
  // A cleared man plays his part and walks off; one who stays plays his and stands at ease again.
  Routine React(bool isGoodMan, const std::string& cleared, float clearedFor,
                const std::string& stays, float staysFor) {
    _removed = isGoodMan;
    animator->SetAnimation(isGoodMan ? cleared : stays, true);
    co_await Seconds(isGoodMan ? clearedFor : staysFor);
    if (isGoodMan) {
      co_await Move();
      co_return;
    }
    Settle();
  }

  void Settle() {
    animator->SetAnimation(idle, true);
    sign->Hide();
    tee->Hide();
  }

  FIELD(Ref<Area>, area);
  FIELD(Ref<Object>, rulerShort);
  FIELD(Ref<Object>, rulerTall);
  FIELD(Ref<SkeletalUIAnimationController>, animator);
  FIELD(Ref<TouchableObject>, shoe);
  FIELD(Ref<TouchableObject>, shirt);
  FIELD(Ref<Image>, sign);
  FIELD(Ref<Object>, suspectMark);  // the red question mark at the corner of the sign
  FIELD(Ref<Object>, tee);
  FIELD(Ref<Object>, jacketTip);
  FIELD(Ref<Object>, legTip);
  FIELD(Ref<Object>, loot);
  FIELD(Sprite, matchingPrint);  // the witness's print, on his card
  FIELD(Sprite, otherPrint);
  FIELD(std::string, idle, "idle");
  FIELD(std::string, walk, "walk");
  FIELD(std::string, gunLeftHand, "worried");
  FIELD(std::string, gunRightHand, "shrug");
  FIELD(std::string, matchingTee, "worried");  // the jacket held open on the tee of the clue
  FIELD(std::string, otherTee, "happy");
  FIELD(std::string, blackSocks, "happy");
  FIELD(std::string, whiteSocks, "worried");
  FIELD(std::string, dumbbell, "proud");
  FIELD(std::string, jumpWithRope, "jump");
  FIELD(std::string, printCheckRed, "tremble");
  FIELD(std::string, printCheckGreen, "think");
  FIELD(std::string, greenBoard, "worried");
  FIELD(std::string, redBoard, "refuse");
  FIELD(std::string, sad, "sad");

  Ref<Object> removedPosition;
  float moveSpeed = 1;
  bool _removed = false;
};

class Level074 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    for (const Ref<Level074_Man>& man : GetAllInChildren<Level074_Man>())
      if (man->GetObject().IsActiveSelf()) men.push_back(man);
    bottle->OnStartDrag.Add(this, [this] { sounds.Play(interactSound); });
    StartRoutine(StepFigures(kFigureSteps, ScaleEach(steppedFigures)));
  }

  // The sergeant comes in only once the level has started, so that none of it plays behind a
  // warning and the clock that he holds is the one that then runs.
  void StartLevel() override {
    Level::StartLevel();
    if (replay) return InitializeRoutines();
    HoldForIntro();
    intro = StartRoutine(ShowIntro());
  }

  void ForceWin() override {
    Level::ForceWin();
    intro.Stop();
    HideTips();
  }

  Routine WaitForWin() override {
    co_await Until([this] { return _forceWin || _win; });
  }
  Routine WaitForLose() override {
    co_await Until([] { return false; });
  }

  // The one who is left is the robber: the money drops out of his jacket, the handcuffs click,
  // and then the sergeant says so, long enough to be read.
  Routine ShowWinEffect() override {
    if (_forceWin) co_return;
    for (const Ref<Level074_Man>& man : men) man->Arrest(caughtSign);
    sounds.Play(lootSound);
    co_await Seconds(0.9f);
    sounds.Play(handcuffsSound);
    ShowDialog("lv74_dialog_caught");
    co_await Seconds(3.5f);
  }

  Routine ShowLoseEffect() override {
    HideTips();
    co_await Seconds(2);
  }

  void ShowHint() override {
    const bool between = question.empty() || hintKeys.empty();
    ShowHintText(between ? lastHintKey : "lv74_hint_" + question);
  }

 protected:
  void OnDeactivate() override { sounds.StopAll(); }

 private:
  struct Question {
    std::string key;
    std::function<Routine()> watch;
  };

  Routine ShowIntro() {
    sounds.Play(policeSoundIntro);
    police->SetPosition(policeStartPosition->Position());
    policeFigure->SetAnimation("walk", true);
    co_await Seconds(0.2f);
    co_await Move(police, policeEndPosition->Position(), 0.8f).SetEase(Ease::OutSine);
    policeFigure->SetAnimation("talk", true);
    sounds.Play(introSound);
    ShowDialog("lv74_dialog_intro");
    co_await Seconds(4);
    if (HasResult()) co_return;
    ResumeAfterIntro();
    InitializeRoutines();
  }

  void InitializeRoutines() {
    if (HasResult()) return;
    const Ref<GameplayManager> game = GameplayManager::Instance();
    game->StartCountDown();
    game->ObjectiveLocalizeText()->SetLanguageId(Data().ObjectiveLocalizeKey);
    police->SetPosition(policeEndPosition->Position());
    policeFigure->SetAnimation("idle", true);
    questionCount = static_cast<int>(hintKeys.size());
    const float speed =
        std::abs(manSamplePosition->Position().x - removedPosition->Position().x) / basicMoveTime;
    for (const Ref<Level074_Man>& man : men) man->Initialize(removedPosition, speed);
    questions = {
        {"gun", [this] { return WaitForTool(gun, "gun", &Level074_Man::AnimateGun, gunSounds); }},
        {"jump_rope",
         [this] {
           return WaitForTool(jumpRope, "jump_rope", &Level074_Man::AnimateJumpRope,
                              jumpRopeSounds);
         }},
        {"shirt", [this] { return WaitForClothes(&Level074_Man::manShirt, "shirt"); }},
        {"shoe", [this] { return WaitForClothes(&Level074_Man::manShoe, "shoe"); }},
        {"dumbbell",
         [this] {
           return WaitForTool(dumbbell, "dumbbell", &Level074_Man::AnimateDumbbell, gruntSounds);
         }},
        {"blood", [this] { return WaitForBlood(); }},
        {"ruler", [this] { return WaitForTool(ruler, "ruler", &Level074_Man::AnimateRuler, {}); }},
        {"tie", [this] { return WaitForTool(tie, "tie", &Level074_Man::AnimateTie, {}); }},
    };
    StartRoutine(ShowQuestions());
  }

  int turn() const { return questionCount - static_cast<int>(hintKeys.size()); }

  Routine ShowQuestions() {
    while (!hintKeys.empty() && !questions.empty()) {
      const int at = Random::Int(0, static_cast<int>(questions.size()));
      const Question asked = questions[at];
      questions.erase(questions.begin() + at);
      question = asked.key;
      ShowDialog("lv74_dialog_" + asked.key, true);
      cluePicture->SetSprite(ClueSprite(asked.key));
      cluePicture->Show();
      sounds.Play(hmmSound1);
      co_await asked.watch();
      if (HasResult()) co_return;
      HideDialog();
      co_await Seconds(hintKeys.empty() ? 2.5f : 4);
      if (HasResult()) co_return;
    }
    sounds.Play(policeSoundOutro);
    _win = true;
  }

  using Reaction = Routine (Level074_Man::*)(bool);

  Routine WaitForTool(Ref<DraggableObject> tool, std::string step, Reaction react,
                      std::vector<Sound> clips) {
    co_await Until([this, tool] { return !HasResult() && HeldOver(tool, menArea); });
    LogFinishAction(step, StepType::Key_Step);
    sounds.Play(interactSound);
    PlayMenSound(clips);
    tool->OnEndDrag();
    tool->Hide();
    ClearSome(react);
  }

  // The jackets lift, or the trousers, at a pull or a double tap on any man who is still there.
  Routine WaitForClothes(Ref<TouchableObject> (Level074_Man::*part)() const, std::string step) {
    for (const Ref<Level074_Man>& man : men) ((*man).*part)()->GetObject().SetActive(true);
    const bool shirtTest = step == "shirt";
    if (!men.empty()) men.back()->ShowTip(shirtTest);
    co_await Until([&] {
      if (HasResult()) return false;
      return std::ranges::any_of(men, [&](const Ref<Level074_Man>& man) {
        const Ref<TouchableObject> touched = ((*man).*part)();
        return touched->isDrag() || touched->isDoubleTap();
      });
    });
    HideTips();
    for (const Ref<Level074_Man>& man : men) ((*man).*part)()->GetObject().SetActive(false);
    LogFinishAction(step, StepType::Key_Step);
    sounds.Play(interactSound);
    ClearSome(shirtTest ? &Level074_Man::AnimateShirt : &Level074_Man::AnimateSocks);
    if (!shirtTest) co_return;
    co_await Seconds(0.5f);
    sounds.Play(whistleSound);
  }

  // The ink pad: the lights go down while each man's print is held up beside the witness's card,
  // and come up again.
  Routine WaitForBlood() {
    co_await Until([this] { return !HasResult() && HeldOver(bottle, menArea); });
    LogFinishAction("blood_bottle", StepType::Key_Step);
    sounds.Play(interactSound);
    bottle->OnEndDrag();
    bottle->Hide();
    opacity->Show();
    Fade(opacity, 0.8f, 0.2f);
    sounds.Play(mysterySound);
    ClearSome(&Level074_Man::AnimateBottle);
    co_await Seconds(3);
    co_await Fade(opacity, 0, 0.2f);
    opacity->Hide();
  }

  // Clears this turn's count of men, drawn at random among those left, and starts every man's
  // reaction; the cleared ones leave the lineup at once.
  void ClearSome(Reaction react) {
    const int count = goodManCount.at(std::min<size_t>(turn(), goodManCount.size() - 1));
    const std::vector<int> cleared = GetRandomInts(count, 0, static_cast<int>(men.size()));
    TryRemoveHint(question);
    const Sprite& clue = ClueSprite(question);
    for (size_t i = 0; i < men.size(); ++i) {
      const bool isGoodMan = std::ranges::find(cleared, static_cast<int>(i)) != cleared.end();
      men[i]->StopReaction();
      men[i]->ShowSign(isGoodMan ? clearedSign : clue, !isGoodMan);
      men[i]->StartRoutine(((*men[i]).*react)(isGoodMan));
    }
    RemoveGoodMen();
  }

  void RemoveGoodMen() {
    for (const Ref<Level074_Man>& man : men) {
      if (!man->removed()) continue;
      menArea->TryRemoveChildArea(man->manArea());
      man->manArea()->GetObject().SetActive(false);
    }
    std::erase_if(men, [](const Ref<Level074_Man>& man) { return man->removed(); });
  }

  // One clip for each man who stays, as far as the list goes.
  void PlayMenSound(const std::vector<Sound>& clips) {
    const int stays = static_cast<int>(men.size()) -
                      goodManCount.at(std::min<size_t>(turn(), goodManCount.size() - 1));
    for (int i = 0; i < stays && i < static_cast<int>(clips.size()); ++i) sounds.Play(clips[i]);
  }

  void HideTips() {
    for (const Ref<Level074_Man>& man : men) man->HideTips();
  }

  void TryRemoveHint(const std::string& key) { std::erase(hintKeys, "lv74_hint_" + key); }

  const Sprite& ClueSprite(const std::string& key) const {
    static const std::array<std::string, 8> kKeys{"gun",      "jump_rope", "shirt", "shoe",
                                                  "dumbbell", "blood",     "ruler", "tie"};
    const auto at = std::ranges::find(kKeys, key) - kKeys.begin();
    return clueSprites.at(std::min<size_t>(at, clueSprites.size() - 1));
  }

  // The words stand in the middle of the box, or of what the clue's picture leaves of it.
  void ShowDialog(std::string_view key, bool withPicture = false) {
    dialogFade.Kill();
    dialogText->SetLanguageId(std::string(key));
    dialogText->SetLocalPosition({withPicture ? kTextBesidePicture : kTextAlone, 0});
    cluePicture->Hide();
    dialog->Show();
    dialogFade = Fade(dialog, 1, 0.25f);
  }

  void HideDialog() {
    dialogFade.Kill();
    const Ref<Object> box = dialog;
    dialogFade = Fade(dialog, 0, 0.25f).OnComplete([box] { box->Hide(); });
  }

  FIELD(Ref<Object>, dialog);
  FIELD(Ref<LocalizeText>, dialogText);
  FIELD(Ref<Image>, cluePicture);  // the witness's clue as a picture, beside its words
  FIELD(Ref<Object>, manSamplePosition);
  FIELD(Ref<Object>, removedPosition);
  FIELD(Ref<Object>, police);
  FIELD(Ref<Object>, policeStartPosition);
  FIELD(Ref<Object>, policeEndPosition);
  FIELD(Ref<SkeletalUIAnimationController>, policeFigure);
  FIELD(Ref<Area>, menArea);
  FIELD(Ref<DraggableObject>, bottle);  // the ink pad for the fingerprint
  FIELD(Ref<DraggableObject>, ruler);
  FIELD(Ref<DraggableObject>, tie);
  FIELD(Ref<DraggableObject>, dumbbell);
  FIELD(Ref<DraggableObject>, gun);
  FIELD(Ref<DraggableObject>, jumpRope);
  FIELD(Ref<Object>, opacity);
  FIELD(Sound, interactSound);
  FIELD(Sound, whistleSound);
  FIELD(Sound, lootSound);
  FIELD(Sound, handcuffsSound);
  FIELD(Sound, hmmSound1);
  FIELD(Sound, mysterySound);
  FIELD(Sound, introSound);
  FIELD(Sound, policeSoundIntro);
  FIELD(Sound, policeSoundOutro);
  FIELD(std::vector<Sound>, gunSounds);
  FIELD(std::vector<Sound>, jumpRopeSounds);
  FIELD(std::vector<Sound>, gruntSounds);
  // In the order of the questions: gun, jump_rope, shirt, shoe, dumbbell, blood, ruler, tie.
  FIELD(std::vector<Sprite>, clueSprites);
  FIELD(Sprite, clearedSign);
  FIELD(Sprite, caughtSign);
  FIELD(Refs<SkeletalUIAnimationController>, steppedFigures);
  FIELD(std::vector<int>, goodManCount, {1, 2, 1, 3, 2, 1, 1, 1});
  FIELD(std::vector<std::string>, hintKeys,
        {"lv74_hint_gun", "lv74_hint_shirt", "lv74_hint_shoe", "lv74_hint_dumbbell",
         "lv74_hint_jump_rope", "lv74_hint_blood", "lv74_hint_ruler", "lv74_hint_tie"});
  FIELD(std::string, lastHintKey, "lv74_hint_default");
  FIELD(float, basicMoveTime, 2);

  std::vector<Ref<Level074_Man>> men;
  std::vector<Question> questions;
  std::string question;
  int questionCount = 0;
  RoutineHandle intro;
  Tween dialogFade;
  LevelSounds sounds;
};

REGISTER_COMPONENT(Level074);
REGISTER_COMPONENT(Level074_Man);

}  // namespace quandrel::level074
