// TaskHint: for a level told as data, the hint for what to do next in a task.
#pragma once

#include <string>

#include "components/task_system.h"

namespace quandrel {

// The hint key of the next thing to do in `task`, of the actions that are not its key actions: the
// first undone thing that an undone action waits for, or, when none waits, any undone action.
// Once all are done, that of the first key action. Empty when nothing can be named, as when the
// task has no such actions or what is missing is a task.
std::string TaskHint(const LevelTask& task);

bool Holds(const Refs<LevelAction>& actions, const LevelAction& action);

}  // namespace quandrel
