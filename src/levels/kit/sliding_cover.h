// A cover that a pull as far as one of its limits opens, or a double tap on its handle: a blanket,
// a curtain, a rug, a door that slides or swings aside.
#pragma once

#include "components/scrollable_object.h"
#include "components/touchable_object.h"

namespace quandrel {

// Whether the scroll has been pulled along its axis as far as one of its limits, or past.
bool SlidToALimit(const ScrollableObject& scroll);
// The same for one limit: the right or top one, or the left or bottom one.
bool SlidToUpperLimit(const ScrollableObject& scroll);
bool SlidToLowerLimit(const ScrollableObject& scroll);

// An unseen handle over the cover, which is pulled within its limits and springs back when let go
// short of them. Without a `touch`, only the pull opens it.
class SlidingCover : public Component {
 public:
  bool IsWorked() const { return (touch && touch->isDoubleTap()) || SlidToALimit(*scroll); }

  FIELD(Ref<ScrollableObject>, scroll);
  OPTIONAL_FIELD(Ref<TouchableObject>, touch);
};

}  // namespace quandrel
