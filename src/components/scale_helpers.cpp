/*
 * Finds the scale at which a picture fits a rectangle, whose own scale counts.
 */
#include "components/scale_helpers.h"

namespace quandrel {

REGISTER_COMPONENT(ScaleImageToFit);
REGISTER_COMPONENT(FollowLocalScale);
REGISTER_COMPONENT(SceneObjectFlip);

float ScaleImageToFit::CalculateScaleValue(Sprite icon, Ref<Node> imageBounder) {
  if (!icon || !imageBounder) return 1;
  const Vec2 room = imageBounder->Size() * imageBounder->Scale();
  // A 100 by 100 picture in 300 by 200 gets 2.
  return std::min(room.x / icon.Size().x, room.y / icon.Size().y);
}

}  // namespace quandrel
