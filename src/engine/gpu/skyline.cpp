/*
 * Finds the lowest place for a rectangle by trying steps of the outline as its left edge, then
 * raises the outline over the place it gives out.
 */
#include "engine/gpu/skyline.h"

#include <algorithm>

namespace quandrel {

std::optional<Skyline::Spot> Skyline::Place(int width, int height) {
  std::optional<Spot> best;
  size_t first = 0, end = 0;
  for (size_t i = 0; i < _steps.size() && _steps[i].x + width <= _side; ++i) {
    Spot spot = _steps[i];
    size_t next = i;
    while (next < _steps.size() && _steps[next].x < spot.x + width)
      spot.y = std::max(spot.y, _steps[next++].y);
    if (spot.y + height > _side || (best && best->y <= spot.y)) continue;
    best = spot;
    first = i;
    end = next;
  }
  if (!best) return std::nullopt;

  // Read before the step is raised: 4 wide over steps at 0 and 3 leaves one at 4 with the second's
  // height.
  const Spot rest{best->x + width, _steps[end - 1].y};
  const bool leavesRest = rest.x < (end < _steps.size() ? _steps[end].x : _side);
  _steps[first].y = best->y + height;
  const auto after = _steps.erase(_steps.begin() + first + 1, _steps.begin() + end);
  if (leavesRest) _steps.insert(after, rest);
  return best;
}

}  // namespace quandrel
