// StepFigures: figures that move on a few frames a second and hold still between them, as a
// cartoon's figures move on fours, so that the screen is drawn that often and not every frame.
#pragma once

#include <functional>

#include "components/skeletal/skeletal_ui_animation_controller.h"
#include "engine/routine/routine.h"

namespace quandrel {

// Runs for as long as the component that starts it. Each frame it hands `setTimeScale` the scale
// that makes it so: 0 between steps, and on a step the one that makes up for the time held still.
// The steps are those of the clock (`Time::StepsAt`), shared with all else that steps at that rate.
Routine StepFigures(float stepsPerSecond, std::function<void(float)> setTimeScale);

// Runs for `seconds`, handing `show` the seconds gone on each of the clock's steps at this rate and
// at the end, and holding still between: a slide or a fade that moves on the figures' beat.
Routine StepThrough(float seconds, float stepsPerSecond, std::function<void(float)> show);

// A `setTimeScale` for these figures that keeps each at the pace it had when this was made, and
// for the clips on and under `clipHolders`, such as a loop that pulses or rattles.
std::function<void(float)> ScaleEach(const Refs<SkeletalUIAnimationController>& figures,
                                     const Refs<Object>& clipHolders = {});

}  // namespace quandrel
