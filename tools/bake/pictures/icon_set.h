#pragma once

#include <memory>
#include <mutex>

#include "bake/pictures/sheet.h"
#include "bake/sources.h"

namespace quandrel::bake {

// An icon as a sheet with one picture, drawn in a square of kSide units.
class Icon {
 public:
  static constexpr float kSide = 32;
  static constexpr float kDefaultSize = 150;

  // One of the icon's colours as a tone of its dye `main` or `second`.
  struct DyedColor {
    Dyes::Dye dye;
    Tone tone;
  };

  explicit Icon(const std::string& markup);

  const Sheet& AsSheet() const { return _sheet; }
  std::optional<DyedColor> DyeOf(Color color) const;

 private:
  Sheet _sheet;
  std::vector<Dyes::Dye> _dyes;
};

// The installed icons. The set is large, so it is only read when one is needed. Thread-safe.
class IconSet {
 public:
  explicit IconSet(const Sources& sources) : _sources(sources) {}

  // Changes when the package does.
  std::string Version() const;
  // The names with a word that starts with `keyword`, less variants that differ in skin tone.
  std::vector<std::string> Search(std::string_view keyword);
  // Throws ContentError at `where` if there is no such icon.
  const Icon& Get(std::string_view name, SourceLine where);

 private:
  const std::map<std::string, std::string, std::less<>>& Markups();

  const Sources& _sources;
  std::recursive_mutex _mutex;
  std::map<std::string, std::string, std::less<>> _markups;
  std::map<std::string, Icon, std::less<>> _icons;
};

}  // namespace quandrel::bake
