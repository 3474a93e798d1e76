/*
 * Turns pointer events into flags to poll and callbacks. A press begins a touch and a hold, and a
 * release raises a tap and opens a time window in which the next press is a double tap. A drag
 * event wipes the gesture, so the release that ends it is not a tap, and is passed on to the
 * parent handlers.
 */
#include "components/touchable_object.h"

#include "components/call.h"
#include "components/player_object.h"
#include "engine/input/input.h"

namespace quandrel {
namespace {

void CallOrRaise(const Action& callback, Event<>& fallback) {
  Call(callback);
  if (!callback) fallback.Raise();
}

}  // namespace

REGISTER_COMPONENT(TouchableObject);

void TouchableObject::OnLoaded() { MakePlayerObject(*this); }

bool TouchableObject::IsElementTap(const Refs<TouchableObject>& list) {
  return std::ranges::any_of(list, [](const auto& touchable) { return touchable->isTap(); });
}

void TouchableObject::ResetState() {
  _isTouch = _isHold = dragging = false;
  _tap.Clear();
  _doubleTap.Clear();
  _secondTapDeadline = 0;
}

Routine TouchableObject::WaitFor(bool (TouchableObject::*flag)() const) {
  // `self` and `flag` live in the coroutine's frame, so the lambda can refer to them for as long
  // as the wait lasts.
  const Ref<TouchableObject> self = this;
  co_await Until([&] { return (*self.*flag)(); });
}

void TouchableObject::OnPointerDown(const PointerEvent&) {
  if (!interactable) return;
  if (IsWaitingForSecondTap()) {
    _secondTapDeadline = 0;
    _doubleTap.Raise();
    CallOrRaise(onSecondTap, _onDoubleTap);
  }
  _isTouch = _isHold = true;
  _tap.Clear();
  lastPointerPosition = Input::PointerWorldPosition();
}

void TouchableObject::OnPointerUp(const PointerEvent&) {
  if (!interactable) return;
  _isHold = false;
  // A drag has cleared _isTouch through ResetState, so its release stops here.
  if (!_isTouch) return;
  _tap.Raise();
  if (IsWaitingForSecondTap()) return;
  // With the default of 0.5, a release at 10.0 makes a press before 10.5 a double tap.
  _secondTapDeadline = Time::Now() + doubleTapMaxDuration;
  CallOrRaise(onTap, _onTap);
}

void TouchableObject::OnBeginDrag(const PointerEvent&) {
  dragging = true;
  if (parentDragHandler) parentDragHandler->OnBeginDrag();
  if (parentScrollHandler) parentScrollHandler->GrabAtPointer();
}

void TouchableObject::OnDrag(const PointerEvent&) {
  // Also drops the second-tap deadline, so a tap before the drag cannot pair with a press after
  // it. It clears `dragging` too, which is why that is set again next.
  ResetState();
  dragging = true;
  const Vec2 pointer = Input::PointerWorldPosition();
  // The exchange stores the new position and returns the old, which gives the move since the last
  // drag event, or since the press for the first one. From (1, 1) to (1.3, 1) is 0.3, above the
  // default threshold of 0.1.
  lastDragVector = pointer - std::exchange(lastPointerPosition, pointer);
  draggingReachThreshold = lastDragVector.Length() > dragThreshold;
  // A parent that refused the drag would be pulled off its way back, and never let go.
  if (parentDragHandler && parentDragHandler->IsDragging()) parentDragHandler->_OnDrag();
  if (parentScrollHandler) parentScrollHandler->_OnDrag();
  // Being not interactable silences only this callback; the flags and the parents still follow the
  // drag.
  if (interactable) Call(onDrag);
}

void TouchableObject::OnEndDrag(const PointerEvent&) {
  dragging = draggingReachThreshold = false;
  if (parentDragHandler) parentDragHandler->OnEndDrag();
}

}  // namespace quandrel
