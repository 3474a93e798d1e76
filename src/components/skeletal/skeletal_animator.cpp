/*
 * Plays a character's animations by name along two paths. Idle and extra ones go through the
 * animation manager, while the action and the counted ones go straight to the graphic, with this
 * component and not the manager as their owner.
 */
#include "components/skeletal/skeletal_animator.h"

namespace quandrel {

REGISTER_COMPONENT(SkeletalAnimator);

void SkeletalAnimator::OnLoaded() {
  GetSkeletonGraphic()->RequireAnimation(_idleAnim);
  GetSkeletonGraphic()->RequireAnimation(_actionAnim);
}

void SkeletalAnimator::PlayIdleAnim(bool loop) { PlayExtraAnim(_idleAnim, loop); }

void SkeletalAnimator::PlayActionAnim(bool loop, Action onComplete) {
  GetSkeletonGraphic()->Play(_actionAnim,
                             {.loop = loop, .onComplete = std::move(onComplete), .owner = this});
}

void SkeletalAnimator::PlayExtraAnim(std::string_view anim, bool loop) {
  _animationManager->SetAnimation(anim, loop);
}

void SkeletalAnimator::PlayExtraAnimWithTimes(std::string_view anim, int playTimes,
                                              Action onFinish) {
  Action countLoop = [played = 0, playTimes, onFinish = std::move(onFinish)]() mutable {
    // With `playTimes` 2 the first loop brings `played` to 1 and the second calls onFinish. Both 0
    // and 1 call it from the first loop on.
    if (++played >= playTimes && onFinish) onFinish();
  };
  GetSkeletonGraphic()->Play(anim, {.onComplete = std::move(countLoop), .owner = this});
}

}  // namespace quandrel
