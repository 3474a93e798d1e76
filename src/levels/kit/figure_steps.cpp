/*
 * Makes figures move in a few steps a second by holding them still between steps and then letting
 * them catch up in a single frame.
 */
#include "levels/kit/figure_steps.h"

#include <utility>
#include <vector>

#include "engine/time.h"
#include "engine/tween/clip.h"

namespace quandrel {

Routine StepFigures(float stepsPerSecond, std::function<void(float)> setTimeScale) {
  float held = 0;  // seconds, while the routine ran
  while (true) {
    // Between steps it holds them without running on, so that a frame in which nothing else
    // moves is not drawn.
    co_await Until([&] {
      held += Time::Delta();
      // A frame of no length cannot be a step, since the scale below divides by it.
      const bool step = Time::StepsAt(stepsPerSecond) && Time::Delta() > 0;
      if (!step) setTimeScale(0);
      return step;
    });
    // At 60 frames and 6 steps a second, held is 10/60 s and the frame 1/60 s, so a scale of 10
    // makes up the whole wait.
    setTimeScale(std::exchange(held, 0.f) / Time::Delta());
  }
}

Routine StepThrough(float seconds, float stepsPerSecond, std::function<void(float)> show) {
  float elapsed = 0;
  while (elapsed < seconds) {
    co_await Until([&] {
      elapsed += Time::Delta();
      // The end counts as a step too, so the last call gets a time of at least `seconds`, perhaps
      // slightly more.
      return elapsed >= seconds || (Time::StepsAt(stepsPerSecond) && Time::Delta() > 0);
    });
    show(elapsed);
  }
}

std::function<void(float)> ScaleEach(const Refs<SkeletalUIAnimationController>& figures,
                                     const Refs<Object>& clipHolders) {
  std::vector<float> paces;
  // Paces are read once, here, so a later scale of 0 does not lose them.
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
