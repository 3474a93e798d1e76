// Doors, lids and drawers: what opens them, and opening them.
#pragma once

#include "components/touchable_object.h"
#include "levels/kit/level.h"

namespace quandrel {

inline bool TappedOrSwiped(Ref<TouchableObject> opener) {
  return opener->isTap() || opener->isDrag();
}

inline bool DoubleTappedOrSwiped(Ref<TouchableObject> opener) {
  return opener->isDoubleTap() || opener->isDrag();
}

inline void Open(Ref<Node> closed, Ref<Node> opened, const Sound& sound) {
  closed->Hide();
  opened->Show();
  Play(sound);
}

}  // namespace quandrel
