/*
 * Evaluates a smooth curve as one cubic piece between each two neighbouring points, and reads its
 * points from content. Evaluate handles times outside the points itself, so SlopeAt is asked only
 * when there are at least two.
 */
#include "engine/tween/curve.h"

#include "engine/content/field.h"

namespace quandrel {

// Level at a peak or a trough, so that the curve never goes beyond the points that were written.
float Curve::SlopeAt(size_t index) const {
  const Vec2 before = _points[index == 0 ? 0 : index - 1];
  const Vec2 after = _points[std::min(index + 1, _points.size() - 1)];
  if ((_points[index].y - before.y) * (after.y - _points[index].y) < 0) return 0;
  return (after.y - before.y) / (after.x - before.x);
}

float Curve::Evaluate(float time) const {
  if (_points.empty()) return time;
  const size_t next = std::ranges::upper_bound(_points, time, {}, &Vec2::x) - _points.begin();
  if (next == 0) return _points.front().y;
  if (next == _points.size()) return _points.back().y;

  const Vec2 a = _points[next - 1], b = _points[next];
  const float width = b.x - a.x, t = (time - a.x) / width;
  // Adds the slopes at both ends to the plain smooth step. For "0 0, 0.4 1.2, 1 1" at 0.2 the step
  // gives 0.6 and this 0.15.
  const float bend = t * (1 - t) * ((1 - t) * SlopeAt(next - 1) - t * SlopeAt(next)) * width;
  return Lerp(a.y, b.y, t * t * (3 - 2 * t)) + bend;
}

void ReadValue(const FieldSource& source, Curve& value) {
  std::vector<Vec2> points;
  ReadValue(source, points);
  // Equal times are refused too, as they would make a piece of no width to divide by.
  if (std::ranges::adjacent_find(points, std::greater_equal{}, &Vec2::x) != points.end()) {
    throw FieldError("the times of a curve must increase");
  }
  value = Curve(std::move(points));
}

}  // namespace quandrel
