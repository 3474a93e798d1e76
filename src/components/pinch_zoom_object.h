#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace quandrel {

// Scales its object with a two-finger pinch, or with the mouse wheel.
class PinchZoomObject : public Component, public PressHandler {
 public:
  float MinScale() const { return _minScale; }
  float MaxScale() const { return _maxScale; }
  void SetInteractable(bool newValue) { interactable = newValue; }
  // Whether the object, or a child of it, is under a screen point.
  bool IsTouching(Vec2 screenPosition) const;

  FIELD(bool, interactable, true);
  // When false the pinch is only measured.
  FIELD(bool, scalable, true);
  FIELD(Event<>, onStartZoom);  // the first time only
  FIELD(Event<>, onZooming);

  // The fingers' distance, over what it was when the pinch began.
  float scaleFactor = 1;

 protected:
  void OnLoaded() override;

 private:
  void Tick() override;
  void OnPointerDown(const PointerEvent&) override { _isTouchingObject = true; }
  void OnPointerUp(const PointerEvent&) override { _isTouchingObject = false; }

  void Begin(float fingersDistance, Vec2 between);
  void Zoom(float fingersDistance, Vec2 between);
  void BringGripTo(Vec2 between);

  FIELD(float, _minScale, 0.5f);
  FIELD(float, _maxScale, 4);
  // What is between the fingers stays between them. Otherwise it grows about its pivot.
  FIELD(bool, _followFingers);

  Vec2 _grip;  // in its own units
  float _initialFingersDistance = 0;
  float _initialScale = 0;
  bool _isTouchingObject = false;
  bool _startedZoom = false;
};

}  // namespace quandrel
