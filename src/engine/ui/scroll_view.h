#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace quandrel {

// Slides `content` about inside `viewport`, by drag and by wheel. It neither clips nor takes hits
// by itself: give its object a mask and a graphic.
//
// The drag handlers are public, so that an item that takes drags can hand on those along the list.
class ScrollView : public Component, public DragHandler, public WheelHandler {
 public:
  Ref<Object> Content() const { return _content; }
  Ref<Object> Viewport() const { return _viewport ? _viewport : GetObject(); }
  // The content's box, in the viewport's canvas units.
  Rect ContentBounds() const;

  // From 0 at the left or bottom end to 1 at the right or top end, and beyond while stretched.
  // 0 along an axis on which the whole content shows.
  Vec2 NormalizedPosition() const;
  // Ends any gliding. An axis that does not scroll is left alone.
  void SetNormalizedPosition(Vec2 position);

  bool IsDragging() const { return _finger.has_value(); }
  Vec2 Velocity() const { return _velocity; }
  void StopMovement() { _velocity = _wheelDistance = {}; }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;

  FIELD(bool, horizontal, false);
  FIELD(bool, vertical, true);
  // After a frame in which the content moved.
  FIELD(Event<>, onScroll);

 private:
  void OnDeactivate() override;
  void LateTick() override;

  void Glide(float seconds);
  void MoveContent(Vec2 distance);
  // How far the content would have to move back, were it first moved by `distance`.
  Vec2 Correction(Vec2 distance = {}) const;
  Vec2 PointerInViewport(const PointerEvent& event) const;
  Vec2 Axes() const { return {horizontal ? 1.f : 0.f, vertical ? 1.f : 0.f}; }

  FIELD(Ref<Object>, _content);
  OPTIONAL_FIELD(Ref<Object>, _viewport);  // otherwise this object
  FIELD(bool, _elastic, true);             // otherwise the ends are hard
  FIELD(bool, _inertia, true);
  FIELD(float, _wheelStep, 220);

  std::optional<int> _finger;
  Vec2 _dragPointerStart;
  Vec2 _dragContentStart;
  Vec2 _velocity;
  Vec2 _wheelDistance;  // still to go
  Vec2 _lastPosition;
};

}  // namespace quandrel
