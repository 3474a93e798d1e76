/*
 * Moves an object by the pointer's movement in world units while a drag is held. OnBeginDrag notes
 * the pointer, Tick applies each difference, and OnEndDrag may start a return and reports the
 * limits reached. Limit markers bound the position; without them, a zoomed picture can be kept
 * over its frame instead.
 */
#include "components/scrollable_object.h"

#include "components/call.h"
#include "components/player_object.h"
#include "engine/input/input.h"

namespace quandrel {
namespace {

// A position that was set to a limit reads back a rounding error away from it.
constexpr float kAtLimit = 1e-4f;

// Unlike std::clamp, this has a defined result when the limits are crossed: with a minimum of 5
// and a maximum of 3 it gives 3.
Vec2 ClampTo(const Rect& rect, Vec2 point) {
  return {std::min(std::max(point.x, rect.min.x), rect.max.x),
          std::min(std::max(point.y, rect.min.y), rect.max.y)};
}

}  // namespace

REGISTER_COMPONENT(ScrollableObject);

void ScrollableObject::OnLoaded() { MakePlayerObject(*this); }

void ScrollableObject::SetInteractable(bool newInteractable) {
  _interactable = newInteractable;
  _returnOriginalPositionTween.Kill();
}

void ScrollableObject::OnBeginDrag(const PointerEvent&) {
  LogDebug("localPos ({}, {})", LocalPosition().x, LocalPosition().y);
  if (!_interactable) return;
  _isDragging = true;
  _returnOriginalPositionTween.Kill();
  Call(onStartDrag);
  // Without this the first step would also pan by the distance from where the last drag left the
  // pointer.
  GrabAtPointer();
}

void ScrollableObject::GrabAtPointer() { _lastMousePosition = Input::PointerWorldPosition(); }

void ScrollableObject::Tick() {
  // After a release that it ignored or missed, a press anywhere would pull it along.
  if (_interactable && !Input::PointerHeld()) _isDragging = false;
  if (!_isDragging) return HeldStill();
  _OnDrag();
}

void ScrollableObject::_OnDrag() {
  if (!_interactable) return;
  _returnOriginalPositionTween.Kill();
  const Vec2 pointer = Input::PointerWorldPosition();
  // The exchange stores the new pointer position and yields the old one, so no movement is counted
  // twice.
  const Vec2 movement = pointer - std::exchange(_lastMousePosition, pointer);
  const Vec2 moved = Position() + Vec2{horizontal ? movement.x : 0, vertical ? movement.y : 0};
  SetPosition(HasLimits() ? ClampTo(Limits(), moved) : moved);
  if (!HasLimits() && _followPinchZoom) KeepFrameCovered();
}

void ScrollableObject::OnEndDrag(const PointerEvent&) {
  if (!_interactable) return;
  _isDragging = false;
  _returnOriginalPositionTween.Kill();
  if (returnToStartPosition)
    _returnOriginalPositionTween = Move(this, _originalPosition, returnDuration);
  Call(onStopDrag);

  if (!HasLimits()) return;
  // The events go by where the object is let go, before a return has carried it back.
  const Vec2 position = Position();
  const Rect limits = Limits();
  if (position.x <= limits.min.x + kAtLimit) _onReachLeft.Raise();
  if (position.x >= limits.max.x - kAtLimit) _onReachRight.Raise();
  if (position.y <= limits.min.y + kAtLimit) _onReachBottom.Raise();
  if (position.y >= limits.max.y - kAtLimit) _onReachTop.Raise();
}

bool ScrollableObject::HasLimits() const {
  // One marker is enough; Limits leaves the other sides infinite.
  return limitPosition && (_leftLimit || _rightLimit || _topLimit || _bottomLimit);
}

Rect ScrollableObject::Limits() const {
  const auto at = [](Ref<Object> marker, float otherwise) {
    return marker ? marker->Position() : Vec2{otherwise, otherwise};
  };
  return {{at(_leftLimit, -INFINITY).x, at(_bottomLimit, -INFINITY).y},
          {at(_rightLimit, INFINITY).x, at(_topLimit, INFINITY).y}};
}

void ScrollableObject::KeepFrameCovered() {
  // An 800 wide picture at scale 1.5 has grown by 400, so it may lie 200 off centre either way. At
  // a scale of 1 or less the growth is 0, which holds it at its anchor.
  const Vec2 growth{std::max(Scale().x - 1, 0.f), std::max(Scale().y - 1, 0.f)};
  SetAnchoredPosition(ClampTo(Rect::Around({}, growth * Size()), AnchoredPosition()));
}

}  // namespace quandrel
