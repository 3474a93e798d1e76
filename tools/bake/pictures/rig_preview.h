#pragma once

#include <string>
#include <vector>

#include "engine/assets/bitmap.h"

// Contact sheets of baked rigs. An unknown name throws.
namespace quandrel::bake {

struct RigPreview {
  std::string rig;
  std::string wear;  // skins and dyes: "woman hair-bob top=#c33"
  float zoom = 0.35f;

  // The figure in each skin whose name starts with one of `only`, or in all.
  Bitmap Skins(const std::vector<std::string>& only) const;
  // A film strip for each animation named, or for all.
  Bitmap Animations(std::vector<std::string> names, int frames) const;
};

}  // namespace quandrel::bake
