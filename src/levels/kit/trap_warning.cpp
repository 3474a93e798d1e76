/*
 * Ties a spoken line to the start of a trap's drag.
 */
#include "levels/kit/trap_warning.h"

#include "levels/kit/level.h"

namespace quandrel {

void WarnOnPickUp(const Component* level, Ref<DraggableObject> trap, Ref<LevelDialog> dialog,
                  std::string key, std::function<bool()> armed) {
  trap->OnStartDrag.Add(level, [dialog, key = std::move(key), armed = std::move(armed)] {
    // Calling an empty `armed` would throw, so it is tested first.
    if (!armed || armed()) Say(dialog, key, 2);
  });
}

}  // namespace quandrel
