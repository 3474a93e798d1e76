// A girl alone at home chats on her phone with a masked stranger. Each of his messages is typed
// into the chat, then three replies fade in; the right one keeps him from learning that she is
// alone, and a wrong one brings him in with a jump. At the end no reply will do: the firework in
// the red party box scares him off.
#include <optional>

#include "components/level_dialog.h"
#include "components/scrollable_object.h"
#include "engine/ui/button.h"
#include "levels/kit/figure_steps.h"
#include "levels/kit/kit.h"
#include "levels/kit/level_sounds.h"
#include "platform/haptics.h"
#include "shell/localization/text_key.h"
#include "shell/popups/popup_hint.h"

namespace quandrel::level076 {

// Every reply button raises it when clicked, with whether its reply is the right one.
inline Event<bool>& ReplyClicked() {
  static Event<bool> event;
  return event;
}

// What the reply clicked last says, for the chat to show it.
inline std::string& ChosenReply() {
  static std::string text;
  return text;
}

class Level076Button : public Component {
 private:
  void OnCreate() override {
    btn = Get<Button>();
    if (btn)
      btn->onClick.Add(this, [this] {
        const Ref<Label> words = GetObject().GetInChildren<Label>();
        ChosenReply() = words ? words->Text() : "";
        ReplyClicked().Raise(_isCorrect);
      });
  }

  FIELD(bool, _isCorrect);
  Ref<Button> btn;
};

constexpr float kFigureSteps = 10;  // a second: smooth enough for their idle loops, and cheap

class Level076 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
    // The stranger at the window and the girl move on the same few frames.
    StartRoutine(StepFigures(kFigureSteps, ScaleEach(steppedFigures)));
    GameplayManager::Instance()->ObjectiveLocalizeText()->SetLanguageId(
        Data().ObjectiveLocalizeKey);
  }

  // The first message comes once the level has started, never behind the warning.
  void StartLevel() override {
    Level::StartLevel();
    if (HasResult()) return;
    mailBoxHome = _mailBoxScr->Position();
    dialogue = StartRoutine(FirstMessage());
    Watch(WaitForMailBox(), WaitForFirework());
  }

  void ShowHint() override {
    if (_hintLocalizeKeyId.empty()) return;
    const int last = static_cast<int>(_hintLocalizeKeyId.size()) - 1;
    ShowHintText(_hintLocalizeKeyId[std::clamp(_stageCounter, 0, last)]);
  }

  void ForceWin() override {
    Level::ForceWin();
    dialogue.Stop();
    _stageCounter = static_cast<int>(_hintLocalizeKeyId.size());
  }

  Routine WaitForWin() override {
    co_await Until(
        [this] { return _win || _stageCounter >= static_cast<int>(_hintLocalizeKeyId.size()); });
    _win = true;
  }

  // The firework reaches the window and bursts on the glass; he flinches and runs off, and she
  // cheers her line.
  Routine ShowWinEffect() override {
    if (_forceWin) co_return;
    co_await Seconds(0.6f);
    _lurker->Hide();
    _fleeing->Show();
    _girl->SetAnimation("cheer", true);
    Look(_girl, "laughing");
    NewLine(false);
    _msgTxt->color = Color{0, 1, 0, 1};
    _msgTxt->outline = 3;  // so that the bright green reads on her bubble
    Type(_winGirlDialog, 3 * D());
    co_await Seconds(3 * D() + 1.5f);
  }

  Routine ShowLoseEffect() override {
    // What she said stays in the chat, under his question, and he answers it.
    NewLine(false);
    TypeLine(ChosenReply(), 0.4f);
    co_await Seconds(0.6f);
    sounds.Play(_laughSfx);
    Look(_girl, "surprised");  // she gasps at his laugh
    NewLine(true);
    _msgTxt->color = Color{1, 0, 0, 1};
    Type(_loseMurdererDialog, 3 * D());
    co_await Seconds(1);
    sounds.Play(_jumpScareSfx);
    _lurker->Hide();  // he is in the room now
    _loseBg->Show();
    punch = PunchScale(_loseBg, {0.2f, 0.2f}, 0.6f);
    _girl->SetAnimation("scream", true);  // she jumps up screaming as he bursts in
    Look(_girl, "screaming");
    co_await Seconds(1);
    sounds.Play(_girlScreamSfx);
    co_await Seconds(1.5f);
  }

  int StageCounter() const { return _stageCounter; }

 private:
  void OnActivate() override {
    ReplyClicked().Add(this, [this](bool isCorrect) { OnButtonClicked(isCorrect); });
  }
  void OnDeactivate() override {
    ReplyClicked().Remove(this);
    sounds.StopAll();
    typing.Kill();
    punch.Kill();
    slideBack.Kill();
    wobble.Kill();
    for (const Tween& scroll : scrolls) scroll.Kill();
  }

  float D() const { return _showTextDuration; }

  static void Look(const Ref<SkeletalUIAnimationController>& who, const std::string& face) {
    who->Get<MixAndMatchGraphic>()->ApplySkin({"face-" + face});
  }

  void Type(const std::string& key, float seconds) { TypeLine(Localized(key), seconds); }
  void TypeLine(const std::string& text, float seconds) {
    typing.Kill();
    typing = _msgTxt->TypeText("- " + text, seconds).SetEase(Ease::Linear);
  }

  // The chat keeps what was said: the line is posted and a new one starts under it, his or hers.
  // The chat scrolls up so that the new line is at `y`, or right under the last one, where it has
  // room; his question stays above her reply while she types it.
  void NewLine(bool his, std::optional<float> y = {}) {
    typing.Complete();
    float below = _lineBubble->LocalPosition().y;
    if (!_msgTxt->Text().empty()) {
      const Ref<Object> said = posted.emplace_back(Clone(_lineBubble, _lineBubble->Parent()));
      // A copy starts as the scene made the line: it takes the line's place, look and words.
      said->SetLocalPosition(_lineBubble->LocalPosition());
      said->Find("hisLook")->SetActive(_hisLook->IsActiveSelf());
      said->Find("herLook")->SetActive(_herLook->IsActiveSelf());
      const Ref<Label> words = said->GetInChildren<Label>();
      words->SetLocalPosition(_msgTxt->LocalPosition());
      words->SetText(_msgTxt->Text());
      words->color = _msgTxt->color;
      below -= kLineStep;
    }
    const float at = y.value_or(std::max(below, kLowestLine));
    const float rise = at - below;
    std::erase_if(scrolls, [](const Tween& scroll) { return !scroll.IsActive(); });
    for (const Ref<Object>& line : posted) {
      const float from = line->LocalPosition().y;
      if (from > kTopLine + kLineStep) line->Hide();  // long scrolled out of sight
      if (rise != 0 && line->IsActiveSelf())
        scrolls.push_back(MoveLocalY(line, from + rise, 0.3f).SetEase(Ease::OutQuad));
    }
    _lineBubble->SetLocalPosition({0, at});
    _hisLook->SetActive(his);
    _herLook->SetActive(!his);
    _msgTxt->SetLocalPosition({his ? kHisTextX : kHerTextX, 0});
    _msgTxt->color = his ? _murdererDialogColor : _girlDialogColor;
    _msgTxt->SetText("");
  }

  void PlayMessageSound(int stage) {
    if (stage >= 0 && stage < static_cast<int>(_murdererDialogSfx.size()))
      sounds.Play(_murdererDialogSfx[stage]);
  }

  Routine FirstMessage() {
    if (_stageGroupArr.empty() || _murdererDialogArr.empty()) co_return;
    PlayMessageSound(0);
    NewLine(true, kTopLine);
    Type(_murdererDialogArr[0], 2.5f * D());
    co_await Seconds(3 * D());
    co_await ShowGroup(_stageGroupArr[0]);
  }

  Routine ShowGroup(Ref<Object> group) {
    group->Show();
    co_await Fade(group, 1, D());
    SetGroupInteractable(group, true);
  }

  static void SetGroupInteractable(const Ref<Object>& group, bool interactable) {
    for (const Ref<Button>& button : group->GetAllInChildren<Button>())
      button->SetInteractable(interactable);
  }

  void OnButtonClicked(bool isCorrect) {
    if (HasResult()) return;
    const int s = _stageCounter;
    const int groups = static_cast<int>(_stageGroupArr.size());
    if (s < 0 || s >= groups) return;
    if (!isCorrect) {
      _lose = true;
      LogFinishAction("wrong_answer_" + std::to_string(s + 1), StepType::Wrong_Step);
      dialogue.Stop();
      _stageGroupArr[s]->Hide();
      _mailBoxTch->SetInteractable(false);
      _mailBoxScr->SetInteractable(false);
      _fireworkTch->SetInteractable(false);
      return;
    }
    // The last group has no right reply, as no next message follows it.
    if (s + 1 >= groups || s + 1 >= static_cast<int>(_murdererDialogArr.size())) return;
    LogFinishAction("correct_answer_" + std::to_string(s + 1), StepType::Key_Step);
    Haptics::Play(HapticPreset::Soft);
    const std::string reply = Localized(_girlRespondArr.at(s));
    _stageCounter = s + 1;
    const std::string next = Localized(_murdererDialogArr[s + 1]);
    if (s + 1 >= groups - 1) {
      _mailBoxTch->SetInteractable(true);
      _mailBoxScr->SetInteractable(true);
    }
    dialogue.Stop();
    dialogue = StartRoutine(Answer(s, reply, next));
  }

  Routine Answer(int s, std::string reply, std::string next) {
    const Ref<Object> group = _stageGroupArr[s];
    SetGroupInteractable(group, false);
    sounds.Play(_girlSfx);
    NewLine(false);
    Fade(group, 0, D());
    TypeLine(reply, 3 * D());
    co_await Seconds(3 * D());
    group->Hide();
    co_await Seconds(1);
    PlayMessageSound(_stageCounter);
    NewLine(true, kTopLine);
    TypeLine(next, 2.5f * D());
    co_await Seconds(2.5f * D());
    if (s + 2 >= static_cast<int>(_stageGroupArr.size())) PointToTheBox();
    co_await ShowGroup(_stageGroupArr[s + 1]);
  }

  // His last message is in and no reply will do: the box wobbles, shows its gesture, and she
  // thinks of it.
  void PointToTheBox() {
    if (!_mailBoxClose->IsActiveInHierarchy()) return;
    _mailTip->Show();
    wobble = PunchScale(_mailBoxClose, {0.12f, -0.1f}, 0.6f, 5);
    Say(_girlSay, "lv76_she_box", 3);
  }

  // Opened by a double tap, or by sliding it left past the mark and letting it go there. Let go
  // short of the mark, it slides back to its place on the table.
  Routine WaitForMailBox() {
    bool sliding = false;
    co_await Until([this, &sliding] {
      if (HasResult()) return true;
      if (!_mailBoxTch->Interactable()) return false;
      if (_mailBoxTch->isDoubleTap()) return true;
      const bool held = _mailBoxTch->isDrag();
      if (held && !sliding) OnMailBoxStartDrag();
      const bool released = sliding && !held;
      sliding = held;
      return released && OnMailBoxStopDrag();
    });
    if (HasResult()) co_return;
    OpenMailBox();
  }

  void OnMailBoxStartDrag() {
    slideBack.Kill();
    sounds.Play(_mailBoxScrollSfx);
  }

  // Whether it was let go past the mark.
  bool OnMailBoxStopDrag() {
    if (_mailBoxScr->Position().x < _mailBoxDragThreshold->Position().x) return true;
    slideBack = Move(_mailBoxScr, mailBoxHome, 0.3f).SetEase(Ease::OutQuad);
    return false;
  }

  void OpenMailBox() {
    slideBack.Kill();
    sounds.Play(_mailBoxOpenSfx);
    wobble.Complete();
    _mailBoxTch->GetObject().SetActive(false);
    _mailBoxScr->SetInteractable(false);
    _mailBoxClose->Hide();
    _mailBoxOpen->Show();
    _firework->Show();
    _fireworkTch->GetObject().SetActive(true);
    _fireworkTch->SetInteractable(true);
    LogFinishAction("open_red_box", StepType::Normal_Step);
  }

  // The bang ends the chat, even while his last message is still being typed.
  Routine WaitForFirework() {
    co_await Until([this] {
      return HasResult() || (_fireworkTch->IsActiveInHierarchy() && _fireworkTch->Interactable() &&
                             _fireworkTch->isDoubleTap());
    });
    if (HasResult()) co_return;
    dialogue.Stop();
    typing.Complete();
    sounds.Play(_fireworkSfx);
    _explosionFx->Show();
    _fireworkTch->GetObject().SetActive(false);
    _firework->Hide();
    const int groups = static_cast<int>(_stageGroupArr.size());
    if (_stageCounter >= 0 && _stageCounter < groups) _stageGroupArr[_stageCounter]->Hide();
    LogFinishAction("use_firework", StepType::Key_Step);
    _girlSay->HideDialog();
    ++_stageCounter;
  }

  FIELD(std::vector<std::string>, _hintLocalizeKeyId);
  FIELD(std::vector<std::string>, _murdererDialogArr);
  FIELD(std::vector<std::string>, _girlRespondArr);
  FIELD(std::string, _loseMurdererDialog);
  FIELD(std::string, _winGirlDialog);
  FIELD(Ref<Label>, _msgTxt);
  FIELD(Ref<Object>, _lineBubble);  // the chat line's bubble, with the line in it
  FIELD(Ref<Object>, _hisLook);
  FIELD(Ref<Object>, _herLook);
  FIELD(float, _showTextDuration, 0.5f);
  FIELD(Color, _murdererDialogColor);
  FIELD(Color, _girlDialogColor);
  FIELD(std::vector<Sound>, _murdererDialogSfx);
  FIELD(Sound, _girlSfx);
  FIELD(Sound, _jumpScareSfx);
  FIELD(Sound, _laughSfx);
  FIELD(Sound, _girlScreamSfx);
  FIELD(Ref<TouchableObject>, _mailBoxTch);
  FIELD(Ref<TouchableObject>, _fireworkTch);
  FIELD(Ref<ScrollableObject>, _mailBoxScr);
  FIELD(Ref<Object>, _mailBoxDragThreshold);
  FIELD(Ref<Object>, _mailBoxClose);
  FIELD(Ref<Object>, _mailBoxOpen);
  FIELD(Ref<Object>, _firework);
  FIELD(Ref<Object>, _explosionFx);
  FIELD(Sound, _mailBoxScrollSfx);
  FIELD(Sound, _mailBoxOpenSfx);
  FIELD(Sound, _fireworkSfx);
  FIELD(Refs<Object>, _stageGroupArr);
  FIELD(Ref<Object>, _loseBg);
  FIELD(Ref<Object>, _lurker);  // the stranger at the window
  FIELD(Refs<SkeletalUIAnimationController>, steppedFigures);
  FIELD(Ref<Object>, _fleeing);  // and the same stranger running off
  FIELD(Ref<SkeletalUIAnimationController>, _girl);
  FIELD(Ref<LevelDialog>, _girlSay);
  FIELD(Ref<Object>, _mailTip);  // the double-tap gesture on the box

  static constexpr float kTopLine = 220;  // under the phone's top bar
  static constexpr float kLowestLine = -210;
  static constexpr float kLineStep = 124;
  // The middles of the two bubbles: his leaves room for his face, hers for its tail.
  static constexpr float kHisTextX = 48;
  static constexpr float kHerTextX = -6;

  int _stageCounter = 0;
  Vec2 mailBoxHome;
  Tween slideBack;
  RoutineHandle dialogue;
  Tween typing;
  Tween punch;
  Tween wobble;
  std::vector<Tween> scrolls;
  std::vector<Ref<Object>> posted;  // the lines said before the one in `_msgTxt`
  LevelSounds sounds;
};

REGISTER_COMPONENT(Level076);
REGISTER_COMPONENT(Level076Button);

}  // namespace quandrel::level076
