/*
 * Scans for targets and draws the visible part of a cone in two separate loops, which share the
 * cone's fields and the test against obstacles. A routine begun at start gathers the colliders in
 * the circle, raises the near event for each one it keeps, and then the seen event if angle and
 * line of sight allow. Drawing, called from LateTick, casts a fan of rays, searches more finely
 * wherever neighbours differ, and joins the ends into triangles. A radius of 0 or less stops both.
 */
#include "levels/states/level043_field_of_view.h"

#include "engine/physics/physics.h"

namespace quandrel::level043 {
namespace {

constexpr float kScanInterval = 0.2f;
constexpr size_t kMostTargets = 10;

Vec2 DirFromAngle(float degrees) { return Vec2{0, 1}.Rotated(-degrees); }

}  // namespace

void FieldOfView::OnStart() { StartRoutine(FindTargetsWithDelay(kScanInterval)); }

Routine FieldOfView::FindTargetsWithDelay(float delay) {
  while (true) {
    co_await Seconds(delay);
    FindVisibleTargets();
  }
}

void FieldOfView::FindVisibleTargets() {
  if (viewRadius <= 0) return;
  Refs<Collider> targets = Physics::OverlapCircle(Position(), viewRadius, targetMask);
  // With 12 colliders in the circle, the last two get no event from this scan.
  targets.resize(std::min(targets.size(), kMostTargets));
  for (const Ref<Collider>& target : targets) {
    onTargetNear.Raise(target);
    if (Sees(target->Position())) onTargetSeen.Raise(target);
  }
}

bool FieldOfView::Sees(Vec2 point) const {
  const Vec2 way = point - Position();
  const float offCentre =
      way == Vec2{} ? 0 : DeltaAngle(DirFromAngle(fovRotation).Angle(), way.Angle());
  // Only the target's position counts, not its outline: in a cone of 60 degrees, 29 off centre
  // passes and 30 does not. The ray ends at the point, so obstacles beyond it do not hide it.
  return std::abs(offCentre) < viewAngle / 2 &&
         !Physics::RayCast(Position(), way.Normalized(), way.Length(), obstacleMask);
}

void FieldOfView::DrawFieldOfView() {
  viewMesh->vertices.clear();
  viewMesh->indices.clear();
  if (viewRadius <= 0) return;

  const auto addVertex = [this](Vec2 point) {
    viewMesh->vertices.push_back({viewMesh->WorldToLocal(point), {}, kWhite});
  };
  addVertex(Position());
  for (const Vec2 point : CastFan()) addVertex(point);
  // Vertex 0 is the eye, so five vertices give the triangles 0-1-2, 0-2-3 and 0-3-4.
  for (uint16_t last = 2; last < viewMesh->vertices.size(); ++last) {
    viewMesh->indices.insert(viewMesh->indices.end(), {0, static_cast<uint16_t>(last - 1), last});
  }
}

std::vector<Vec2> FieldOfView::CastFan() const {
  const long rayCount = std::lrint(viewAngle * meshResolution);
  std::vector<Vec2> points;
  ViewCastInfo previous;
  for (long i = 0; i < rayCount; ++i) {
    const ViewCastInfo cast = ViewCast(fovRotation - viewAngle / 2 + viewAngle / rayCount * i);
    if (i > 0 && IsEdgeBetween(previous, cast)) {
      const EdgeInfo edge = FindEdge(previous, cast);
      if (edge.pointA) points.push_back(*edge.pointA);
      if (edge.pointB) points.push_back(*edge.pointB);
    }
    points.push_back(cast.point);
    previous = cast;
  }
  return points;
}

ViewCastInfo FieldOfView::ViewCast(float globalAngle) const {
  const Vec2 direction = DirFromAngle(globalAngle);
  if (const auto hit = Physics::RayCast(Position(), direction, viewRadius, obstacleMask))
    return {true, hit->point, hit->distance, globalAngle};
  return {false, Position() + direction * viewRadius, viewRadius, globalAngle};
}

// Each pass halves the gap that holds the edge: rays 2 degrees apart are narrowed to 0.125 after
// four. A side that no pass lands on stays empty.
EdgeInfo FieldOfView::FindEdge(const ViewCastInfo& lower, const ViewCastInfo& upper) const {
  float low = lower.angle, high = upper.angle;
  EdgeInfo edge;
  for (int i = 0; i < edgeResolveIterations; ++i) {
    const ViewCastInfo cast = ViewCast((low + high) / 2);
    if (IsEdgeBetween(lower, cast)) {
      high = cast.angle;
      edge.pointB = cast.point;
    } else {
      low = cast.angle;
      edge.pointA = cast.point;
    }
  }
  return edge;
}

// Two misses both carry viewRadius and so never make an edge; two hits do when one obstacle stands
// well behind the other.
bool FieldOfView::IsEdgeBetween(const ViewCastInfo& a, const ViewCastInfo& b) const {
  return a.hit != b.hit || std::abs(a.dst - b.dst) > edgeDstThreshold;
}

REGISTER_COMPONENT(FieldOfView);

}  // namespace quandrel::level043
