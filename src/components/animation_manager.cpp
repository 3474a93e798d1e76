/*
 * Plays an animation's sounds on request and starts the animation itself. Sounds that are not set
 * are skipped.
 */
#include "components/animation_manager.h"

#include "core/sound/sound_manager.h"
#include "engine/tween/clip.h"
#include "engine/tween/prepared_tween.h"

namespace quandrel {
namespace {

void PlayIfSet(Sound sound) {
  if (sound) SoundManager::PlaySfx(sound);
}

}  // namespace

REGISTER_COMPONENT(AnimationManager);
REGISTER_COMPONENT(AnimationSfxEvent);

void AnimationManager::PlayStartSfx() { PlayIfSet(_startSfx); }
void AnimationManager::PlayEndSfx() { PlayIfSet(_endSfx); }

void AnimationManager::PlayEventSfx() {
  if (_delayEventSfx == 0) return PlayIfSet(_eventSfx);
  // The sound is looked up when the delay ends, not when it begins.
  After(_delayEventSfx, [this] { PlayIfSet(_eventSfx); }).SetUnscaled();
}

void AnimationManager::Enable() {
  Show();
  // The clip takes precedence, so a tween beside it is not started here.
  if (const auto clip = Get<Clip>()) {
    clip->Play();
  } else if (const auto tween = Get<PreparedTween>()) {
    tween->Play();
  }
}

}  // namespace quandrel
