#pragma once

#include "engine/assets/sprite.h"
#include "engine/physics/collider.h"

namespace quandrel {

// A rough path round the solid part of a picture that is stretched over `rect`: down its left
// edge and up its right. Empty for a clear picture.
Polygon Silhouette(const Sprite& sprite, const Rect& rect);

}  // namespace quandrel
