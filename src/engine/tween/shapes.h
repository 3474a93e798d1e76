// The ways other than a straight line by which a tween gets from its start to its end.
#pragma once

#include "engine/tween/tween_state.h"
#include "engine/tween/tweener.h"

namespace quandrel::shapes {

using Shape = decltype(Motion::shape);

Shape Hops(float height, int jumps);
// Through the points at an even speed. The last of them is the motion's end.
Shape Path(std::vector<Vec2> points, PathShape kind);
Shape Punch(Vec2 punch, float seconds, int vibrato);
Shape Shake(Vec2 strength, float seconds, ShakeOptions options);

}  // namespace quandrel::shapes
