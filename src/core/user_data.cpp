/*
 * Turns the player's record into JSON and back, and dates into text and back. Reading stores
 * members straight into a record as the parser reports them, and notes on the way whether anything
 * was refused or cut off. Read hands out both the record and that verdict, while FromJson gives up
 * the record unless the verdict is good. The names that ToJson writes are the ones MapNamed knows,
 * so the two must change together.
 */
#include "core/user_data.h"

#include <fmt/core.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <utility>

namespace quandrel {
namespace {

using nlohmann::json;

// Takes the record's members as the parser meets them, so that a damaged text costs only the
// members it damaged and those after a break in it. Nothing recurses, so depth costs nothing.
class RecordReader : public nlohmann::json_sax<json> {
 public:
  explicit RecordReader(UserData& record) : _record(record) {}

  // The counters are required, so "{}" parses to its end and still is not whole. Missing flags or
  // dates are accepted.
  bool Whole() const { return _whole && _finished && _sawCounters; }

  bool null() override { return Value(Nothing{}); }
  bool boolean(bool value) override { return Value(value); }
  bool number_integer(int64_t value) override { return Value(value); }
  bool number_unsigned(uint64_t value) override { return Value(value); }
  // Also receives integers too large for 64 bits. Even 3.0 is refused, as no map holds fractions.
  bool number_float(double, const std::string&) override { return Value(Nothing{}); }
  bool string(std::string& value) override { return Value(std::move(value)); }
  bool binary(json::binary_t&) override { return Value(Nothing{}); }

  bool key(std::string& name) override {
    // At depth 1 a key names a map, at depth 2 an entry in it. Deeper keys belong to members that
    // are dropped anyway.
    if (_depth == 1) _map = MapNamed(name);
    if (_depth == 2) _key = std::move(name);
    return true;
  }

  bool start_object(size_t) override { return Open(true); }
  bool start_array(size_t) override { return Open(false); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) override {
    return Stop();
  }

 private:
  struct Nothing {};
  enum class Map { None, Counters, Flags, Dates };

  static Map MapNamed(std::string_view name) {
    if (name == "CurrencyDict") return Map::Counters;
    if (name == "TriggerDict") return Map::Flags;
    if (name == "DateTimeDict") return Map::Dates;
    return Map::None;
  }

  // Returning false ends the parse; what was stored before stays in the record.
  bool Stop() {
    _whole = false;
    return false;
  }

  bool Open(bool object) {
    if (_depth == 0 && !object) return Stop();
    // Only the record and its three maps are objects; anything else inside is a bad member.
    if (_depth == 1) {
      _inMap = object && _map != Map::None;
      if (_inMap && _map == Map::Counters) _sawCounters = true;
    }
    // A misplaced container spoils the verdict but not the parse. In
    // {"CurrencyDict":{"a":{"b":1},"c":2}} the inner object raises the depth to 3, so 1 is
    // dropped, and c is stored once the depth is 2 again.
    if (!object || _depth > 1 || (_depth == 1 && !_inMap)) _whole = false;
    ++_depth;
    return true;
  }

  bool Close() {
    --_depth;
    // Cleared only on leaving the map itself, so that entries after a nested container are still
    // taken.
    if (_depth == 1) _inMap = false;
    if (_depth == 0) _finished = true;
    return true;
  }

  template <class T>
  bool Value(T value) {
    if (_depth == 0) return Stop();
    // The order matters: Store relies on _map and _key, which are meaningful only directly inside
    // a map.
    if (_depth != 2 || !_inMap || !Store(std::move(value))) _whole = false;
    return true;
  }

  bool Store(int64_t value) {
    // A number outside int, such as 3000000000, is refused rather than wrapped. A repeated key
    // keeps its last accepted value.
    if (_map != Map::Counters || !std::in_range<int>(value)) return false;
    _record.CurrencyDict[_key] = static_cast<int>(value);
    return true;
  }
  // The parser reports integers without a minus sign as unsigned, so ordinary counters come
  // through here. The range is checked before the cast, which could otherwise turn a huge value
  // negative.
  bool Store(uint64_t value) {
    return std::in_range<int>(value) && Store(static_cast<int64_t>(value));
  }
  bool Store(bool value) {
    if (_map != Map::Flags) return false;
    _record.TriggerDict[_key] = value;
    return true;
  }
  bool Store(std::string value) {
    if (_map != Map::Dates) return false;
    _record.DateTimeDict[_key] = std::move(value);
    return true;
  }
  bool Store(Nothing) { return false; }

  UserData& _record;
  // The number of containers now open: 1 inside the record, 2 inside a map.
  int _depth = 0;
  Map _map = Map::None;
  std::string _key;
  bool _inMap = false;
  bool _whole = true;
  bool _finished = false;
  bool _sawCounters = false;
};

}  // namespace

UserData::Reading UserData::Read(std::string_view text) {
  Reading reading;
  RecordReader reader(reading.record);
  // The result can be ignored, since a parse error, including text after the record, clears the
  // verdict through Stop.
  json::sax_parse(text, &reader);
  reading.whole = reader.Whole();
  return reading;
}

std::optional<UserData> UserData::FromJson(std::string_view text) {
  Reading reading = Read(text);
  return reading.whole ? std::optional(std::move(reading.record)) : std::nullopt;
}

std::string UserData::ToJson() const {
  return fmt::format(R"({{"CurrencyDict":{},"TriggerDict":{},"DateTimeDict":{}}})",
                     json(CurrencyDict).dump(), json(TriggerDict).dump(),
                     json(DateTimeDict).dump());
}

std::string FormatDate(Clock::TimePoint date) {
  using namespace std::chrono;
  // Rounds down rather than towards zero, so one second before 1970 is 23:59:59 on 1969-12-31 and
  // not a negative time.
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
  // Refuses dates that are not in the calendar, such as 2025-02-30.
  if (!date.ok()) return std::nullopt;
  return sys_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

}  // namespace quandrel
