#pragma once

#include "components/skeletal/skeleton_controller.h"

namespace quandrel {

// What levels play a figure's animations through. It can open with a queue of its own.
class SkeletalUIAnimationController : public SkeletonController {
 public:
  Ref<SkeletonGraphic> GetSkeletonGraphic() const override { return _skeletonGraphic; }
  void SetSkeletonGraphic(Ref<SkeletonGraphic> graphic) { _skeletonGraphic = graphic; }

  OPERATION(PlayAnimationWithInitialSetup);

 protected:
  void OnLoaded() override;
  void OnStart() override;

 private:
  FIELD(Ref<SkeletonGraphic>, _skeletonGraphic);
  FIELD(bool, _loopIdleAnim);
  FIELD(std::string, _idleAnimation, "idle");
  FIELD(std::vector<std::string>, _listAnimationToQueue);
  FIELD(bool, _playOnStart, true);
};

}  // namespace quandrel
