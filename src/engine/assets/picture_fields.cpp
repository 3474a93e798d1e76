/*
 * Turns the text of content fields into sprites and dyes, and throws FieldError for text that does
 * not fit.
 */
#include <fmt/core.h>

#include "engine/assets/sprite.h"
#include "engine/content/field.h"

namespace quandrel {

void ReadValue(const FieldSource& source, Sprite& value) {
  value = Sprite::Find(source.text, source.folder);
  // Empty text is no error, even when it leaves the sprite empty.
  if (!value && !source.text.empty()) {
    throw FieldError(fmt::format("there is no picture '{}'", source.text));
  }
}

void ReadValue(const FieldSource& source, Dyes& value) {
  auto dyes = Dyes::Parse(source.text);
  if (!dyes)
    throw FieldError(fmt::format("'{}' is not like \"wood=#864 fabric=#35a\"", source.text));
  value = std::move(*dyes);
}

}  // namespace quandrel
