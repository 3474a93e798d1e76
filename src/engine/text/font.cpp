/*
 * Answers which characters the typeface has, how wide they are and what they look like, using one
 * FreeType face per weight. The functions in Font reach a face through FaceOf, which opens it on
 * first use and keeps it until the program ends. Loading a character overwrites the face's single
 * glyph slot, so its results must be read before the next load.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <unordered_map>
#include <utility>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace quandrel {
namespace {

struct Face {
  FT_Face handle = nullptr;
  // Set even when opening fails, so a bad file is read and logged once and not for every letter.
  bool tried = false;
  std::unordered_map<char32_t, float> advances;
};

struct Typeface {
  Typeface() { FT_Init_FreeType(&library); }
  // This also frees the faces opened from the library, so they need no release of their own.
  ~Typeface() { FT_Done_FreeType(library); }

  FT_Library library = nullptr;
  std::array<Face, 2> faces;
};

Face& FaceOf(FontWeight weight) {
  static Typeface typeface;
  // The weight's value is the index, so another weight needs a larger array.
  Face& face = typeface.faces[static_cast<size_t>(weight)];
  if (!std::exchange(face.tried, true)) {
    const std::string file = ContentFile(weight == FontWeight::Bold ? "fonts/baloo-2-800.woff2"
                                                                    : "fonts/baloo-2-600.woff2");
    if (FT_New_Face(typeface.library, file.c_str(), 0, &face.handle) != 0)
      LogError("{}: the font cannot be read", file);
  }
  return face;
}

// Color is premultiplied by alpha: a coverage of 128 gives 128 in all four channels.
Pixel White(uint8_t coverage) { return {coverage, coverage, coverage, coverage}; }

bool IsOnEdge(const Bitmap& glyph, int x, int y) {
  return glyph.At(x, y).a > 0 && std::min({glyph.At(x - 1, y).a, glyph.At(x + 1, y).a,
                                           glyph.At(x, y - 1).a, glyph.At(x, y + 1).a}) < 255;
}

// Stamps a disc on every edge pixel. Its coverage tells how far into the pixel the edge lies.
Bitmap Thickened(const Bitmap& glyph, float spread, int reach) {
  // Edges are looked for in `glyph` while discs go into the copy; otherwise stamped pixels would
  // become edges and spread further.
  Bitmap thick = glyph;
  for (int y = reach; y < glyph.height - reach; ++y) {
    for (int x = reach; x < glyph.width - reach; ++x) {
      if (!IsOnEdge(glyph, x, y)) continue;
      // With spread 2, a full edge pixel gives radius 3: a pixel 2 away gets 255, and one at (2,
      // 2), 2.83 away, gets 43.
      const float radius = spread + glyph.At(x, y).a / 255.f;
      for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
          Pixel& pixel = thick.At(x + dx, y + dy);
          if (pixel.a == 255) continue;
          const float inside = radius - std::sqrt(static_cast<float>(dx * dx + dy * dy));
          // The maximum lets overlapping discs join without darkening what is already covered
          // more.
          pixel = White(std::max(pixel.a, static_cast<uint8_t>(Clamp01(inside) * 255)));
        }
      }
    }
  }
  return thick;
}

}  // namespace

bool Font::Has(char32_t character) {
  // Index 0 is the font's missing glyph. The bold face answers for both weights.
  return FT_Get_Char_Index(FaceOf(FontWeight::Bold).handle, character) != 0;
}

float Font::Advance(char32_t character, FontWeight weight) {
  Face& face = FaceOf(weight);
  // Half the font's size is the fallback, and it stays cached when the character cannot be loaded.
  const auto [place, isNew] = face.advances.try_emplace(character, 0.5f);
  if (isNew && face.handle && FT_Load_Char(face.handle, character, FT_LOAD_NO_SCALE) == 0)
    place->second = static_cast<float>(face.handle->glyph->advance.x) / face.handle->units_per_EM;
  return place->second;
}

GlyphImage Font::Rasterize(char32_t character, FontWeight weight, float pixelSize, float spread) {
  const FT_Face face = FaceOf(weight).handle;
  // FreeType takes sizes in 64ths of a point, and at 72 dpi a point is a pixel, so 20.5 pixels
  // become 1312.
  if (!face || FT_Set_Char_Size(face, 0, std::lround(pixelSize * 64), 72, 72) != 0 ||
      FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0) {
    return {Bitmap(1, 1)};
  }
  const FT_Bitmap& source = face->glyph->bitmap;
  const int width = static_cast<int>(source.width), height = static_cast<int>(source.rows);
  // A disc's radius is at most `spread` + 1, so this border holds it whole: spread 1.5 gives a
  // border of 3 for a radius of 2.5.
  const int border = static_cast<int>(std::ceil(spread)) + 1;
  Bitmap bitmap(width + 2 * border, height + 2 * border);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      bitmap.At(x + border, y + border) = White(source.buffer[y * source.pitch + x]);
  }
  // The offsets move out with the border: a left of 2 and a top of 15 with border 3 become -1 and
  // 18.
  return {spread > 0 ? Thickened(bitmap, spread, border) : std::move(bitmap),
          face->glyph->bitmap_left - border, face->glyph->bitmap_top + border};
}

}  // namespace quandrel
