#pragma once

#include <chrono>

namespace quandrel {

// Keeps a frame loop to its rate.
class FramePacer {
 public:
  // Sleeps until the next frame is due, and gives the seconds that it covers. After a stall that
  // is less than has passed, so that the game does not jump.
  float WaitForNextFrame(int framesPerSecond);

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point _last = Clock::now();
  Clock::time_point _due = _last;
};

}  // namespace quandrel
