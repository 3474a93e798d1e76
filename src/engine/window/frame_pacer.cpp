/*
 * Sleeps a frame loop up to its next due time and measures the time since the last wake, capped at
 * a tenth of a second.
 */
#include "engine/window/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace quandrel {

float FramePacer::WaitForNextFrame(int framesPerSecond) {
  constexpr float kLongestFrame = 0.1f;
  constexpr int kUsualRate = 60;
  const auto period = Clock::duration(std::chrono::seconds(1)) /
                      (framesPerSecond > 0 ? framesPerSecond : kUsualRate);
  // After a late frame the schedule restarts from now, so missed frames are not made up in a
  // burst.
  _due = std::max(_due + period, Clock::now());
  std::this_thread::sleep_until(_due);

  const Clock::time_point now = Clock::now();
  const std::chrono::duration<float> passed = now - std::exchange(_last, now);
  return std::min(passed.count(), kLongestFrame);
}

}  // namespace quandrel
