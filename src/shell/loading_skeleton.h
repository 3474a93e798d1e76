#pragma once

#include "components/skeletal/skeletal_ui_animation_controller.h"

namespace quandrel {

// The figure on the loading curtain. Each time it is shown it either stands or runs.
class LoadingSkeleton : public Component {
 public:
  void PlayAnimation();
  void PlayStandAnim();
  void PlayRunAnim();

 private:
  void OnActivate() override { PlayAnimation(); }

  FIELD(Ref<SkeletalUIAnimationController>, _skeleton);
  FIELD(std::string, _standAnim);
  FIELD(std::string, _runAnim);
  // For the scenery that goes with each.
  FIELD(Event<>, _onStand);
  FIELD(Event<>, _onRun);
};

}  // namespace quandrel
