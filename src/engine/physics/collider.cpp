/*
 * Turns colliders into discs and polygons in their object's canvas units, and settles which pairs
 * may touch. Box, circle and capsule are worked out from ShapeRect at each call, so the revision
 * count is raised just for the stored paths of a polygon.
 */
#include "engine/physics/collider.h"

#include "engine/physics/simulation.h"

namespace quandrel {
namespace {

int CheckedLayer(int layer) {
  // The shift in LayerMask::Of is undefined for a layer outside this range.
  if (layer < 0 || layer >= LayerMask::kLayerCount)
    throw FieldError(fmt::format("there is no physics layer {}: they run from 0 to 31", layer));
  return layer;
}

Polygon Corners(const Rect& rect) {
  return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

float InnerRadius(const Rect& rect) { return std::min(rect.Width(), rect.Height()) / 2; }

}  // namespace

REGISTER_COMPONENT(BoxCollider);
REGISTER_COMPONENT(CircleCollider);
REGISTER_COMPONENT(CapsuleCollider);
REGISTER_COMPONENT(PolygonCollider);

void ReadValue(const FieldSource& source, LayerMask& value) {
  std::vector<int> layers;
  ReadValue(source, layers);
  // A mask starts with every bit set, so it is cleared first; layers 0 and 2 then give 5.
  value.bits = 0;
  for (const int layer : layers) value.bits |= LayerMask::Of({CheckedLayer(layer)}).bits;
}

void Collider::OnLoaded() { CheckedLayer(physicsLayer); }
void Collider::OnActivate() { Physics::Current().GetSimulation().Enlist(*this); }

Rect Collider::ShapeRect() const {
  const Rect rect = LocalRect();
  return Rect::Around(rect.Center() + colliderOffset, colliderSize.value_or(rect.Size()));
}

void Collider::IgnoreCollision(Ref<Collider> other, bool ignore) {
  const auto note = [ignore](Collider& collider, Ref<Collider> peer) {
    // Dropping the peer first keeps repeated calls from adding it twice, and empty references go
    // along with it.
    std::erase_if(collider._ignored, [&](const auto& known) { return !known || known == peer; });
    if (ignore) collider._ignored.push_back(peer);
  };
  // Noted on both sides, because Meets looks through its own list alone.
  note(*other, this);
  note(*this, other);
}

bool Collider::Meets(const Collider& other) const {
  return collidesWith.Contains(other.physicsLayer) && other.collidesWith.Contains(physicsLayer) &&
         std::ranges::find(_ignored, &other, &Ref<Collider>::Pointer) == _ignored.end();
}

Outline BoxCollider::GetOutline() const { return {{}, {Corners(ShapeRect())}}; }

Outline CircleCollider::GetOutline() const {
  return {{{ShapeRect().Center(), InnerRadius(ShapeRect())}}, {}};
}

Outline CapsuleCollider::GetOutline() const {
  const Rect rect = ShapeRect();
  const float radius = InnerRadius(rect);
  const Vec2 corner{radius, radius};
  // A 6 by 2 rect at the origin gives radius 1, discs at (1, 1) and (5, 1), and a box from (1, 0)
  // to (5, 2). In a square the discs coincide and the box has no area.
  const Vec2 cap = rect.Width() > rect.Height() ? Vec2{radius, 0} : Vec2{0, radius};
  return {{{rect.min + corner, radius}, {rect.max - corner, radius}},
          {Corners({rect.min + cap, rect.max - cap})}};
}

void PolygonCollider::OnLoaded() {
  Collider::OnLoaded();
  if (_points.empty()) return;
  if (_points.size() < 3) throw FieldError("a polygon needs at least three points");
  SetPaths({_points});
}

void PolygonCollider::SetPaths(std::vector<Polygon> paths) {
  _paths = std::move(paths);
  MarkReshaped();
}

}  // namespace quandrel
