/*
 * Builds the functions that turn a start, an end and an eased progress into a place off the
 * straight line. Paths become lists of short legs that Along measures out by distance. Punches and
 * shakes become lists of offsets that Wobble plays around the start value, ignoring the end.
 */
#include "engine/tween/shapes.h"

#include "engine/base/random.h"

namespace quandrel::shapes {
namespace {

constexpr int kStepsPerSmoothLeg = 12;

TweenedValue Plus(TweenedValue value, Vec2 offset) {
  return value + TweenedValue{offset.x, offset.y};
}

// A Catmull-Rom spline through the corners, as short straight legs.
std::vector<Vec2> Smoothed(const std::vector<Vec2>& corners) {
  // The first and the last corner stand in for the neighbours that they lack.
  const auto corner = [&](int i) {
    return corners[std::clamp(i, 0, static_cast<int>(corners.size()) - 1)];
  };
  std::vector<Vec2> line{corners.front()};
  for (int i = 0; i + 1 < std::ssize(corners); ++i) {
    const Vec2 a = corner(i - 1), b = corner(i), c = corner(i + 1), d = corner(i + 2);
    // Begins at 1, since the leg's start is already in the line. At the last step t is 1 and the
    // sum comes to c, so the line meets each corner.
    for (int step = 1; step <= kStepsPerSmoothLeg; ++step) {
      const float t = static_cast<float>(step) / kStepsPerSmoothLeg;
      line.push_back(b + ((c - a) + (a * 2 - b * 5 + c * 4 - d + ((b - c) * 3 + d - a) * t) * t) *
                             (t / 2));
    }
  }
  return line;
}

// With legs of 3 and 1, a fraction of 0.5 leaves 2 to walk, which ends two thirds along the first.
// A leg of no length is stepped over, never divided by, and a fraction of 1 gives the last point
// without rounding.
Vec2 Along(const std::vector<Vec2>& line, float fraction) {
  float left = 0;
  for (size_t i = 1; i < line.size(); ++i) left += Distance(line[i - 1], line[i]) * fraction;
  for (size_t i = 1; i < line.size() && fraction < 1; ++i) {
    const float leg = Distance(line[i - 1], line[i]);
    if (left < leg) return Lerp(line[i - 1], line[i], left / leg);
    left -= leg;
  }
  return line.back();
}

// Visits the offsets in equal times. The first and the last are zero.
Shape Wobble(std::vector<Vec2> offsets) {
  offsets.insert(offsets.begin(), Vec2{});
  offsets.emplace_back();
  return [offsets = std::move(offsets)](TweenedValue from, TweenedValue, float t) {
    const float place = Clamp01(t) * static_cast<float>(offsets.size() - 1);
    // At a t of 1 the place is the last offset, so the cap keeps it at the end of the last leg
    // instead of reading past the list.
    const size_t leg = std::min(static_cast<size_t>(place), offsets.size() - 2);
    const float within = Evaluate(Ease::InOutSine, place - static_cast<float>(leg));
    return Plus(from, Lerp(offsets[leg], offsets[leg + 1], within));
  };
}

int SwingCount(float seconds, int vibrato) {
  // Wobble adds a leg to return to zero, hence one swing fewer: half a second at 10 gives 4 swings
  // and 5 legs.
  return std::clamp(static_cast<int>(seconds * static_cast<float>(vibrato)) - 1, 1, 10'000);
}

float Fading(int swing, int count) {
  return 1 - static_cast<float>(swing) / static_cast<float>(count);
}

}  // namespace

Shape Hops(float height, int jumps) {
  return [height, jumps = std::max(jumps, 1)](TweenedValue from, TweenedValue to, float t) {
    const float hop = std::fmod(Clamp01(t) * static_cast<float>(jumps), 1.f);
    // A parabola that is 0 at both ends of a hop and reaches the full height in its middle. With 2
    // jumps that is at a t of 0.25 and 0.75.
    return Plus(Lerp(from, to, t), {0, 4 * height * hop * (1 - hop)});
  };
}

Shape Path(std::vector<Vec2> points, PathShape kind) {
  return [points = std::move(points), kind, line = std::vector<Vec2>()](
             TweenedValue from, TweenedValue to, float t) mutable {
    // Waits for the first call, because the start value is not known when the shape is made.
    if (line.empty()) {
      // A relative path is shifted as its end was.
      const Vec2 shift = Vec2{to.x, to.y} - points.back();
      line.push_back({from.x, from.y});
      for (const Vec2 point : points) line.push_back(point + shift);
      if (kind == PathShape::Smooth) line = Smoothed(line);
    }
    return Plus({}, Along(line, Clamp01(t)));
  };
}

// Swings to either side by less each time: a punch of 8 in 4 swings gives 8, -6, 4, -2.
Shape Punch(Vec2 punch, float seconds, int vibrato) {
  std::vector<Vec2> offsets;
  for (int i = 0, count = SwingCount(seconds, vibrato); i < count; ++i) {
    offsets.push_back(punch * (i % 2 == 0 ? 1.f : -1.f) * Fading(i, count));
  }
  return Wobble(std::move(offsets));
}

Shape Shake(Vec2 strength, float seconds, ShakeOptions options) {
  std::vector<Vec2> offsets;
  float angle = Random::Float(0, 360);
  for (int i = 0, count = SwingCount(seconds, options.vibrato); i < count; ++i) {
    // Half a turn, give or take, throws each swing to roughly the other side. The angles are drawn
    // as the shape is made, so loops repeat the same shake.
    angle += 180 + Random::Float(-options.randomness, options.randomness);
    offsets.push_back(Vec2{1, 0}.Rotated(angle) * strength *
                      (options.fadeOut ? Fading(i, count) : 1));
  }
  return Wobble(std::move(offsets));
}

}  // namespace quandrel::shapes
