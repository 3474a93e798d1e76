/*
 * Tests and clamps world points against a field stored in canvas units, converting the bounds on
 * each call. Each bound is a distance from the middle, so left and bottom are negated.
 */
#include "components/interact_bounder.h"

#include "components/canvas_scale_calculator.h"

namespace quandrel {

REGISTER_COMPONENT(InteractBounder);

float InteractBounder::TopBound() const { return CanvasScaleCalculator::ToWorld(topBound); }
float InteractBounder::BottomBound() const { return CanvasScaleCalculator::ToWorld(bottomBound); }
float InteractBounder::LeftBound() const { return CanvasScaleCalculator::ToWorld(leftBound); }
float InteractBounder::RightBound() const { return CanvasScaleCalculator::ToWorld(rightBound); }

// The edges are outside, so a point that was clamped onto one fails this test.
bool InteractBounder::IsPointInBoundary(Vec2 point) const {
  return -LeftBound() < point.x && point.x < RightBound() && -BottomBound() < point.y &&
         point.y < TopBound();
}

// With a LeftBound() of 5, an x of -7 becomes -5.
Vec2 InteractBounder::GetClosestPositionInBound(Vec2 point) const {
  return {std::min(std::max(point.x, -LeftBound()), RightBound()),
          std::max(std::min(point.y, TopBound()), -BottomBound())};
}

}  // namespace quandrel
