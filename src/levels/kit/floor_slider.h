// SlideFloors: one floor of a building glides off the screen while the next glides into its place,
// both at once, as a camera rides a lift. The floor that arrives is shown first; the one that
// leaves is left where it went, for the level to hide.
#pragma once

#include "engine/tween/tweener.h"
#include "levels/kit/level.h"

namespace quandrel {

// `leaving` goes to the place of `leaveTo`, `arriving` to that of `arriveAt`, in `seconds`.
template <class Floor>
Tween SlideFloors(Tweener& level, Ref<Floor> leaving, Ref<Floor> arriving, Ref<Object> leaveTo,
                  Ref<Object> arriveAt, float seconds = 2.2f) {
  arriving->Show();
  return level.Sequence()
      .Append(level.MoveLocal(leaving, leaveTo->LocalPosition(), seconds))
      .Join(level.MoveLocal(arriving, arriveAt->LocalPosition(), seconds))
      .SetEase(Ease::InOutSine);
}

}  // namespace quandrel
