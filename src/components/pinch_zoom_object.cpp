/*
 * Measures a two-finger pinch at each tick and scales the object by it. Begin records the fingers'
 * distance, the scale and the point between them; Zoom works from that record until a new touch
 * replaces it.
 */
#include "components/pinch_zoom_object.h"

#include "components/player_object.h"
#include "components/scrollable_object.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/screen.h"

namespace quandrel {

REGISTER_COMPONENT(PinchZoomObject);

void PinchZoomObject::OnLoaded() {
  // Zoom clamps between the two, which needs them in order.
  if (_minScale > _maxScale) throw FieldError("minScale is more than maxScale");
  MakePlayerObject(*this);
}

bool PinchZoomObject::IsTouching(Vec2 screenPosition) const {
  const Ref<Object> self = GetObject();
  // A direct child counts as the object, a deeper descendant does not.
  return std::ranges::any_of(HitAll(screenPosition),
                             [&](Ref<Object> hit) { return hit == self || hit->Parent() == self; });
}

void PinchZoomObject::Tick() {
  const std::span<const Touch> touches = Input::Touches();
  if (!interactable || touches.size() != 2) return HeldStill();
  const auto either = [&](TouchPhase phase) {
    return touches[0].phase == phase || touches[1].phase == phase;
  };
  const auto overObject = [&] {
    return IsTouching(touches[0].position) || IsTouching(touches[1].position);
  };
  const float distance = Distance(touches[0].position, touches[1].position);
  const Vec2 between = Screen::ToWorld((touches[0].position + touches[1].position) / 2);

  if (either(TouchPhase::Began)) {
    // One finger on the object is enough to start, so the other may land beside it.
    if (overObject()) Begin(distance, between);
    if (!scalable) scaleFactor = 1;
  } else if (_isTouchingObject && either(TouchPhase::Moved) && overObject()) {
    Zoom(distance, between);
  }
}

void PinchZoomObject::Begin(float fingersDistance, Vec2 between) {
  _grip = WorldToLocal(between);
  _isTouchingObject = true;
  _initialFingersDistance = fingersDistance;
  _initialScale = Scale().x;
}

void PinchZoomObject::Zoom(float fingersDistance, Vec2 between) {
  // Fingers that landed on one spot give nothing to compare with until they have parted.
  if (_initialFingersDistance < 1) return Begin(fingersDistance, between);
  // Fingers that go from 200 to 300 apart give 1.5; with an initial scale of 2 the object goes to
  // 3, if the limits allow. Working from the start of the pinch keeps rounding from building up.
  scaleFactor = fingersDistance / _initialFingersDistance;
  if (!std::exchange(_startedZoom, true)) onStartZoom.Raise();
  if (!scalable) return;
  SetScale(std::clamp(scaleFactor * _initialScale, _minScale, _maxScale));
  if (_followFingers) BringGripTo(between);
  onZooming.Raise();
}

void PinchZoomObject::BringGripTo(Vec2 between) {
  // Scaling has moved the gripped point away from the fingers, so the object shifts by the
  // difference. This must follow SetScale.
  SetPosition(Position() + between - LocalToWorld() * _grip);
  if (const Ref<ScrollableObject> pan = Get<ScrollableObject>()) pan->KeepFrameCovered();
}

}  // namespace quandrel
