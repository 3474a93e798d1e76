/*
 * Gathers the dye names that sprites offer, and refuses a set of dyes that asks for another, with
 * a message that lists the known ones.
 */
#include "engine/assets/dye_names.h"

#include <fmt/format.h>

#include "engine/content/field.h"

namespace quandrel {

void DyeNames::AddThoseOf(const Sprite& sprite) {
  const Dyes dyes = sprite.CurrentDyes();
  for (const Dyes::Dye& dye : dyes.All()) Add(dye.name);
}

std::string DyeNames::Complaint(std::string_view name) const {
  if (_names.empty()) return fmt::format("there is no dye '{}' here, nor any other", name);
  return fmt::format("there is no dye '{}' here, only {}", name, fmt::join(_names, ", "));
}

void DyeNames::Require(const Dyes& dyes) const {
  for (const Dyes::Dye& dye : dyes.All()) {
    // Stops at the first unknown name, so one error reports one dye.
    if (!Has(dye.name)) throw FieldError(Complaint(dye.name));
  }
}

}  // namespace quandrel
