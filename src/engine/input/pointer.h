#pragma once

#include "engine/scene/object.h"

namespace quandrel {

// Positions are screen pixels from the bottom left; Screen::ToWorld turns them into world points.
struct PointerEvent {
  int finger = 0;
  Vec2 position;
  Vec2 delta;  // since the last drag event; for the start of a drag, since the press
  Vec2 pressPosition;
  Ref<Object> hit;  // what was under the pointer at the press
};

// A component takes pointer events by deriving from these. An event goes to the topmost graphic
// under the pointer and bubbles up to the nearest object with a handler of its kind.

class PressHandler {
 public:
  virtual ~PressHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  // To the pressed object, wherever the pointer is now; before the click and the end of a drag.
  virtual void OnPointerUp(const PointerEvent&) {}
  // Released over the pressed object, with no drag of another object in between.
  virtual void OnPointerClick(const PointerEvent&) {}
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

// Where nothing handles the wheel, turning it is a two-finger pinch around the pointer.
class WheelHandler {
 public:
  virtual ~WheelHandler() = default;
  // Notches, positive away from the player.
  virtual void OnWheel(float notches) = 0;
};

}  // namespace quandrel
