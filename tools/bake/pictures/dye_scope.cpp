/*
 * Works out the colours in a picture's attributes from the dyes in force, and tells the watchers
 * which dyes were asked for. Enter adds an element's own dyes, and Resolve then rewrites values
 * with them.
 */
#include "bake/pictures/dye_scope.h"

#include <fmt/core.h>

#include "engine/base/text.h"

namespace quandrel::bake {

Dyes DyeScope::Enter(const XmlElement& element) {
  const XmlAttribute* attribute = element.Find("dye");
  if (!attribute) return {};
  // Resolved before the merge, so the attribute can mention outer dyes but not the ones it sets
  // itself.
  const auto dyes = Dyes::Parse(Resolve(*attribute));
  if (!dyes) throw ContentError(attribute->where, "dye should read like \"wood=#864 fabric=#35a\"");
  fixed = fixed.Merged(*dyes);
  return *dyes;
}

void DyeScope::NoteUse(std::string_view dye) const {
  for (DyeNames* watcher : watchers) watcher->Add(dye);
}

std::optional<Color> DyeScope::Chosen(const Dyes::Dye& dye) const {
  // A dye fixed by an element goes before the palette.
  if (const auto color = fixed.Find(dye.name)) return color;
  return palette ? (*palette)(dye) : std::nullopt;
}

Color DyeScope::IconColor(Color drawn) const {
  const auto dyed = icon->DyeOf(drawn);
  NoteUse(ToHex(drawn));
  if (dyed) NoteUse(dyed->dye.name);
  // A swap for the exact drawn colour beats the dye that the colour belongs to.
  if (const auto swapped = fixed.Find(ToHex(drawn))) return *swapped;
  const auto chosen = dyed ? Chosen(dyed->dye) : std::nullopt;
  return chosen ? dyed->tone.Of(*chosen) : drawn;
}

std::string DyeScope::Resolve(const XmlAttribute& attribute) const {
  const std::string& value = attribute.value;
  if (icon) {
    const auto drawn = ParseColor(value);
    return drawn ? ToHex(IconColor(*drawn)) : value;
  }
  std::string resolved;
  size_t done = 0;
  while (const auto mention = FindDyeMention(value, done)) {
    NoteUse(mention->dye);
    // Only an untoned mention can give the default: the fallback of "fabric-shade" is the shaded
    // colour, not that of the fabric.
    auto color = mention->tone.amount == 0 ? ParseColor(mention->fallback) : std::nullopt;
    if (!color) color = defaults.Find(mention->dye);
    if (!color) color = fixed.Find(mention->dye);
    if (!color) {
      throw ContentError(attribute.where,
                         fmt::format("the dye '{0}' has no default: write var(--{0}, #colour) once",
                                     mention->dye));
    }
    resolved += value.substr(done, mention->begin - done);
    // The tone is applied last, to the chosen colour or else the default.
    resolved +=
        ToHex(mention->tone.Of(Chosen({std::string(mention->dye), *color}).value_or(*color)));
    done = mention->end;
  }
  return resolved + value.substr(done);
}

}  // namespace quandrel::bake
