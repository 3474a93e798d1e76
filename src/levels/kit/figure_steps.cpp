#include "levels/kit/figure_steps.h"

#include "engine/time.h"

namespace quandrel {

Routine StepFigures(float stepsPerSecond, std::function<void(float)> setTimeScale) {
  float sinceStep = 0;
  while (true) {
    sinceStep += Time::Delta();
    const bool step = sinceStep >= 1 / stepsPerSecond && Time::Delta() > 0;
    setTimeScale(step ? sinceStep / Time::Delta() : 0);
    if (step) sinceStep = 0;
    co_await NextFrame();
  }
}

}  // namespace quandrel
