/*
 * Spends the hearts in list order, and greys each in the callback of its punch.
 */
#include "levels/kit/heart_row.h"

#include "core/ui_extensions.h"

namespace quandrel {

REGISTER_COMPONENT(HeartRow);

Ref<Image> HeartRow::LoseOne(Action onGrey) {
  if (!AnyLeft()) return {};
  // The index moves on before the punch starts, so a mistake made meanwhile costs the next heart.
  const Ref<Image> heart = _heartImages[_lost++];
  UIExtensions::DoPunchAnim(heart, 1, [heart, onGrey] {
    heart->greyscale = 1;
    if (onGrey) onGrey();
  });
  return heart;
}

}  // namespace quandrel
