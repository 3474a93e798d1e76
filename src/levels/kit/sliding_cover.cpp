#include "levels/kit/sliding_cover.h"

namespace quandrel {

namespace {

// A position that was set to a limit reads back a rounding error away from it.
constexpr float kSlack = 1e-4f;

float Along(const ScrollableObject& scroll, const Node& node) {
  return scroll.horizontal ? node.Position().x : node.Position().y;
}

}  // namespace

bool SlidToUpperLimit(const ScrollableObject& scroll) {
  const Ref<Object> upper = scroll.horizontal ? scroll.RightLimit() : scroll.TopLimit();
  return upper && Along(scroll, scroll) >= Along(scroll, *upper) - kSlack;
}

bool SlidToLowerLimit(const ScrollableObject& scroll) {
  const Ref<Object> lower = scroll.horizontal ? scroll.LeftLimit() : scroll.BottomLimit();
  return lower && Along(scroll, scroll) <= Along(scroll, *lower) + kSlack;
}

bool SlidToALimit(const ScrollableObject& scroll) {
  return SlidToUpperLimit(scroll) || SlidToLowerLimit(scroll);
}

REGISTER_COMPONENT(SlidingCover);

}  // namespace quandrel
