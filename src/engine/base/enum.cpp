/*
 * Parses the enumerator list that NAMED_ENUM stringizes into name and value pairs, and prints
 * values by searching such a list.
 */
#include "engine/base/enum.h"

#include <ostream>

namespace quandrel {

EnumEntries ParseEnumEntries(std::string_view declaration) {
  EnumEntries entries;
  int next = 0;
  for (const std::string_view enumerator : Split(declaration, ',')) {
    if (enumerator.empty()) continue;
    const auto sides = Split(enumerator, '=');
    if (sides.size() > 1) next = ParseInt(sides[1]).value();
    // "A, B = 7, C" gives 0, 7 and 8. Names are views into `declaration`, which must outlive the
    // entries.
    entries.push_back({sides[0], next++});
  }
  return entries;
}

std::ostream& WriteEnumName(std::ostream& stream, int value, const EnumEntries& entries) {
  for (const EnumEntry& entry : entries) {
    if (entry.value == value) return stream << entry.name;
  }
  return stream << value;
}

}  // namespace quandrel
