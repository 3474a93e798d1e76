// StepMotion: figures that move on a few frames a second and hold still between them, so that a
// level at rest is drawn that often and not every frame.
#pragma once

#include <functional>

#include "engine/routine/routine.h"

namespace quandrel {

constexpr float kCartoonSteps = 15;  // a second, as a cartoon's figures move on fours

// Each frame hands `setTimeScale` 0 between steps and, at a step, the scale that makes up for the
// frames held, so that the figures keep their speed. Runs as long as the routine that awaits it.
Routine StepMotion(std::function<void(float)> setTimeScale, float stepsPerSecond = kCartoonSteps);

}  // namespace quandrel
