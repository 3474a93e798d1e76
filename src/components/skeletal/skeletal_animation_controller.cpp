/*
 * Fades the figure by passing its own graphic to FadeGraphic and handing back the tween.
 */
#include "components/skeletal/skeletal_animation_controller.h"

namespace quandrel {

REGISTER_COMPONENT(SkeletalAnimationController);

Tween SkeletalAnimationController::DOFade(float alpha, float duration) {
  return FadeGraphic(skeletonAnimation, alpha, duration);
}

}  // namespace quandrel
