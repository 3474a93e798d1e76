/*
 * Works out what is done in a level. Only actions store a flag; tasks and requirements work out
 * their answer from it whenever they are asked, so resetting an action can undo them as well.
 */
#include "components/task_system.h"

namespace quandrel {
namespace {

constexpr auto kIsDone = [](const auto& step) { return step->IsDone(); };

}  // namespace

REGISTER_COMPONENT(Requirement);
REGISTER_COMPONENT(LevelAction);
REGISTER_COMPONENT(LevelTask);

bool Requirement::Passed() const {
  if (!Actions.empty() && Tasks.empty())
    LogDebug("check actions finished? {}", Actions.front()->Name());
  // Empty lists count as done, so a requirement that names nothing has passed.
  return std::ranges::all_of(Actions, kIsDone) && std::ranges::all_of(Tasks, kIsDone);
}

void LevelAction::OnLoaded() {
  if (!Requirement) Requirement = Get<quandrel::Requirement>();
}

void LevelAction::Finish() {
  OnActionFinish.Raise();
  _isDone = true;
}

void LevelAction::Reset() {
  // This also cuts the link that RelayActionFinish made, which has to be tied again afterwards.
  OnActionFinish.Clear();
  _isDone = false;
}

bool LevelTask::IsDone() const {
  if (std::ranges::any_of(KeyActions, kIsDone)) return true;
  // A task with no actions of either kind is done from the start.
  return std::ranges::all_of(Actions, kIsDone);
}

void RelayActionFinish(Component& owner, Ref<LevelAction> action, Event<>& finished) {
  // The handler holds `finished` by reference, so the event has to live as long as the action can
  // still call it.
  if (action) action->OnActionFinish.Add(&owner, [&finished] { finished.Raise(); });
  finished.Add(&owner, [&owner, action] {
    LogDebug("{} {} finish", owner.Name(), action ? action->Name() : "");
  });
}

}  // namespace quandrel
