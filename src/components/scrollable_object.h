#pragma once

#include "components/area.h"
#include "engine/input/pointer.h"

namespace quandrel {

// Pans by as much as the pointer moves: a curtain, a drawer, a large picture.
class ScrollableObject : public Component, public DragHandler {
 public:
  bool isDragging() const { return _isDragging; }
  bool Interactable() const { return _interactable; }
  // Either way a return stops where it is.
  void SetInteractable(bool newInteractable);
  // Until the object is in the area, held or not.
  Routine WaitForDragInto(Ref<Area> area) { return area->WaitForContainsPoint(this); }

  Ref<Object> LeftLimit() const { return _leftLimit; }
  Ref<Object> RightLimit() const { return _rightLimit; }
  Ref<Object> TopLimit() const { return _topLimit; }
  Ref<Object> BottomLimit() const { return _bottomLimit; }

  void OnBeginDrag(const PointerEvent& event = {}) override;
  void OnEndDrag(const PointerEvent& event = {}) override;
  // Pans by the pointer's movement since the last step, or since GrabAtPointer.
  void _OnDrag();
  void GrabAtPointer();

  Action onStartDrag;
  Action onStopDrag;

  FIELD(bool, horizontal, true);
  FIELD(bool, vertical, true);
  // To where it was when the level began.
  FIELD(bool, returnToStartPosition);
  FIELD(float, returnDuration, 1);
  // Whether the limits hold. They do unless this says otherwise.
  FIELD(bool, limitPosition, true);

  // Moves a zoomed picture back until it covers its unzoomed rectangle.
  void KeepFrameCovered();

 protected:
  // Overrides call these.
  void OnLoaded() override;
  void OnStart() override { _originalPosition = Position(); }

 private:
  void Tick() override;

  bool HasLimits() const;
  // In world units, and endless on a side that has no limit.
  Rect Limits() const;

  FIELD(bool, _interactable, true);
  // Objects that mark how far its position may go.
  OPTIONAL_FIELD(Ref<Object>, _leftLimit);
  OPTIONAL_FIELD(Ref<Object>, _rightLimit);
  OPTIONAL_FIELD(Ref<Object>, _topLimit);
  OPTIONAL_FIELD(Ref<Object>, _bottomLimit);
  // Without limits: a zoomed picture pans only as far as it has grown.
  FIELD(bool, _followPinchZoom);
  // When it is let go at a limit.
  FIELD(Event<>, _onReachTop);
  FIELD(Event<>, _onReachBottom);
  FIELD(Event<>, _onReachLeft);
  FIELD(Event<>, _onReachRight);

  bool _isDragging = false;
  Vec2 _originalPosition;
  Vec2 _lastMousePosition;
  Tween _returnOriginalPositionTween;
};

}  // namespace quandrel
