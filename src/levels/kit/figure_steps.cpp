#include "levels/kit/figure_steps.h"

#include <vector>

#include "engine/time.h"
#include "engine/tween/clip.h"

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

std::function<void(float)> ScaleEach(const Refs<SkeletalUIAnimationController>& figures,
                                     const Refs<Object>& clipHolders) {
  std::vector<float> paces;
  for (const auto& figure : figures) paces.push_back(figure->GetSkeletonGraphic()->timeScale);
  Refs<Clip> clips;
  for (const Ref<Object>& holder : clipHolders)
    for (const Ref<Clip>& clip : holder->GetAllInChildren<Clip>()) clips.push_back(clip);
  return [figures, paces, clips](float scale) {
    for (size_t i = 0; i < figures.size(); ++i)
      if (figures[i]) figures[i]->GetSkeletonGraphic()->timeScale = paces[i] * scale;
    for (const Ref<Clip>& clip : clips)
      if (clip) clip->speed = scale;
  };
}

}  // namespace quandrel
