#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/color.h"

namespace quandrel::bake {

inline constexpr Color kInk = Color::Rgb(0x2b1b3d);

// "#rrggbb", or "#rrggbbaa" if it is not opaque.
std::string ToHex(Color color);

// A mix of a dye with a fixed colour. The game relies on every tone being such a mix.
struct Tone {
  Color towards;
  float amount = 0;

  Color Of(Color dye) const { return dye + (towards - dye) * amount; }
};

// One "var(--fabric-shade, #c0395b)" in an attribute's value.
struct DyeMention {
  size_t begin = 0;
  size_t end = 0;
  std::string_view dye;  // "fabric"
  Tone tone;
  std::string_view fallback;
};

std::optional<DyeMention> FindDyeMention(std::string_view value, size_t from = 0);

}  // namespace quandrel::bake
