#pragma once

#include <sys/resource.h>

#include <algorithm>
#include <chrono>

namespace quandrel::playtest {

class Stopwatch {
 public:
  double Milliseconds() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _start)
        .count();
  }

 private:
  std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

// The processor time that the whole process takes, on all its threads, as a share of the wall
// time that passes: 100 is one core kept busy.
class ProcessorMeter {
 public:
  double Percent() const {
    return (Spent() - _spent) / std::max(_wall.Milliseconds() / 1000, 1e-9) * 100;
  }

 private:
  static double Spent() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
  }

  double _spent = Spent();
  Stopwatch _wall;
};

}  // namespace quandrel::playtest
