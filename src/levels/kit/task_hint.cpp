#include "levels/kit/task_hint.h"

#include <algorithm>

#include "engine/base/random.h"

namespace quandrel {
namespace {

Ref<LevelAction> FirstUndone(const Refs<LevelAction>& actions) {
  const auto undone = std::ranges::find_if(actions, [](const auto& a) { return !a->IsDone(); });
  return undone == actions.end() ? Ref<LevelAction>{} : *undone;
}

}  // namespace

bool Holds(const Refs<LevelAction>& actions, const LevelAction& action) {
  return std::ranges::any_of(actions,
                             [&](const Ref<LevelAction>& a) { return a.Pointer() == &action; });
}

std::string TaskHint(const LevelTask& task) {
  Refs<LevelAction> left;
  bool anyBesideKeys = false;
  for (const Ref<LevelAction>& action : task.Actions) {
    if (Holds(task.KeyActions, *action)) continue;
    anyBesideKeys = true;
    if (!action->IsDone()) left.push_back(action);
  }
  if (!anyBesideKeys) return "";
  if (left.empty()) return task.KeyActions.empty() ? "" : task.KeyActions.front()->LocalizeHintKey;

  const auto waiting =
      std::ranges::find_if(left, [](const auto& a) { return a->HaveRequirement(); });
  if (waiting == left.end() || (*waiting)->Requirement->Passed())
    return Random::Pick(left)->LocalizeHintKey;

  // Down what it waits for, to the first thing that can be done now. A chain that comes round on
  // itself stops after as many steps as the task has actions.
  Ref<LevelAction> step = FirstUndone((*waiting)->Requirement->Actions);
  if (!step) return "";
  for (size_t hops = 0; hops < task.Actions.size() && step->HaveRequirement(); ++hops) {
    const Ref<LevelAction> before = FirstUndone(step->Requirement->Actions);
    if (!before) break;
    step = before;
  }
  return step->LocalizeHintKey;
}

}  // namespace quandrel
