#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace quandrel {

struct StyledCharacter {
  char32_t character = 0;
  bool bold = false;
  std::optional<Color> color;
};

// Reads UTF-8 with the tags <b>, <color=#f00>, their ends, and <br>. Any other tag is text, and a
// bad byte is a question mark.
void ParseRichText(std::string_view text, std::vector<StyledCharacter>& characters);

}  // namespace quandrel
