/*
 * Turns tagged text into styled characters, arranges them into glyphs and paints those in layers.
 * Parsing and layout wait until something asks for them and are then kept: the characters until
 * the text changes, each layout until the text or the style does. Typing only raises the number of
 * visible characters, so it needs no new layout.
 */
#include "engine/render/label.h"

#include "engine/render/painter.h"
#include "engine/scene/world.h"

namespace quandrel {

REGISTER_COMPONENT(Label);

void Label::SetText(std::string_view text) {
  if (text == _text) return;
  World::Current().NoteChange();
  _text = text;
  _parsed = false;
  // The layouts are compared by style alone, which does not include the text, so they must be
  // forgotten here.
  _laidOutIn = _measuredIn = std::nullopt;
  _typing.Kill();
  visibleCharacters = kAllCharacters;
}

const std::vector<StyledCharacter>& Label::Characters() const {
  if (!_parsed) ParseRichText(_text, _characters);
  _parsed = true;
  return _characters;
}

int Label::CharacterCount() const { return static_cast<int>(Characters().size()); }

Tween Label::TypeText(std::string_view text, float seconds) {
  SetText(text);
  // SetText returns early when the text is the same, so typing is stopped here as well. The same
  // text can thus be typed again from the start.
  _typing.Kill();
  visibleCharacters = 0;
  const auto show = [this](float count) { visibleCharacters = static_cast<int>(count + 0.5f); };
  _typing = TweenValue(0, static_cast<float>(CharacterCount()), seconds, show);
  return _typing.SetEase(Ease::Linear).SetTarget(this);
}

TextStyle Label::Style() const {
  return {.box = LocalRect(),
          .fontSize = fontSize,
          .smallestSize = shrink ? minFontSize : fontSize,
          .lineSpacing = lineSpacing,
          .weight = weight,
          .align = align,
          .verticalAlign = verticalAlign,
          .wrap = wrap};
}

const TextLayout& Label::Layout() const {
  // The fields can be changed directly, with no setter to take note, so the whole style is
  // compared on every call.
  if (const TextStyle style = Style(); style != _laidOutIn) {
    _layout.Arrange(Characters(), style);
    _laidOutIn = style;
  }
  return _layout;
}

Vec2 Label::PreferredSize(float width) const {
  TextStyle style = Style();
  style.box = {{0, 0}, {width, 0}};
  // With the smallest size equal to the full one, nothing shrinks.
  style.smallestSize = fontSize;
  if (style != _measuredIn) _measuring.Arrange(Characters(), style);
  _measuredIn = style;
  return _measuring.Bounds().Size();
}

void Label::Draw(Painter& painter) const {
  _drawn.clear();
  // A copy, so that the hook's changes last for this drawing only and do not build up in the
  // layout.
  for (GlyphQuad glyph : Layout().Glyphs()) {
    // Relies on the glyphs being in the order of their index.
    if (glyph.index >= visibleCharacters) break;
    if (glyphHook) glyphHook(glyph);
    _drawn.push_back(glyph);
  }
  if (_drawn.empty()) return;

  // Layer by layer, so that no letter's outline covers its neighbour.
  const float shrunk = Layout().FontSize() / fontSize;
  if (shadow != Vec2{}) {
    for (const GlyphQuad& glyph : _drawn)
      painter.DrawGlyph(glyph, outline * shrunk, shadow * shrunk, shadowColor);
  }
  if (outline > 0) {
    for (const GlyphQuad& glyph : _drawn)
      painter.DrawGlyph(glyph, outline * shrunk, {}, outlineColor);
  }
  // PaintTint already applies the colour's alpha to everything drawn, so it is left out here lest
  // it count twice.
  for (const GlyphQuad& glyph : _drawn)
    painter.DrawGlyph(glyph, 0, {}, glyph.color.value_or(color.WithAlpha(1)));
}

}  // namespace quandrel
