#pragma once

#include "engine/scene/component.h"

namespace quandrel {

class Painter;

// A component that is drawn, and that the pointer can hit. See docs/drawing.md.
class Graphic : public Component {
 public:
  virtual void Draw(Painter& painter) const = 0;
  Drawing DrawingRole() const final { return Drawing::Graphic; }
  // What everything that Draw paints is multiplied by.
  virtual Color PaintTint() const { return color; }
  // Whether a point, in the object's own canvas units, is on the graphic, transparent or not.
  virtual bool Covers(Vec2 localPoint) const {
    const Rect rect = LocalRect();
    return Rect::Around(rect.Center(), rect.Size() + hitPadding * 2).Contains(localPoint);
  }

  FIELD(Color, color);
  // Left unset, the graphic takes hits when its own object has a pointer handler.
  FIELD(std::optional<bool>, takesHits);
  FIELD(Vec2, hitPadding);

  // These three run from 0 to 1: no colour left, burnt away, a silhouette in flashColor.
  FIELD(float, greyscale);
  FIELD(float, dissolve);
  FIELD(float, flash);
  FIELD(Color, flashColor);
  // Adds its light to what is behind it.
  FIELD(bool, additive);
};

}  // namespace quandrel
