#pragma once

#include <chrono>
#include <cstdint>

namespace quandrel {

// The wall clock, for dates and time stamps. Frame time belongs to the engine. Any thread.
class Clock {
 public:
  using TimePoint = std::chrono::sys_time<std::chrono::milliseconds>;

  static TimePoint Now();
  static int64_t UnixMillis() { return Now().time_since_epoch().count(); }

  // How far the device's time zone is ahead of UTC at that time.
  static std::chrono::seconds UtcOffset(TimePoint time);
  static std::chrono::local_days LocalDate(TimePoint time);
  static std::chrono::local_days Today() { return LocalDate(Now()); }

  // For tests and playtests: the clock stands still at the time given until it is moved again,
  // released, or the Platform ends.
  static void Set(TimePoint time);
  static void Advance(std::chrono::milliseconds span) { Set(Now() + span); }
  static void Release();
};

}  // namespace quandrel
