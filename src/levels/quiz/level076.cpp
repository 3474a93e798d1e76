// A girl alone at home chats on her phone with a masked stranger. Each of his messages is typed
// into the chat, then three replies fade in; the right one keeps him from learning that she is
// alone, and a wrong one brings him in with a jump. At the end no reply will do: the firework in
// the red mailbox scares him off.
#include "components/scrollable_object.h"
#include "engine/ui/button.h"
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

class Level076Button : public Component {
 private:
  void OnCreate() override {
    btn = Get<Button>();
    if (btn) btn->onClick.Add(this, [this] { ReplyClicked().Raise(_isCorrect); });
  }

  FIELD(bool, _isCorrect);
  Ref<Button> btn;
};

class Level076 : public Level {
 public:
  void Initialize() override {
    Level::Initialize();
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

  Routine ShowWinEffect() override {
    if (_forceWin) co_return;
    _msgTxt->SetText("");
    _msgTxt->color = Color{0, 1, 0, 1};
    Type(_winGirlDialog, 3 * D());
    co_await Seconds(3 * D());
  }

  Routine ShowLoseEffect() override {
    sounds.Play(_laughSfx);
    _msgTxt->SetText("");
    _msgTxt->color = Color{1, 0, 0, 1};
    Type(_loseMurdererDialog, 3 * D());
    co_await Seconds(1);
    sounds.Play(_jumpScareSfx);
    _lurker->Hide();  // he is in the room now
    _loseBg->Show();
    punch = PunchScale(_loseBg, {0.2f, 0.2f}, 0.6f);
    co_await Seconds(1);
    sounds.Play(_girlScreamSfx);
    co_await Seconds(1);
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
  }

  float D() const { return _showTextDuration; }

  void Type(const std::string& key, float seconds) { TypeLine(Localized(key), seconds); }
  void TypeLine(const std::string& text, float seconds) {
    typing.Kill();
    typing = _msgTxt->TypeText("- " + text, seconds).SetEase(Ease::Linear);
  }

  void PlayMessageSound(int stage) {
    if (stage >= 0 && stage < static_cast<int>(_murdererDialogSfx.size()))
      sounds.Play(_murdererDialogSfx[stage]);
  }

  Routine FirstMessage() {
    if (_stageGroupArr.empty() || _murdererDialogArr.empty()) co_return;
    PlayMessageSound(0);
    _msgTxt->color = _murdererDialogColor;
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
    _msgTxt->SetText("");
    _msgTxt->color = _girlDialogColor;
    Fade(group, 0, D());
    TypeLine(reply, 3 * D());
    co_await Seconds(3 * D());
    group->Hide();
    co_await Seconds(1);
    PlayMessageSound(_stageCounter);
    _msgTxt->SetText("");
    _msgTxt->color = _murdererDialogColor;
    TypeLine(next, 2.5f * D());
    co_await Seconds(2.5f * D());
    co_await ShowGroup(_stageGroupArr[s + 1]);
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
    _fleeing->Show();
    _lurker->Hide();
    ++_stageCounter;
  }

  FIELD(std::vector<std::string>, _hintLocalizeKeyId);
  FIELD(std::vector<std::string>, _murdererDialogArr);
  FIELD(std::vector<std::string>, _girlRespondArr);
  FIELD(std::string, _loseMurdererDialog);
  FIELD(std::string, _winGirlDialog);
  FIELD(Ref<Label>, _msgTxt);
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
  FIELD(Ref<Object>, _lurker);   // the stranger at the window
  FIELD(Ref<Object>, _fleeing);  // and the same stranger running off

  int _stageCounter = 0;
  Vec2 mailBoxHome;
  Tween slideBack;
  RoutineHandle dialogue;
  Tween typing;
  Tween punch;
  LevelSounds sounds;
};

REGISTER_COMPONENT(Level076);
REGISTER_COMPONENT(Level076Button);

}  // namespace quandrel::level076
