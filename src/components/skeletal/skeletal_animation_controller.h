#pragma once

#include "components/skeletal/skeleton_controller.h"

namespace quandrel {

// The controller of a figure that stands in the world rather than in the interface. The engine
// draws both alike.
class SkeletalAnimationController : public SkeletonController {
 public:
  Ref<SkeletonGraphic> GetSkeletonGraphic() const override { return skeletonAnimation; }

  Tween DOFade(float alpha, float duration);

  FIELD(Ref<SkeletonGraphic>, skeletonAnimation);
};

}  // namespace quandrel
