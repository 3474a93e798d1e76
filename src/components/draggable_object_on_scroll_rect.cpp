/*
 * Decides at the start of a gesture whether the list or the item gets it, and keeps the answer in
 * scrolling for the events that follow. OnDrag serves only the list, because the item moves in the
 * base class's Tick.
 */
#include "components/draggable_object_on_scroll_rect.h"

namespace quandrel {
namespace {

bool IsMainlyAlong(ScrollDirection direction, Vec2 movement) {
  if (direction == ScrollDirection::Vertical) std::swap(movement.x, movement.y);
  // In a horizontal list a movement of (10, 6) scrolls, while (10, 7) drags the item. No movement
  // at all counts as a drag.
  return std::abs(movement.x) > 1.5f * std::abs(movement.y);
}

}  // namespace

REGISTER_COMPONENT(DraggableObjectOnScrollRect);
REGISTER_COMPONENT(Level025_DraggableObject);

void DraggableObjectOnScrollRect::OnBeginDrag(const PointerEvent& event) {
  // A second finger must not turn a held item's gesture into the list's.
  scrolling = scrollRect && !IsDragging() && IsMainlyAlong(scrollDirect, event.delta);
  if (scrolling) return scrollRect->OnBeginDrag(event);
  // These are the base class's own conditions for a drag, so a refused one leaves parent alone.
  if (!IsDragging() && !IsReturnPosition() && Interactable()) parent = Parent();
  DraggableObject::OnBeginDrag(event);
}

void DraggableObjectOnScrollRect::OnDrag(const PointerEvent& event) {
  if (scrolling && scrollRect) scrollRect->OnDrag(event);
}

void DraggableObjectOnScrollRect::OnEndDrag(const PointerEvent& event) {
  if (scrolling && scrollRect) return scrollRect->OnEndDrag(event);
  DraggableObject::OnEndDrag(event);
}

}  // namespace quandrel
