#pragma once

#include <span>
#include <vector>

#include "engine/gpu/draw_list.h"

namespace quandrel {

// Textures whose pixels have changed since the last frame was drawn.
struct Rewritten {
  std::vector<uint32_t> textures;
  bool all = false;
};

// A vertex that has moved less than this, in pixels, since it was drawn is drawn where it was.
inline constexpr float kLeastShownMove = 1.0f;

// The rectangles of pixels, from the bottom left, that drawing `next` where `shown` was drawn
// would change: none if it would look the same, the whole frame if their sizes differ. Vertices of
// `next` that have hardly moved take back their shown positions, so that slow motion draws
// nothing until it amounts to a visible step.
std::vector<Rect> FindDamage(DrawList& next, const DrawList& shown, const Rewritten& rewritten);

}  // namespace quandrel
