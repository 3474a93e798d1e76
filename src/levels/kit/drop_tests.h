// The ways in which a level asks whether a thing has been brought to a place.
#pragma once

#include "components/area.h"
#include "components/draggable_object.h"

namespace quandrel {

// Whether or not the player is holding it.
inline bool Over(Ref<Node> thing, Ref<Area> area) { return area->ContainsPoint(thing->Position()); }

inline bool HeldOver(Ref<DraggableObject> item, Ref<Area> area) {
  return item->IsDragging() && Over(item, area);
}

// True in the frame of the release, before the item starts back.
inline bool DroppedOn(Ref<DraggableObject> item, Ref<Area> area) {
  return !item->IsDragging() && !item->IsReturnPosition() && Over(item, area);
}

// Calls `step` each time the item is let go over the area.
inline void OnReleasedOver(const Component* level, Ref<DraggableObject> item, Ref<Area> area,
                           Action step) {
  item->OnStopDrag.Add(level, [=] {
    if (Over(item, area)) step();
  });
}

}  // namespace quandrel
