/*
 * Writes colours as hex text and finds the next dye mention in an attribute's value, splitting its
 * name into dye and tone.
 */
#include "bake/pictures/colors.h"

#include <fmt/core.h>

#include "engine/base/text.h"

namespace quandrel::bake {
namespace {

// For example, a red of 200 in its -shade becomes 200 + (70 - 200) * 0.22, about 171.
constexpr std::pair<std::string_view, Tone> kTones[] = {
    {"-shade", {Color::Rgb(0x461650), 0.22f}},
    {"-dark", {kInk, 0.55f}},
    {"-light", {kWhite, 0.25f}},
    {"-pale", {kWhite, 0.6f}},
};

}  // namespace

std::string ToHex(Color color) {
  const auto byte = [](float part) { return std::lround(Clamp01(part) * 255); };
  std::string hex = fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
  return byte(color.a) == 255 ? hex : fmt::format("{}{:02x}", hex, byte(color.a));
}

std::optional<DyeMention> FindDyeMention(std::string_view value, size_t from) {
  constexpr std::string_view kOpening = "var(--";
  const size_t begin = value.find(kOpening, from);
  // If there is no opening, begin is npos and this search fails as well, so one check covers both.
  const size_t close = value.find(')', begin);
  if (close == value.npos) return std::nullopt;
  const size_t inside = begin + kOpening.size();
  const auto parts = Split(value.substr(inside, close - inside), ',');
  if (parts.empty()) return std::nullopt;
  DyeMention mention{begin, close + 1, parts[0], {}, parts.size() > 1 ? parts[1] : ""};
  for (const auto& [suffix, tone] : kTones) {
    // A name without a known suffix stays whole and keeps the default tone, whose amount of 0
    // leaves the dye unchanged.
    if (!parts[0].ends_with(suffix)) continue;
    mention.dye.remove_suffix(suffix.size());
    mention.tone = tone;
  }
  return mention;
}

}  // namespace quandrel::bake
