#pragma once

#include "engine/render/image.h"

namespace quandrel {

// Scrolls the picture on its object endlessly.
class MovingOffsetImage : public Component {
  void Tick() override;

  FIELD(Ref<Image>, _image);
  // Whole pictures a second.
  FIELD(float, _xVelo);
  FIELD(float, _yVelo);
};

}  // namespace quandrel
