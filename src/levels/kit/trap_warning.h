#pragma once

#include <functional>
#include <string>

#include "components/draggable_object.h"
#include "components/level_dialog.h"

namespace quandrel {

// WarnOnPickUp: a trap that looks like the way forward speaks up as soon as it is picked up,
// before it can cost the level. With `armed`, only while that holds, as for a bucket once it is
// full.
void WarnOnPickUp(const Component* level, Ref<DraggableObject> trap, Ref<LevelDialog> dialog,
                  std::string key, std::function<bool()> armed = {});

}  // namespace quandrel
