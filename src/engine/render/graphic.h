#pragma once

#include "engine/scene/component.h"

namespace quandrel {

class Painter;

// A component that is drawn, and that the pointer can hit.
class Graphic : public Component {
 public:
  virtual void Draw(Painter& painter) const = 0;
  // Whether a point, in the object's own canvas units, is on the graphic, transparent or not.
  virtual bool Covers(Vec2 localPoint) const {
    const Rect rect = LocalRect();
    return Rect::Around(rect.Center(), rect.Size() + hitPadding * 2).Contains(localPoint);
  }

  FIELD(Color, color);
  // Left unset, the graphic takes hits when its own object has a pointer handler.
  FIELD(std::optional<bool>, takesHits);
  FIELD(Vec2, hitPadding);
};

}  // namespace quandrel
