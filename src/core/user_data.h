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

  struct Reading;
  // As much of the record as the text holds. A text cut short gives what comes before the cut.
  static Reading Read(std::string_view text);
  // Nothing for a text that is not wholly a record.
  static std::optional<UserData> FromJson(std::string_view text);
  std::string ToJson() const;

  Map<int> CurrencyDict;
  Map<bool> TriggerDict;
  Map<std::string> DateTimeDict;
};

struct UserData::Reading {
  UserData record;
  bool whole = false;  // every member was read; otherwise some took their defaults
};

inline constexpr Clock::TimePoint kMinimumDate =
    std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

// "2025-10-31 23:59:00", whatever the locale.
std::string FormatDate(Clock::TimePoint date);
std::optional<Clock::TimePoint> ParseDate(const std::string& text);

}  // namespace quandrel
