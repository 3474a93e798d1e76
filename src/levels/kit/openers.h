// Doors, lids and drawers: what opens them, and opening them.
#pragma once

#include "components/scrollable_object.h"
#include "components/touchable_object.h"
#include "levels/kit/level.h"

namespace quandrel {

inline bool TappedOrSwiped(Ref<TouchableObject> opener) {
  return opener->isTap() || opener->isDrag();
}

inline bool DoubleTappedOrSwiped(Ref<TouchableObject> opener) {
  return opener->isDoubleTap() || opener->isDrag();
}

// A sliding door, bag or curtain: a double tap opens it, and so does sliding it as far as
// either limit.
inline bool DoubleTappedOrSlid(Ref<TouchableObject> touch, Ref<ScrollableObject> scroll,
                               Ref<Node> left, Ref<Node> right) {
  const float x = scroll->Position().x;
  return touch->isDoubleTap() || x >= right->Position().x || x <= left->Position().x;
}

// The same, pulled up or down: a flap, a lid, a flower on a grave.
inline bool DoubleTappedOrPulled(Ref<TouchableObject> touch, Ref<ScrollableObject> scroll,
                                 Ref<Node> top, Ref<Node> bottom) {
  const float y = scroll->Position().y;
  return touch->isDoubleTap() || y >= top->Position().y || y <= bottom->Position().y;
}

inline void Open(Ref<Node> closed, Ref<Node> opened, const Sound& sound) {
  closed->Hide();
  opened->Show();
  Play(sound);
}

}  // namespace quandrel
