/*
 * Plays one animation and answers its events with sounds looked up by key. The animation's name is
 * checked at load, before OnStart plays it.
 */
#include "components/skeletal/animation_sound_player.h"

#include "core/sound/sound_manager.h"

namespace quandrel {

REGISTER_COMPONENT(AnimationSoundPlayer);

void AnimationSoundPlayer::OnLoaded() {
  if (startAnimation.empty()) throw FieldError("it needs a startAnimation");
  animator->GetSkeletonGraphic()->RequireAnimation(startAnimation);
}

void AnimationSoundPlayer::OnStart() {
  animator->GetSkeletonGraphic()->Play(
      startAnimation,
      {.onEvent = [this](std::string_view event) { PlaySoundsOf(event); }, .owner = this});
}

void AnimationSoundPlayer::PlaySoundsOf(std::string_view event) const {
  for (const AnimationSound& entry : animationSounds) {
    // The search goes on after a hit, so entries that share a key all sound.
    if (entry.eventKey == event) SoundManager::PlaySfx(entry.sound);
  }
}

}  // namespace quandrel
