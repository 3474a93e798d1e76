/*
 * Turns marked-up UTF-8 into a flat list of characters, each with the style in force where it
 * stands. ParseRichText eats the text from the front, trying a style tag, then a break, then a
 * plain character, and `next` carries the style along.
 */
#include "engine/text/rich_text.h"

#include <bit>

#include "engine/base/text.h"

namespace quandrel {
namespace {

char32_t TakeCharacter(std::string_view& text) {
  const auto first = static_cast<uint8_t>(text.front());
  // The leading ones give the length in bytes: 0xE2 is 11100010, so three. A single one marks a
  // continuation byte, which cannot start a character.
  const int length = std::countl_one(first);
  text.remove_prefix(1);
  if (length == 0) return first;
  if (length == 1 || length > 4) return U'?';
  char32_t character = first & (0x7f >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit is left in `text` and read next as a start of its own.
    if (text.empty() || (text.front() & 0xc0) != 0x80) return U'?';
    character = character << 6 | (text.front() & 0x3f);
    text.remove_prefix(1);
  }
  return character;
}

// Returns false with `style` untouched for an unknown tag, so the caller reads it as text. Tags do
// not nest: an end tag clears the style whatever came before.
bool ApplyTag(std::string_view tag, StyledCharacter& style) {
  constexpr std::string_view kColor = "color=";
  if (tag == "b" || tag == "/b") {
    style.bold = tag == "b";
  } else if (tag == "/color") {
    style.color.reset();
  } else if (tag.starts_with(kColor) && ParseColor(tag.substr(kColor.size()))) {
    style.color = ParseColor(tag.substr(kColor.size()));
  } else {
    return false;
  }
  return true;
}

}  // namespace

void ParseRichText(std::string_view text, std::vector<StyledCharacter>& characters) {
  constexpr std::string_view kBreak = "<br>";
  characters.clear();
  StyledCharacter next;
  while (!text.empty()) {
    const size_t tagEnd = text.front() == '<' ? text.find('>') : text.npos;
    if (tagEnd != text.npos && ApplyTag(text.substr(1, tagEnd - 1), next)) {
      text.remove_prefix(tagEnd + 1);
      continue;
    }
    if (text.starts_with(kBreak)) {
      text.remove_prefix(kBreak.size());
      next.character = U'\n';
    } else {
      next.character = TakeCharacter(text);
    }
    // Dropping carriage returns makes a CR LF pair one break.
    if (next.character != U'\r') characters.push_back(next);
  }
}

}  // namespace quandrel
