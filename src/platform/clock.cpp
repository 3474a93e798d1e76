/*
 * Reads the system clock in milliseconds, or the one held time that Set stores for all threads,
 * and finds local dates through the time zone's offset.
 */
#include "platform/clock.h"

#include <atomic>
#include <ctime>

namespace quandrel {
namespace {

using namespace std::chrono;

constexpr Clock::TimePoint kRunning = Clock::TimePoint::min();
std::atomic<Clock::TimePoint> heldAt = kRunning;

}  // namespace

Clock::TimePoint Clock::Now() {
  const TimePoint held = heldAt;
  return held == kRunning ? floor<milliseconds>(system_clock::now()) : held;
}

seconds Clock::UtcOffset(TimePoint time) {
  const std::time_t unixSeconds = floor<seconds>(time).time_since_epoch().count();
  std::tm local{};
  return seconds(localtime_r(&unixSeconds, &local) ? local.tm_gmtoff : 0);
}

local_days Clock::LocalDate(TimePoint time) {
  // At two hours ahead, 23:30 UTC becomes 01:30, so the result is the next day's date.
  return local_days(floor<days>(time + UtcOffset(time)).time_since_epoch());
}

void Clock::Set(TimePoint time) { heldAt = time; }
void Clock::Release() { heldAt = kRunning; }

}  // namespace quandrel
