#pragma once

#include <vector>

#include "engine/base/math.h"

namespace quandrel {

struct FieldSource;

// A smooth function through points (time, value), level beyond the first and the last.
// In content: "0 0, 0.4 1.2, 1 1". With no points it is the identity.
class Curve {
 public:
  Curve() = default;
  explicit Curve(std::vector<Vec2> points) : _points(std::move(points)) {}

  explicit operator bool() const { return !_points.empty(); }
  float Evaluate(float time) const;

 private:
  float SlopeAt(size_t index) const;

  std::vector<Vec2> _points;
};

void ReadValue(const FieldSource& source, Curve& value);

}  // namespace quandrel
