/*
 * Each activation tweens the image's fill amount to 1 within 0.3 seconds.
 */
#include "components/circle_mark_animation.h"

namespace quandrel {

REGISTER_COMPONENT(CircleMarkAnimation);

void CircleMarkAnimation::OnActivate() {
  TweenField(_image, &Image::fillAmount, 1, 0.3f).SetEase(Ease::InSine);
}

}  // namespace quandrel
