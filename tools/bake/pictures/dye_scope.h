#pragma once

#include <functional>

#include "bake/pictures/icon_set.h"
#include "engine/assets/dye_names.h"

namespace quandrel::bake {

// Asked about every dye that a picture leaves open for the game to set. It gives the colour to draw
// with, or nothing for the default.
using Palette = std::function<std::optional<Color>(const Dyes::Dye&)>;

// What the dyes mean at one place in a picture.
struct DyeScope {
  Dyes defaults;
  Dyes fixed;                        // by the `dye` attributes around this place
  const Palette* palette = nullptr;  // null where dyes are not left open
  const Icon* icon = nullptr;
  std::vector<DyeNames*> watchers;  // each is told of every dye that is drawn with

  // Takes in the element's `dye` attribute, and gives the dyes in it.
  Dyes Enter(const XmlElement& element);
  // The attribute's value with plain colours in place of dyes. Throws ContentError.
  std::string Resolve(const XmlAttribute& attribute) const;

 private:
  std::optional<Color> Chosen(const Dyes::Dye& dye) const;
  void NoteUse(std::string_view dye) const;
  Color IconColor(Color drawn) const;
};

}  // namespace quandrel::bake
