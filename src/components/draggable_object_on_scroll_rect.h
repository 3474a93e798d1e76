#pragma once

#include "components/draggable_object.h"
#include "engine/ui/scroll_view.h"

namespace quandrel {

NAMED_ENUM(ScrollDirection, Horizontal, Vertical);
using ScrollDirect = ScrollDirection;

// An item in a scrolling list: a gesture along the list scrolls it, any other drags the item.
class DraggableObjectOnScrollRect : public DraggableObject {
 public:
  void OnBeginDrag(const PointerEvent& event = {}) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event = {}) override;

  // Without one this is a plain draggable.
  OPTIONAL_FIELD(Ref<ScrollView>, scrollRect);
  FIELD(ScrollDirection, scrollDirect);
  Ref<Object> parent;      // when the last drag of the item began
  bool scrolling = false;  // the last gesture was the list's
};

class Level025_DraggableObject : public DraggableObjectOnScrollRect {};

}  // namespace quandrel
