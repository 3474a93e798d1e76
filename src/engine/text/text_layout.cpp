/*
 * Breaks styled text into lines, shrinks the font until they fit the box, and places the glyphs.
 * Arrange repeats BreakLines at smaller sizes and then runs PlaceGlyphs on the lines of the last
 * pass. Those steps share `_fontSize` and `_lines`, and lines are index ranges into the text, so
 * all of them must be given the same text and style.
 */
#include "engine/text/text_layout.h"

namespace quandrel {
namespace {

// As fractions of the font's size. The baseline puts capitals in the middle of their line.
constexpr float kLineHeight = 1.12f;
constexpr float kBaselineFromTop = 0.79f;

constexpr float kShrinkStep = 0.96f;
constexpr float kTolerance = 0.01f;

FontWeight WeightOf(const StyledCharacter& letter, const TextStyle& style) {
  return letter.bold ? FontWeight::Bold : style.weight;
}

bool IsBlank(char32_t character) { return character <= U' '; }

float AdvanceOf(const StyledCharacter& letter, const TextStyle& style) {
  // Control characters, line breaks included, are as wide as a space.
  return Font::Advance(std::max(letter.character, U' '), WeightOf(letter, style));
}

// A limit of zero or less means no limit. The tolerance keeps rounding in summed widths from
// counting as overflow.
bool Exceeds(float length, float limit) { return limit > 0 && length > limit + kTolerance; }

}  // namespace

void TextLayout::Arrange(std::span<const StyledCharacter> text, const TextStyle& style) {
  const float smallest = std::max(style.smallestSize, 1.f);
  _fontSize = style.fontSize;
  BreakLines(text, style);
  while (_overflows && _fontSize > smallest) {
    // Rounding down makes every pass smaller, as in 20, 19, 18, so the loop ends at `smallest`
    // even if the text never fits.
    _fontSize = std::max(std::floor(_fontSize * kShrinkStep), smallest);
    BreakLines(text, style);
  }
  PlaceGlyphs(text, style);
}

void TextLayout::BreakLines(std::span<const StyledCharacter> text, const TextStyle& style) {
  _lines.clear();
  _overflows = false;
  for (size_t begin = 0; begin < text.size();) {
    _lines.push_back(NextLine(text, begin, style));
    begin = _lines.back().end;
  }
  const Vec2 size = BlockSize(style);
  // Keeps the flag that NextLine may have set; a word cut in two fits the width and would
  // otherwise go unnoticed.
  _overflows |= Exceeds(size.x, style.box.Width()) || Exceeds(size.y, style.box.Height());
}

// A line takes the spaces and the break that end it, but its width leaves them out.
TextLayout::Line TextLayout::NextLine(std::span<const StyledCharacter> text, size_t begin,
                                      const TextStyle& style) {
  Line line{begin, begin, 0}, atLastGap = line;
  float pen = 0;
  for (size_t i = begin; i < text.size(); ++i) {
    const char32_t character = text[i].character;
    // The break belongs to the line it ends, so "a\n" is one line, while "a\n\nb" is three with an
    // empty one between.
    if (character == U'\n') return {begin, i + 1, line.width};
    pen += AdvanceOf(text[i], style) * _fontSize;
    // The first character is taken however narrow the box is. Each line thus moves past `begin`,
    // which BreakLines needs to finish.
    if (!IsBlank(character) && style.wrap && i > begin && Exceeds(pen, style.box.Width())) {
      // If the d of "ab cd" is too far, this gives "ab " with the width of "ab", and the next line
      // starts at the c.
      if (atLastGap.end > begin) return atLastGap;
      _overflows = true;
      return line;
    }
    line.end = i + 1;
    if (!IsBlank(character)) line.width = pen;
    // A hyphen is a gap too, but unlike a space it counts in the width.
    if (IsBlank(character) || character == U'-') atLastGap = line;
  }
  return line;
}

Vec2 TextLayout::BlockSize(const TextStyle& style) const {
  if (_lines.empty()) return {};
  // The first line counts as one font size and each further one as a line step: three lines at
  // size 20 and spacing 1 are 20 * (1 + 2 * 1.12) = 64.8 high.
  Vec2 size{0, _fontSize * (1 + (LineCount() - 1) * kLineHeight * style.lineSpacing)};
  for (const Line& line : _lines) size.x = std::max(size.x, line.width);
  return size;
}

void TextLayout::PlaceGlyphs(std::span<const StyledCharacter> text, const TextStyle& style) {
  const Vec2 size = BlockSize(style);
  // Alignment values 0, 1 and 2 become 0, 0.5 and 1. The vertical one is taken from 1 because y
  // points up.
  const Vec2 side{static_cast<int>(style.align) / 2.f,
                  1 - static_cast<int>(style.verticalAlign) / 2.f};
  // Lines up the same fraction of block and box: centered in a box from 0 to 100, a block 40 wide
  // starts at 50 - 20 = 30.
  _bounds.min = style.box.At(side) - size * side;
  _bounds.max = _bounds.min + size;

  _glyphs.clear();
  float baseline = _bounds.max.y - kBaselineFromTop * _fontSize;
  for (const Line& line : _lines) {
    float pen = _bounds.min.x + (size.x - line.width) * side.x;
    for (size_t i = line.begin; i < line.end; ++i) {
      const float width = AdvanceOf(text[i], style) * _fontSize;
      if (!IsBlank(text[i].character)) {
        _glyphs.push_back({.index = static_cast<int>(i),
                           .character = text[i].character,
                           .weight = WeightOf(text[i], style),
                           .size = _fontSize,
                           .width = width,
                           .position = {pen + width / 2, baseline},
                           .color = text[i].color});
      }
      // Blanks move the pen as well, though they leave no glyph; `index` therefore has gaps.
      pen += width;
    }
    baseline -= kLineHeight * style.lineSpacing * _fontSize;
  }
}

}  // namespace quandrel
