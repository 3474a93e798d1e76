/*
 * Tells whether a point in the world gets past a mask, by the rectangle that the mask shows.
 */
#include "engine/render/mask.h"

namespace quandrel {

REGISTER_COMPONENT(RectMask);
REGISTER_COMPONENT(Mask);

bool RectMask::LetsThrough(Vec2 worldPoint) const { return ShownWorldRect().Contains(worldPoint); }

void Mask::OnLoaded() {
  if (!Shape()) throw FieldError("a Mask goes with an Image, which gives its shape");
}

bool Mask::LetsThrough(Vec2 worldPoint) const {
  const Ref<Image> shape = Shape();
  // With no Image nothing is held back. Comparing with `inverted` flips the answer, so that a hole
  // stops the points inside it.
  return !shape || shape->PictureRect().Contains(WorldToLocal(worldPoint)) != inverted;
}

}  // namespace quandrel
