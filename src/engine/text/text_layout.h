#pragma once

#include <span>

#include "engine/text/font.h"
#include "engine/text/rich_text.h"

namespace quandrel {

NAMED_ENUM(TextAlign, Left, Center, Right);
NAMED_ENUM(VerticalAlign, Top, Middle, Bottom);

// A letter in its place, in the label's canvas units.
struct GlyphQuad {
  int index = 0;  // among the text's characters, spaces included
  char32_t character = 0;
  FontWeight weight = FontWeight::Bold;
  float size = 0;
  float width = 0;
  Vec2 position;       // the middle of its baseline, round which it turns and scales
  float rotation = 0;  // degrees anticlockwise
  float scale = 1;
  float alpha = 1;
  std::optional<Color> color;  // if not the label's
};

struct TextStyle {
  Rect box;  // a side of no length sets no limit
  float fontSize = 0;
  float smallestSize = 0;
  float lineSpacing = 1;
  FontWeight weight = FontWeight::Bold;
  TextAlign align = TextAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = true;

  bool operator==(const TextStyle&) const = default;
};

// Text broken into lines at the largest size that fits its box.
class TextLayout {
 public:
  void Arrange(std::span<const StyledCharacter> text, const TextStyle& style);

  const std::vector<GlyphQuad>& Glyphs() const { return _glyphs; }
  const Rect& Bounds() const { return _bounds; }
  float FontSize() const { return _fontSize; }
  int LineCount() const { return static_cast<int>(_lines.size()); }
  // Even at the smallest size it leaves the box, or a word had to be cut in two.
  bool Overflows() const { return _overflows; }

 private:
  struct Line {
    size_t begin;
    size_t end;
    float width;
  };

  void BreakLines(std::span<const StyledCharacter> text, const TextStyle& style);
  Line NextLine(std::span<const StyledCharacter> text, size_t begin, const TextStyle& style);
  Vec2 BlockSize(const TextStyle& style) const;
  void PlaceGlyphs(std::span<const StyledCharacter> text, const TextStyle& style);

  std::vector<Line> _lines;
  std::vector<GlyphQuad> _glyphs;
  Rect _bounds;
  float _fontSize = 0;
  bool _overflows = false;
};

}  // namespace quandrel
