/*
 * Requires its animations of the graphic on load and, if told to play on start, runs through the
 * list once and then settles into the idle.
 */
#include "components/skeletal/skeletal_ui_animation_controller.h"

namespace quandrel {

REGISTER_COMPONENT(SkeletalUIAnimationController);

void SkeletalUIAnimationController::OnLoaded() {
  for (const std::string& name : _listAnimationToQueue) _skeletonGraphic->RequireAnimation(name);
  if (_loopIdleAnim) _skeletonGraphic->RequireAnimation(_idleAnimation);
}

void SkeletalUIAnimationController::OnStart() {
  if (_playOnStart) PlayAnimationWithInitialSetup();
}

void SkeletalUIAnimationController::PlayAnimationWithInitialSetup() {
  for (size_t i = 0; i < _listAnimationToQueue.size(); ++i) {
    // The first entry replaces what the track is playing and the rest line up behind it.
    if (i == 0) {
      SetAnimation(_listAnimationToQueue[i], false);
    } else {
      AddAnimation(_listAnimationToQueue[i], false);
    }
  }
  // With an empty list nothing has been replaced, so the idle waits behind whatever the track
  // already holds.
  if (_loopIdleAnim) AddAnimation(_idleAnimation);
}

}  // namespace quandrel
