/*
 * Builds Box2D fixtures from a collider's outline, and finds the fixtures that a shape overlaps.
 * Discs become circles; polygons, which Box2D takes only convex and with a limited number of
 * corners, are moved into the body's space and cut into parts by clipping ears. Each fixture
 * points back to its collider for ColliderOf, so the collider must outlive it.
 */
#include "engine/physics/fixtures.h"

#include <array>

namespace quandrel {
namespace {

// Box2D welds points that are closer than this, and aborts on a polygon with no area.
constexpr float kThinnest = b2_linearSlop;

// Twice the signed area of the triangle abc, positive at a convex corner of an anticlockwise path.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return Cross(b - a, c - b); }

std::array<Vec2, 3> CornerAt(const Polygon& path, size_t i) {
  // Adding the size first keeps the unsigned index from wrapping below 0: corner 0 of four points
  // is made of points 3, 0 and 1.
  return {path[(i + path.size() - 1) % path.size()], path[i], path[(i + 1) % path.size()]};
}

// Whether the corner stands out far enough from the line between its neighbours.
bool IsSharp(const Polygon& path, size_t i) {
  const auto [a, b, c] = CornerAt(path, i);
  const float longest = std::max({Distance(a, b), Distance(b, c), Distance(c, a)});
  // Twice the area over the longest side is the triangle's height. Multiplying instead of dividing
  // also works for three equal points, which count as flat.
  return std::abs(Turn(a, b, c)) > kThinnest * longest;
}

void DropFlatCorners(Polygon& path) {
  for (size_t i = 0; i < path.size();) {
    if (IsSharp(path, i)) {
      ++i;
    } else {
      path.erase(path.begin() + i);
      // The neighbours now have different corners, so all are looked at again. A path without area
      // shrinks to nothing, since two points never make a sharp corner.
      i = 0;
    }
  }
}

void MakeAnticlockwise(Polygon& path) {
  float area = 0;
  for (size_t i = 0; i < path.size(); ++i) area += Cross(path[i], path[(i + 1) % path.size()]);
  if (area < 0) std::ranges::reverse(path);
}

// A corner that can be cut off as a triangle.
bool IsEar(const Polygon& path, size_t i) {
  const auto [a, b, c] = CornerAt(path, i);
  return Turn(a, b, c) > 0 && std::ranges::none_of(path, [&](Vec2 p) {
           // Compared by value, so that another point in the same spot as a corner does not block
           // the ear. Points on the triangle's edge do block it.
           const bool isCorner = p == a || p == b || p == c;
           return !isCorner && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
         });
}

// Cuts triangles off until what is left is convex and small enough for Box2D.
std::vector<Polygon> ConvexParts(Polygon path) {
  std::vector<Polygon> parts;
  MakeAnticlockwise(path);
  for (DropFlatCorners(path); path.size() >= 3; DropFlatCorners(path)) {
    std::vector<size_t> ears;
    for (size_t i = 0; i < path.size(); ++i) {
      if (IsEar(path, i)) ears.push_back(i);
    }
    // A path that crosses itself can run out of ears; the parts cut so far are kept.
    if (ears.empty()) break;
    // When every corner is an ear, the rest is convex. A square goes in whole, while a convex path
    // two corners over the limit loses two triangles first.
    if (ears.size() == path.size() && path.size() <= b2_maxPolygonVertices) {
      parts.push_back(path);
      break;
    }
    const auto triangle = CornerAt(path, ears.front());
    parts.emplace_back(triangle.begin(), triangle.end());
    path.erase(path.begin() + ears.front());
  }
  return parts;
}

}  // namespace

std::vector<b2Fixture*> AddFixtures(b2Body& body, Collider& collider, const Affine& placement) {
  std::vector<b2Fixture*> fixtures;
  const auto add = [&](const b2Shape& shape) {
    b2FixtureDef definition;
    definition.shape = &shape;
    definition.isSensor = collider.isTrigger;
    // Triggers add no mass. The others share one density, since BodyLink::Weigh needs just the way
    // mass is spread and sets the amount itself.
    definition.density = collider.isTrigger ? 0 : 1;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    fixtures.push_back(body.CreateFixture(&definition));
  };

  Outline outline = collider.GetOutline();
  for (const Outline::Disc& disc : outline.discs) {
    b2CircleShape circle;
    circle.m_p = ToBox2D(placement * disc.center);
    // A disc stays round under uneven scaling: radius 1 with axes of length 2 and 3 becomes 2.
    circle.m_radius = disc.radius * std::min(placement.xAxis.Length(), placement.yAxis.Length());
    if (circle.m_radius > kThinnest) add(circle);
  }
  for (Polygon& path : outline.polygons) {
    // Moved before cutting, so that MakeAnticlockwise also puts right a mirrored path and
    // kThinnest is measured in the body's space.
    for (Vec2& point : path) point = placement * point;
    for (const Polygon& part : ConvexParts(path)) {
      std::array<b2Vec2, b2_maxPolygonVertices> corners;
      std::ranges::transform(part, corners.begin(), ToBox2D);
      b2PolygonShape polygon;
      polygon.Set(corners.data(), static_cast<int>(part.size()));
      add(polygon);
    }
  }
  return fixtures;
}

void ForEachOverlap(const b2World& world, const b2Shape& shape, const b2Transform& pose,
                    const std::function<void(b2Fixture*)>& visit) {
  struct Query : b2QueryCallback {
    Query(const b2Shape& shape, const b2Transform& pose, decltype(visit) visit)
        : shape(shape), pose(pose), visit(visit) {}

    bool ReportFixture(b2Fixture* near) override {
      // QueryAABB goes by bounding boxes, so each candidate is tested exactly. Returning true
      // carries the search on.
      if (b2TestOverlap(&shape, 0, near->GetShape(), 0, pose, near->GetBody()->GetTransform()))
        visit(near);
      return true;
    }

    const b2Shape& shape;
    const b2Transform& pose;
    const std::function<void(b2Fixture*)>& visit;
  } query(shape, pose, visit);

  b2AABB bounds;
  shape.ComputeAABB(&bounds, pose, 0);
  world.QueryAABB(&query, bounds);
}

}  // namespace quandrel
