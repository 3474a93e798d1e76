#include "core/user_data.h"

#include <fmt/core.h>

#include <cstdio>
#include <nlohmann/json.hpp>

namespace quandrel {
namespace {

using nlohmann::json;

bool Holds(const json& value, int) {
  return value.is_number_integer() && value == value.get<int>();
}
bool Holds(const json& value, bool) { return value.is_boolean(); }
bool Holds(const json& value, const std::string&) { return value.is_string(); }

template <class T>
bool ReadMap(const json& record, const char* name, UserData::Map<T>& map) {
  const auto member = record.find(name);
  if (member == record.end()) return true;
  if (!member->is_object()) return false;
  for (auto entry = member->begin(); entry != member->end(); ++entry) {
    if (!Holds(entry.value(), T{})) return false;
    map[entry.key()] = entry.value().get<T>();
  }
  return true;
}

}  // namespace

std::optional<UserData> UserData::FromJson(std::string_view text) {
  const json record = json::parse(text, nullptr, false);
  UserData data;
  const bool sound = record.contains("CurrencyDict") &&
                     ReadMap(record, "CurrencyDict", data.CurrencyDict) &&
                     ReadMap(record, "TriggerDict", data.TriggerDict) &&
                     ReadMap(record, "DateTimeDict", data.DateTimeDict);
  return sound ? std::optional(std::move(data)) : std::nullopt;
}

std::string UserData::ToJson() const {
  return fmt::format(R"({{"CurrencyDict":{},"TriggerDict":{},"DateTimeDict":{}}})",
                     json(CurrencyDict).dump(), json(TriggerDict).dump(),
                     json(DateTimeDict).dump());
}

std::string FormatDate(Clock::TimePoint date) {
  using namespace std::chrono;
  const year_month_day day = floor<days>(date);
  const hh_mm_ss time(floor<seconds>(date - floor<days>(date)));
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int(day.year()), unsigned(day.month()),
                     unsigned(day.day()), time.hours().count(), time.minutes().count(),
                     time.seconds().count());
}

std::optional<Clock::TimePoint> ParseDate(const std::string& text) {
  using namespace std::chrono;
  int y, m, d, hour, minute, second;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &y, &m, &d, &hour, &minute, &second) !=
      6)
    return std::nullopt;
  const year_month_day date = year(y) / m / d;
  if (!date.ok()) return std::nullopt;
  return sys_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

}  // namespace quandrel
