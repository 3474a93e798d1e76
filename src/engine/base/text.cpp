/*
 * Cuts text into trimmed views and parses values from it, with an empty optional for text that
 * does not fit. The views point into the caller's text, which must outlive them.
 */
#include "engine/base/text.h"

#include <cctype>
#include <charconv>

namespace quandrel {
namespace {

constexpr std::string_view kSpace = " \t\r\n";

// std::tolower is undefined for most negative values, which a plain char can hold.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

template <class T, class... Options>
std::optional<T> ParseNumber(std::string_view text, Options... options) {
  T value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value, options...);
  // "12px" stops short of the end and is refused, and so is a number out of range.
  if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
  return value;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kSpace);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  // Each pass cuts off the word just stored, then the white space before the next.
  for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
    words.push_back(text.substr(0, text.find_first_of(kSpace)));
  }
  return words;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  while (true) {
    const size_t end = text.find(separator);
    // "a,,b" gives "a", "" and "b"; empty text gives one empty part.
    parts.push_back(Trim(text.substr(0, end)));
    if (end == text.npos) return parts;
    text.remove_prefix(end + 1);
  }
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = Lower(c);
  return lower;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, Lower, Lower);
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(Trim(text)); }

std::optional<float> ParseFloat(std::string_view text) {
  const auto value = ParseNumber<float>(Trim(text));
  // std::from_chars also accepts "inf" and "nan".
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<bool> ParseBool(std::string_view text) {
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

std::optional<Vec2> ParseVec2(std::string_view text) {
  const auto words = Words(text);
  if (words.empty() || words.size() > 2) return std::nullopt;
  // With a single word, front and back are the same.
  const auto x = ParseFloat(words.front()), y = ParseFloat(words.back());
  if (!x || !y) return std::nullopt;
  return Vec2{*x, *y};
}

std::optional<Color> ParseColor(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  std::string digits;
  // The size counts the '#', so up to four digits are doubled: "#2bc" becomes "22bbcc", then
  // "22bbccff" with full alpha.
  for (const char digit : text.substr(1)) digits.append(text.size() <= 5 ? 2 : 1, digit);
  if (digits.size() == 6) digits += "ff";
  const auto rgba = ParseNumber<uint32_t>(digits, 16);
  if (digits.size() != 8 || !rgba) return std::nullopt;
  // The low byte is alpha, and the three above it are the colour.
  return Color::Rgb(*rgba >> 8).WithAlpha((*rgba & 255) / 255.f);
}

}  // namespace quandrel
