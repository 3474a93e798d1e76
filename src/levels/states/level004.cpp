#include "levels/states/level004.h"

#include "core/gameplay_manager.h"
#include "engine/screen.h"
#include "levels/kit/figure_steps.h"
#include "shell/popups/popup_hint.h"

namespace quandrel::level004 {

REGISTER_COMPONENT(Level004);

constexpr float kFigureSteps = 10;  // a second: enough for her breathing, and cheap at rest

void Level004::Initialize() {
  MakeoverLevel::Initialize();
  StartRoutine(StepFigures(kFigureSteps, ScaleEach(steppedFigures, {})));
  for (const Ref<MakeoverDraggable>& tool : DoorTools()) {
    tool->droppedWrong.Add(this, [this, tool] { CrossOut(tool); });
  }
}

void Level004::StartLevel() {
  MakeoverLevel::StartLevel();
  _bucketStart = _paintBucketRect->AnchoredPosition();
  _story = StartRoutine(Story());
}

// The cleaning and the paint have one hint, the door its picture of the tools in their order.
void Level004::ShowHint() {
  if (_state == Level004State::DoorFix) {
    _popupHint->Init(TextKey(""), _doorFixHintImg, false);
    _popupHint->Show();
    return;
  }
  ShowHintText(_state == Level004State::Hall ? "lv4_hint_knocking" : "lv4_hint_clean");
}

// A skip during the knocks wins at once: the hall stops where it is.
void Level004::ForceWin() {
  MakeoverLevel::ForceWin();
  _story.Stop();
}

void Level004::SetLose() {
  MakeoverLevel::SetLose();
  _woman->SetAnimation("sad");
  Say(_dialog, "lv4_say_lost", 4);
}

void Level004::DropWrongTool() {
  if (_picksPaused || HasResult()) return;
  MakeoverLevel::DropWrongTool();
  StartRoutine(PausePicks());
  const Ref<MakeoverDraggable> wrongTool = std::exchange(_wrongTool, nullptr);
  if (!Hearts().AnyLeft()) {
    _lastHeartBeat.Kill();
    return;
  }
  if (_state == Level004State::DoorFix && !_doorMended) {
    const std::string wrong = wrongTool ? ToLower(wrongTool->Name()) : "unknown";
    _dialog->ShowUntilReplaced(
        Localized("lv4_wrong_" + GetStepName(), Localized("lv4_tool_" + wrong)));
  }
  if (Hearts().Left() == 1) ThrobTheLastHeart();
}

// Before the rails are in, the door's step is already the pliers': a tool let go then is logged
// against them.
std::string Level004::GetStepName() const {
  if (_state != Level004State::DoorFix || _doorMended) return ToLower(NameOf(_state));
  return ToLower(NameOf(_subState == DoorFixSubState::None ? DoorFixSubState::Pliers : _subState));
}

float Level004::DoorZoom(float railWidth, float doorWidth) {
  return (kStageSize.x - 2 * railWidth) / doorWidth;
}

Routine Level004::Story() {
  Remark();
  co_await CleanUp();
  co_await FixTheDoor();
  co_await PaintTheDoor();
  co_await Hall();
  _win = true;
}

Routine Level004::SwitchState(Level004State next) {
  const RoutineHandle thumb = StartRoutine(FinishStep());
  _state = next;
  if (next == Level004State::Hall) {
    _dialog->Hide();
  } else {
    Remark();
  }
  _woman->SetAnimation("thumbs-up", false);
  _woman->AddAnimation("idle");
  co_await thumb;
}

Routine Level004::SwitchSubState(DoorFixSubState next) {
  const RoutineHandle thumb = StartRoutine(FinishStep());
  _subState = next;
  Remark();
  Light(DoorToolFor(next));
  co_await thumb;
}

// She names the next job and its tool the moment the last is done, whole, and it stays said, so
// that the bubble never asks for a job already done.
void Level004::Remark() { SayUntilNext(_dialog, "lv4_say_" + GetStepName()); }

}  // namespace quandrel::level004
