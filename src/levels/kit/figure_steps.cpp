#include "levels/kit/figure_steps.h"

#include <vector>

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

std::function<void(float)> ScaleEach(const Refs<SkeletalUIAnimationController>& figures) {
  std::vector<float> paces;
  for (const auto& figure : figures) paces.push_back(figure->GetSkeletonGraphic()->timeScale);
  return [figures, paces](float scale) {
    for (size_t i = 0; i < figures.size(); ++i)
      if (figures[i]) figures[i]->GetSkeletonGraphic()->timeScale = paces[i] * scale;
  };
}

}  // namespace quandrel
