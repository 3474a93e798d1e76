/*
 * Declares a moment that remembers how it is written, and static helpers for clock readings and
 * dates. A DateTime's offset changes its text and its Date(), never the moment itself.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/clock.h"

namespace quandrel::publisher {

using LocalDate = std::chrono::local_days;

// A moment, and the offset from UTC that it is written with: "2024-03-05 14:07:09+07:00".
struct DateTime {
  Clock::TimePoint time;
  std::chrono::minutes offset{0};

  static DateTime Local(Clock::TimePoint time);
  static DateTime Midnight(LocalDate date);
  static std::optional<DateTime> Parse(const std::string& text);

  // The offset is left at its default of zero.
  DateTime InUtc() const { return {time}; }
  LocalDate Date() const;  // as it is written
  std::string ToString() const;
};

class ZTime {
 public:
  static int64_t CurrentTimeMillis() { return Clock::UnixMillis(); }
  // Whole seconds: 1999 ms gives 1.
  static int64_t CurrentTimeSec() { return CurrentTimeMillis() / 1000; }
  static int64_t CurrentTimeNano();  // monotonic

  static std::string DateToString(LocalDate date);  // "2024-03-05"
  static std::optional<LocalDate> StringToDate(const std::string& text);
  // Counts whole days of 86,400,000 ms, so 86,399,999 still gives 0.
  static int64_t DateSinceEpoch(int64_t millis) { return millis / 86'400'000; }
};

}  // namespace quandrel::publisher
