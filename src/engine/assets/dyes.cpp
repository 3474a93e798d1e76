/*
 * Keeps colours by name in a vector sorted by name. Set is the one place that adds or changes a
 * dye, so sets with the same dyes compare equal whatever order they came in.
 */
#include "engine/assets/dyes.h"

#include <algorithm>

#include "engine/base/text.h"

namespace quandrel {

std::optional<Dyes> Dyes::Parse(std::string_view text) {
  Dyes dyes;
  for (const std::string_view word : Words(text)) {
    const auto parts = Split(word, '=');
    const auto color = parts.size() == 2 ? ParseColor(parts[1]) : std::nullopt;
    // One bad word, such as "wood" or "=#864", rejects the whole text.
    if (!color || parts[0].empty()) return std::nullopt;
    // A name given twice keeps its last colour.
    dyes.Set(parts[0], *color);
  }
  return dyes;
}

Dyes& Dyes::Set(std::string_view name, Color color) {
  const auto place = std::ranges::lower_bound(_dyes, name, std::less<>(), &Dye::name);
  if (place != _dyes.end() && place->name == name) {
    place->color = color;
  } else {
    _dyes.insert(place, {std::string(name), color});
  }
  return *this;
}

std::optional<Color> Dyes::Find(std::string_view name) const {
  const auto found = std::ranges::find(_dyes, name, &Dye::name);
  return found == _dyes.end() ? std::nullopt : std::optional(found->color);
}

Dyes Dyes::Merged(const Dyes& other) const {
  Dyes merged = *this;
  for (const Dye& dye : other._dyes) merged.Set(dye.name, dye.color);
  return merged;
}

}  // namespace quandrel
