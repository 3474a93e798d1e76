/*
 * Picks a standing or running animation for the loading figure and raises the matching event, so
 * that the scenery changes with it.
 */
#include "shell/loading_skeleton.h"

#include "engine/base/random.h"

namespace quandrel {

REGISTER_COMPONENT(LoadingSkeleton);

void LoadingSkeleton::PlayAnimation() {
  if (Random::Int(0, 2) == 0) {
    PlayStandAnim();
  } else {
    PlayRunAnim();
  }
}

void LoadingSkeleton::PlayStandAnim() {
  _skeleton->SetAnimation(_standAnim);
  _onStand.Raise();
}

void LoadingSkeleton::PlayRunAnim() {
  _skeleton->SetAnimation(_runAnim);
  _onRun.Raise();
}

}  // namespace quandrel
