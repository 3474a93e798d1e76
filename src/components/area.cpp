/*
 * Answers whether points lie in an area and whether areas overlap, for circles and upright boxes
 * in world units. An area with children also tests their shapes, skipping any that are gone. A
 * circle passes the circle-against-box case to the rectangle, so that the calculation exists once.
 */
#include "components/area.h"

#include "components/canvas_scale_calculator.h"

namespace quandrel {

REGISTER_COMPONENT(CanvasScaleCalculator);
REGISTER_COMPONENT(CircleArea);
REGISTER_COMPONENT(RectangleArea);

// Set once from the loaded field; TryRemoveChildArea does not change it.
void Area::OnLoaded() { _containsChildrenArea = !_childrenAreas.empty(); }

void Area::OnCreate() {
  RelayActionFinish(*this, InteractAction, OnInteractActionFinish);
  // The area listens to its own event, so it hides whenever the event is raised, whether or not an
  // action raised it.
  OnInteractActionFinish.Add(this, [this] { Hide(); });
}

void Area::OnDestroyed() {
  if (InteractAction) InteractAction->Reset();
}

bool Area::ContainsPoint(Vec2 point) const {
  return _containsChildrenArea ? ContainsPointInSelfOrChildren(point) : ContainsPointInSelf(point);
}

bool Area::ContainsPointInSelfOrChildren(Vec2 point) const {
  const auto contains = [point](Ref<Area> child) {
    // Only the child's own shape is tested, not the children it may have.
    return child && child->ContainsPointInSelf(point);
  };
  return std::ranges::any_of(_childrenAreas, contains) || ContainsPointInSelf(point);
}

bool Area::PartsIntersect(Ref<Area> other) const {
  // Once an area has children, its own shape no longer counts here, unlike in ContainsPoint.
  if (!_containsChildrenArea) return IntersectionWith(other);
  return std::ranges::any_of(
      _childrenAreas, [other](Ref<Area> child) { return child && child->IntersectionWith(other); });
}

Routine Area::WaitForContainsPoint(Ref<Node> pointTransform) const {
  // Both this reference and the parameter live in the coroutine's frame, so the lambda may capture
  // them by reference across frames.
  const Ref<const Area> self = this;
  co_await Until([&] { return self->ContainsPoint(pointTransform->Position()); });
}

void Area::TryRemoveChildArea(Ref<Area> area) { std::erase(_childrenAreas, area); }

float CircleArea::Radius() const {
  if (_radius) return CanvasScaleCalculator::ToWorld(*_radius);
  // The length of the x axis is the object's world scale: a width of 200 at 0.01 gives a radius of
  // 1.
  return LocalToWorld().xAxis.Length() * Size().x / 2;
}

Vec2 CircleArea::Center() const {
  // A given radius is measured from the object's position. Otherwise the centre is that of the
  // rectangle, which differs when the pivot is off centre.
  return _radius ? Position() : LocalToWorld() * LocalRect().Center();
}

bool CircleArea::ContainsPointInSelf(Vec2 point) const {
  // A point exactly on the edge is outside.
  return Distance(point, Center()) < Radius();
}

bool CircleArea::IntersectionWith(Ref<Area> other) const {
  if (const auto* circle = dynamic_cast<const CircleArea*>(other.Pointer()))
    return Distance(Center(), circle->Center()) < Radius() + circle->Radius();
  const auto* rectangle = dynamic_cast<const RectangleArea*>(other.Pointer());
  return rectangle && rectangle->IntersectionWith(const_cast<CircleArea*>(this));
}

Rect RectangleArea::Box() const {
  constexpr auto toWorld = CanvasScaleCalculator::ToWorld;
  Rect box = WorldBounds();
  // Each bound replaces one side alone. At x = 4 with a left bound worth 1.5 world units, min.x
  // becomes 2.5 and the other sides keep the object's bounds.
  if (_leftBound) box.min.x = Position().x - toWorld(*_leftBound);
  if (_rightBound) box.max.x = Position().x + toWorld(*_rightBound);
  if (_bottomBound) box.min.y = Position().y - toWorld(*_bottomBound);
  if (_topBound) box.max.y = Position().y + toWorld(*_topBound);
  return box;
}

void RectangleArea::SetBound(float top, float bottom, float left, float right) {
  _topBound = top;
  _bottomBound = bottom;
  _leftBound = left;
  _rightBound = right;
}

bool RectangleArea::ContainsPointInSelf(Vec2 point) const {
  const Rect box = Box();
  return box.min.x < point.x && point.x < box.max.x && box.min.y < point.y && point.y < box.max.y;
}

bool RectangleArea::IntersectionWith(Ref<Area> other) const {
  if (!other) return false;
  // A compound area is judged by its children, and its own shape is left out.
  if (other->ContainsChildrenArea()) {
    return std::ranges::any_of(other->ChildrenAreas(),
                               [this](Ref<Area> child) { return IntersectionWith(child); });
  }
  const Rect box = Box();
  if (const auto* circle = dynamic_cast<const CircleArea*>(other.Pointer())) {
    const Vec2 center = circle->Center();
    // Clamping the centre to the box gives the box's nearest point. For x 0 to 4, y 0 to 2 and a
    // centre at (6, 1) it is (4, 1), at distance 2, so a radius of 2 only touches and does not
    // count. A centre inside is its own nearest point, at distance 0.
    const Vec2 nearest{std::max(box.min.x, std::min(center.x, box.max.x)),
                       std::max(box.min.y, std::min(center.y, box.max.y))};
    return Distance(nearest, center) < circle->Radius();
  }
  const auto* rectangle = dynamic_cast<const RectangleArea*>(other.Pointer());
  if (!rectangle) return false;
  const Rect shared = box.Intersection(rectangle->Box());
  // Boxes that merely share an edge do intersect, since a width or height of 0 passes; a gap makes
  // one of them negative.
  return shared.Width() >= 0 && shared.Height() >= 0;
}

}  // namespace quandrel
