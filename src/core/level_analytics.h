#pragma once

#include "engine/base/enum.h"

namespace quandrel {

// Analytics receives these by name, in lower case.
NAMED_ENUM(EventLog, Level_Start, Level_Complete, Level_Fail);
NAMED_ENUM(FailType, None, Time_Out, Wrong_Action);
NAMED_ENUM(StepType, Key_Step, Wrong_Step, Normal_Step);

}  // namespace quandrel
