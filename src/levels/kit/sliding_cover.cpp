#include "levels/kit/sliding_cover.h"

namespace quandrel {

bool SlidToALimit(const ScrollableObject& scroll) {
  // A position that was set to a limit reads back a rounding error away from it.
  constexpr float kSlack = 1e-4f;
  const auto along = [&](const Node& node) {
    return scroll.horizontal ? node.Position().x : node.Position().y;
  };
  const Ref<Object> lower = scroll.horizontal ? scroll.LeftLimit() : scroll.BottomLimit();
  const Ref<Object> upper = scroll.horizontal ? scroll.RightLimit() : scroll.TopLimit();
  return (upper && along(scroll) >= along(*upper) - kSlack) ||
         (lower && along(scroll) <= along(*lower) + kSlack);
}

REGISTER_COMPONENT(SlidingCover);

}  // namespace quandrel
