#pragma once

#include "components/skeletal/skeletal_ui_animation_controller.h"

namespace quandrel {

// A character with an idle and an action animation. Levels derive their own from it.
class SkeletalAnimator : public Component {
 public:
  virtual void PlayIdleAnim(bool loop = true);
  // `onComplete` runs at the end of every loop.
  void PlayActionAnim(bool loop = true, Action onComplete = {});
  void PlayExtraAnim(std::string_view anim, bool loop = true);
  // Loops on after `playTimes`, calling `onFinish` each time, until the caller plays another.
  void PlayExtraAnimWithTimes(std::string_view anim, int playTimes, Action onFinish = {});

  void SetTimeScale(float value) { _animationManager->SetTimeScale(value); }
  Ref<SkeletonGraphic> GetSkeletonGraphic() const {
    return _animationManager->GetSkeletonGraphic();
  }

 protected:
  void OnLoaded() override;

  FIELD(Ref<SkeletalUIAnimationController>, _animationManager);
  FIELD(std::string, _idleAnim, "idle");
  FIELD(std::string, _actionAnim);
};

}  // namespace quandrel
