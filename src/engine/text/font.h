#pragma once

#include "engine/assets/bitmap.h"
#include "engine/base/enum.h"

// The game's typeface. It is opened on first use and needs no renderer. Main thread only.
namespace quandrel {

NAMED_ENUM(FontWeight, Regular, Bold);

// A white letter, and where its top left corner lies from the pen, in pixels with y up.
struct GlyphImage {
  Bitmap bitmap;
  int left = 0;
  int top = 0;
};

namespace Font {

bool Has(char32_t character);
// How far the character moves the pen, as a fraction of the font's size.
float Advance(char32_t character, FontWeight weight);
// Thickened all round by `spread` pixels, and with a clear border.
GlyphImage Rasterize(char32_t character, FontWeight weight, float pixelSize, float spread);

}  // namespace Font
}  // namespace quandrel
