#pragma once

#include "components/draggable_object.h"
#include "components/scrollable_object.h"

namespace quandrel {

// Taps, double taps, holds and swipes on one object, as flags to poll and as callbacks.
class TouchableObject : public Component, public PressHandler, public DragHandler {
 public:
  // From a press until a drag or ResetState.
  bool isTouch() const { return _isTouch; }
  bool isHold() const { return _isHold; }
  // For one frame: at a release, and at a press soon after one.
  bool isTap() const { return _tap.IsRaised(); }
  bool isDoubleTap() const { return _doubleTap.IsRaised(); }
  // A matter of speed: the last drag event moved further than dragThreshold.
  bool isDrag() const { return dragging && draggingReachThreshold; }
  static bool IsElementTap(const Refs<TouchableObject>& list);

  bool Interactable() const { return interactable; }
  void SetInteractable(bool newValue) { interactable = newValue; }
  // Forgets the gesture so far.
  void ResetState();

  Routine WaitForTouch() { return WaitFor(&TouchableObject::isTouch); }
  Routine WaitForHold() { return WaitFor(&TouchableObject::isHold); }
  Routine WaitForTap() { return WaitFor(&TouchableObject::isTap); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  // The first two take the place of the template's onTap and onDoubleTap.
  Action onTap;
  Action onSecondTap;
  Action onDrag;

  FIELD(bool, interactable, true);
  FIELD(float, doubleTapMaxDuration, 0.5f);
  FIELD(float, dragThreshold, 0.1f);  // world units
  // These get the drags that this object would keep from them.
  OPTIONAL_FIELD(Ref<DraggableObject>, parentDragHandler);
  OPTIONAL_FIELD(Ref<ScrollableObject>, parentScrollHandler);

  bool dragging = false;
  bool draggingReachThreshold = false;
  Vec2 lastPointerPosition;
  Vec2 lastDragVector;

 protected:
  // An override calls this.
  void OnLoaded() override;

 private:
  Routine WaitFor(bool (TouchableObject::*flag)() const);
  bool IsWaitingForSecondTap() const { return Time::Now() < _secondTapDeadline; }

  FIELD(Event<>, _onTap);
  FIELD(Event<>, _onDoubleTap);

  bool _isTouch = false;
  bool _isHold = false;
  FrameFlag _tap;
  FrameFlag _doubleTap;
  double _secondTapDeadline = 0;
};

}  // namespace quandrel
