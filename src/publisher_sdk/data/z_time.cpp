/*
 * Converts between moments, calendar dates and their text. Writing adds the offset to the moment
 * and reading subtracts it again, while ZTime handles the date part for both directions.
 */
#include "publisher_sdk/data/z_time.h"

#include <fmt/core.h>

#include <cstdio>

namespace quandrel::publisher {

using namespace std::chrono;

// Takes the offset in force at that time, not the present one.
DateTime DateTime::Local(Clock::TimePoint time) {
  return {time, duration_cast<minutes>(Clock::UtcOffset(time))};
}

DateTime DateTime::Midnight(LocalDate date) {
  const Clock::TimePoint asIfUtc(date.time_since_epoch());
  // The offset is looked up twice because it may change between the guess and midnight itself.
  const Clock::TimePoint guess = asIfUtc - Clock::UtcOffset(asIfUtc);
  // If +10:00 becomes +11:00 at 16:00 UTC the day before, the guess is 13:00 UTC, where +10:00
  // still holds, so midnight is 14:00 UTC.
  const Clock::TimePoint midnight = asIfUtc - Clock::UtcOffset(guess);
  // Some clock changes skip midnight. If -03:00 becomes -02:00 at 03:00 UTC, the second lookup
  // gives 02:00 UTC, still 23:00 the day before, so the guess is used: 01:00 on the right date.
  return Local(Clock::LocalDate(midnight) == date ? midnight : guess);
}

std::optional<DateTime> DateTime::Parse(const std::string& text) {
  const std::optional<LocalDate> date = ZTime::StringToDate(text);
  int hour = 0, minute = 0, second = 0, offsetHours = 0, offsetMinutes = 0;
  char sign = 0;
  // %*s skips the date and is not counted, so six means that time, sign and offset were all read.
  if (!date || std::sscanf(text.c_str(), "%*s %2d:%2d:%2d%c%2d:%2d", &hour, &minute, &second, &sign,
                           &offsetHours, &offsetMinutes) != 6) {
    return std::nullopt;
  }
  const minutes offset((sign == '-' ? -1 : 1) * (offsetHours * 60 + offsetMinutes));
  // 14:07:09 written with +07:00 is the moment 07:07:09 UTC.
  const auto written = date->time_since_epoch() + hours(hour) + minutes(minute) + seconds(second);
  return DateTime{Clock::TimePoint(written - offset), offset};
}

LocalDate DateTime::Date() const {
  // floor rounds towards the past, so a moment before 1970 keeps its own day.
  return LocalDate(floor<days>(time + offset).time_since_epoch());
}

std::string DateTime::ToString() const {
  const hh_mm_ss ofDay(time + offset - floor<days>(time + offset));
  // Holds the sign apart from the parts: -330 minutes gives '-', 5 and 30.
  const hh_mm_ss zone(offset);
  return fmt::format("{} {:02}:{:02}:{:02}{}{:02}:{:02}", ZTime::DateToString(Date()),
                     ofDay.hours().count(), ofDay.minutes().count(), ofDay.seconds().count(),
                     zone.is_negative() ? '-' : '+', zone.hours().count(), zone.minutes().count());
}

int64_t ZTime::CurrentTimeNano() {
  return nanoseconds(steady_clock::now().time_since_epoch()).count();
}

std::string ZTime::DateToString(LocalDate date) {
  const year_month_day calendar(date);
  return fmt::format("{:04}-{:02}-{:02}", int{calendar.year()}, unsigned{calendar.month()},
                     unsigned{calendar.day()});
}

std::optional<LocalDate> ZTime::StringToDate(const std::string& text) {
  int y = 0, m = 0, d = 0;
  // Text after the date is ignored, which lets DateTime::Parse pass its whole text.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d", &y, &m, &d) != 3) return std::nullopt;
  const year_month_day calendar = year(y) / m / d;
  // ok() refuses dates the calendar lacks, such as 2023-02-30.
  return calendar.ok() ? std::optional(LocalDate(calendar)) : std::nullopt;
}

}  // namespace quandrel::publisher
