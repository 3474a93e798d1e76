#pragma once

#include <iosfwd>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/text.h"

// Declares, at namespace scope, an enum whose values have names at run time, for content files
// and analytics:  NAMED_ENUM(StepType, Key_Step, Wrong_Step, Normal_Step = 7);
#define NAMED_ENUM(Type, ...)                                                            \
  enum class Type { __VA_ARGS__ };                                                       \
  [[maybe_unused]] inline const ::quandrel::EnumEntries& EntriesOf(Type) {               \
    static const auto entries = ::quandrel::ParseEnumEntries(#__VA_ARGS__);              \
    return entries;                                                                      \
  }                                                                                      \
  [[maybe_unused]] inline std::ostream& operator<<(std::ostream& stream, Type value) {   \
    return ::quandrel::WriteEnumName(stream, static_cast<int>(value), EntriesOf(value)); \
  }                                                                                      \
  static_assert(true)

namespace quandrel {

struct EnumEntry {
  std::string_view name;
  int value;
};
using EnumEntries = std::vector<EnumEntry>;

EnumEntries ParseEnumEntries(std::string_view declaration);
// The value's name, or its number if it has none: how test failures and logs show it.
std::ostream& WriteEnumName(std::ostream& stream, int value, const EnumEntries& entries);

template <class T>
concept NamedEnum = requires(T value) { EntriesOf(value); };

// Empty for a number that is none of the enum's values.
template <NamedEnum T>
std::string_view NameOf(T value) {
  for (const EnumEntry& entry : EntriesOf(value)) {
    if (entry.value == static_cast<int>(value)) return entry.name;
  }
  return {};
}

// Case does not matter.
template <NamedEnum T>
std::optional<T> ParseEnum(std::string_view name) {
  for (const EnumEntry& entry : EntriesOf(T{})) {
    if (EqualIgnoringCase(entry.name, name)) return static_cast<T>(entry.value);
  }
  return std::nullopt;
}

template <NamedEnum T>
std::vector<T> ValuesOf() {
  std::vector<T> values;
  for (const EnumEntry& entry : EntriesOf(T{})) values.push_back(static_cast<T>(entry.value));
  return values;
}

}  // namespace quandrel
