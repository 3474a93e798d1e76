/*
 * Runs one fill at a time: a new count drops the fill under way, so two never drive the same
 * amount.
 */
#include "levels/kit/progress_bar.h"

namespace quandrel {

REGISTER_COMPONENT(ProgressBar);

void ProgressBar::ShowDone(int done, int total, float delay) {
  KillTweens(_filling);
  const Tween fill =
      TweenField(_filling, &Image::fillAmount, static_cast<float>(done) / total, 0.5f)
          .SetDelay(delay);
  if (done >= total) fill.OnComplete([this] { Fade(this, 0, 0.2f); });
}

}  // namespace quandrel
