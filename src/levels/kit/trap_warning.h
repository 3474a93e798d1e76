#pragma once

#include <string>

#include "components/draggable_object.h"
#include "components/level_dialog.h"

namespace quandrel {

// WarnOnPickUp: a trap that looks like the way forward speaks up as soon as it is picked up,
// before it can cost the level.
void WarnOnPickUp(const Component* level, Ref<DraggableObject> trap, Ref<LevelDialog> dialog,
                  std::string key);

}  // namespace quandrel
