#pragma once

#include <climits>

#include "engine/render/graphic.h"
#include "engine/text/text_layout.h"

namespace quandrel {

// Text in the object's rectangle: wrapped to its width and shrunk until it fits. Without a width or
// a height there is no limit that way. The text may hold <b>, <color=#f00> and <br>.
class Label : public Graphic {
 public:
  static constexpr int kAllCharacters = INT_MAX;

  const std::string& Text() const { return _text; }
  // A new text shows whole, and ends any typing.
  void SetText(std::string_view text);
  int CharacterCount() const;  // without the tags

  // Sets the text and shows it letter by letter. The letters do not move as more appear.
  Tween TypeText(std::string_view text, float seconds);

  // What the text needs at its full size, when wrapped to `width` (0: not wrapped).
  Vec2 PreferredSize(float width = 0) const;
  const TextLayout& Layout() const;
  bool Overflows() const { return Layout().Overflows(); }

  void Draw(Painter& painter) const override;
  Color PaintTint() const override { return kWhite.WithAlpha(color.a); }

  FIELD(float, fontSize, 48);
  FIELD(FontWeight, weight, FontWeight::Bold);
  FIELD(TextAlign, align, TextAlign::Center);
  FIELD(VerticalAlign, verticalAlign, VerticalAlign::Middle);
  FIELD(float, lineSpacing, 1);
  FIELD(bool, wrap, true);
  FIELD(bool, shrink, true);
  FIELD(float, minFontSize, 24);

  FIELD(float, outline);  // its width
  FIELD(Color, outlineColor, Color::Rgb(0x2b1b3d));
  FIELD(Vec2, shadow);  // its offset
  FIELD(Color, shadowColor, Color::Rgb(0x2b1b3d));

  int visibleCharacters = kAllCharacters;
  // Moves, turns, scales or colours each letter as it is drawn. Layout().Bounds() is round them
  // all.
  std::function<void(GlyphQuad&)> glyphHook;

 private:
  TextStyle Style() const;
  const std::vector<StyledCharacter>& Characters() const;

  FIELD(std::string, _text);
  Tween _typing;

  // Worked out when asked for.
  mutable std::vector<StyledCharacter> _characters;
  mutable bool _parsed = false;
  mutable TextLayout _layout;
  mutable std::optional<TextStyle> _laidOutIn;
  mutable TextLayout _measuring;
  mutable std::optional<TextStyle> _measuredIn;
  mutable std::vector<GlyphQuad> _drawn;
};

}  // namespace quandrel
