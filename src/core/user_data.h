#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/clock.h"

namespace quandrel {

// The player's record: counters, flags and dates by key.
struct UserData {
  template <class T>
  using Map = std::map<std::string, T, std::less<>>;

  // Nothing for a text that is not a record.
  static std::optional<UserData> FromJson(std::string_view text);
  std::string ToJson() const;

  Map<int> CurrencyDict;
  Map<bool> TriggerDict;
  Map<std::string> DateTimeDict;
};

inline constexpr Clock::TimePoint kMinimumDate =
    std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

// "2025-10-31 23:59:00", whatever the locale.
std::string FormatDate(Clock::TimePoint date);
std::optional<Clock::TimePoint> ParseDate(const std::string& text);

}  // namespace quandrel
