#pragma once

#include "engine/render/graphic.h"

namespace quandrel {

// An invisible rectangle that takes hits.
class Touchpad : public Graphic {
 public:
  Touchpad() { takesHits = true; }

  void Draw(Painter&) const override {}
};

}  // namespace quandrel
