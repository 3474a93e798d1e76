/*
 * Adds speed times frame time to the texture offset and drops whole pictures, so that the number
 * stays small and precise.
 */
#include "shell/widgets/moving_offset_image.h"

namespace quandrel {

REGISTER_COMPONENT(MovingOffsetImage);

void MovingOffsetImage::Tick() {
  const Vec2 offset = _image->textureOffset + Vec2{_xVelo, _yVelo} * Time::Delta();
  _image->textureOffset = {std::fmod(offset.x, 1.f), std::fmod(offset.y, 1.f)};
}

}  // namespace quandrel
