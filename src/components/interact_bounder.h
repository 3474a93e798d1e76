#pragma once

#include "engine/scene/component.h"

namespace quandrel {

// The play field, inside which dragged objects stay. The bounds are canvas units from the middle
// of the screen; by default they keep clear of its edges and of the buttons.
class InteractBounder : public Component {
 public:
  // In world units.
  float TopBound() const;
  float BottomBound() const;
  float LeftBound() const;
  float RightBound() const;

  bool IsPointInBoundary(Vec2 point) const;
  Vec2 GetClosestPositionInBound(Vec2 point) const;

  FIELD(float, topBound, 700);
  FIELD(float, bottomBound, 680);
  FIELD(float, leftBound, 510);
  FIELD(float, rightBound, 510);
};

}  // namespace quandrel
