/*
 * Reads the installed icon package on first use and finds, by looking at the drawn pixels, which
 * colours of an icon can be dyed. IconSet keeps the markup of all icons but builds an Icon only
 * when Get asks for it, as that means drawing it once. Markups, Search and Get share one recursive
 * lock, because Get calls the other two while holding it.
 */
#include "bake/pictures/icon_set.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "bake/pictures/raster.h"
#include "engine/base/text.h"

namespace quandrel::bake {
namespace {

const std::string kPackage = "@iconify-json/fluent-emoji-flat/";

float Brightness(Color color) { return (color.r + color.g + color.b) / 3; }

// The colour's place on the colour wheel: its direction is the hue, its length the vividness.
Vec2 Chroma(Color color) {
  // Red gives (1, 0) and green about (-0.5, 0.87), a third of a turn apart. A pure grey gives (0,
  // 0), which has no hue.
  return {color.r - (color.g + color.b) / 2, (color.g - color.b) * std::sqrt(3.f) / 2};
}

bool AreTonesOfOneColor(Color a, Color b) {
  constexpr float kGrey = 0.13f, kHueDegrees = 24;
  const bool aIsGrey = Chroma(a).Length() < kGrey, bIsGrey = Chroma(b).Length() < kGrey;
  if (aIsGrey != bIsGrey || std::abs(Brightness(a) - Brightness(b)) > 0.3f) return false;
  // Two greys match on brightness alone, since the angle of so short a vector means little.
  return aIsGrey || std::abs(DeltaAngle(Chroma(a).Angle(), Chroma(b).Angle())) < kHueDegrees;
}

// The icon's colours, the one that covers the most first.
std::vector<Color> ColorsByArea(const std::string& markup) {
  std::map<uint32_t, int> areas;
  for (const Pixel pixel : Rasterize(markup, {{}, {Icon::kSide, Icon::kSide}}, 96, 96).pixels) {
    // Translucent pixels, such as those on the outer edge, are skipped, as they would count as
    // extra colours.
    if (pixel.a == 255) ++areas[pixel.r << 16 | pixel.g << 8 | pixel.b];
  }
  // A multimap keeps colours that cover equal areas. They stay in order of their value, so the
  // result is the same on each run.
  std::multimap<int, uint32_t, std::greater<>> sorted;
  for (const auto& [rgb, area] : areas) sorted.emplace(area, rgb);
  std::vector<Color> colors;
  for (const auto& [area, rgb] : sorted) colors.push_back(Color::Rgb(rgb));
  return colors;
}

}  // namespace

Icon::Icon(const std::string& markup)
    : _sheet("", ParseXml(R"(<svg><g id="icon">)" + markup + "</g></svg>", "icon")) {
  for (const Color color : ColorsByArea(markup)) {
    if (_dyes.size() == 2) break;
    // DyeOf looks at the dyes found so far, so a shade of `main` is passed over and `second` is
    // the largest colour that is no tone of it.
    if (!DyeOf(color)) _dyes.push_back({_dyes.empty() ? "main" : "second", color});
  }
}

std::optional<Icon::DyedColor> Icon::DyeOf(Color color) const {
  for (const Dyes::Dye& dye : _dyes) {
    if (!AreTonesOfOneColor(dye.color, color)) continue;
    const float from = Brightness(dye.color), to = Brightness(color);
    // Brightness 0.8 to 0.6 is a quarter black, and 0.6 to 0.8 is half white, being halfway to 1.
    if (to < from) return DyedColor{dye, {kBlack, 1 - to / from}};
    return DyedColor{dye, {kWhite, InverseLerp(from, 1, to)}};
  }
  return std::nullopt;
}

std::string IconSet::Version() const { return _sources.ReadPackageFile(kPackage + "package.json"); }

const std::map<std::string, std::string, std::less<>>& IconSet::Markups() {
  const std::lock_guard lock(_mutex);
  // Once filled the map no longer changes, so callers may read it after the lock is released.
  if (!_markups.empty()) return _markups;
  const auto set = nlohmann::json::parse(_sources.ReadPackageFile(kPackage + "icons.json"));
  for (const auto& [name, icon] : set.at("icons").items()) _markups[name] = icon.at("body");
  for (const auto& [name, alias] : set.at("aliases").items()) {
    const std::string& markup = _markups[alias.at("parent")];
    // The mirror maps x to 32 - x, which keeps the icon inside its square.
    _markups[name] = alias.value("hFlip", false)
                         ? "<g transform=\"matrix(-1 0 0 1 32 0)\">" + markup + "</g>"
                         : markup;
  }
  return _markups;
}

std::vector<std::string> IconSet::Search(std::string_view keyword) {
  const auto& markups = Markups();
  const std::string wordStart = "-" + std::string(keyword);
  std::vector<std::string> names;
  for (const auto& [name, markup] : markups) {
    // Both "hand-medium-dark" and "hand-light" give "hand". A name like "traffic-light" is still
    // listed unless "traffic-medium-dark" exists too.
    const std::string stem = name.substr(0, std::min(name.rfind("-medium"), name.rfind('-')));
    const bool isSkinTone =
        stem != name && markups.contains(stem + "-medium-dark") &&
        (name.ends_with("-dark") || name.ends_with("-light") || name.ends_with("-medium"));
    if (!isSkinTone && ("-" + name).find(wordStart) != name.npos) names.push_back(name);
  }
  return names;
}

const Icon& IconSet::Get(std::string_view name, SourceLine where) {
  const std::lock_guard lock(_mutex);
  if (const auto found = Markups().find(name); found != _markups.end()) {
    // Map nodes do not move, so the reference holds for as long as the set does.
    return _icons.try_emplace(found->first, found->second).first->second;
  }
  std::vector<std::string> similar = Search(name);
  if (similar.empty()) similar = Search(Split(name, '-').back());
  similar.resize(std::min<size_t>(similar.size(), 6));
  const auto advice = similar.empty() ? "" : fmt::format(" (try {})", fmt::join(similar, ", "));
  throw ContentError(where, fmt::format("there is no icon '{}'{}", name, advice));
}

}  // namespace quandrel::bake
