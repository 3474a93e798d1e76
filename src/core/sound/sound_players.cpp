/*
 * Offers two ways to play a sound: SimpleAudio on its own source, and SoundPlayer through the pool
 * of SoundManager.
 */
#include "core/sound/sound_players.h"

#include "core/sound/sound_manager.h"

namespace quandrel {

REGISTER_COMPONENT(SimpleAudio);
REGISTER_COMPONENT(SoundPlayer);

void SimpleAudio::OnStart() {
  SetLoop(loop);
  if (autoPlay) Play();
}

void SimpleAudio::Play(Sound clip, bool isLoop) {
  SetLoop(isLoop);
  audioSource->SetClip(clip);
  Play();
}

void SoundPlayer::PlaySound(Sound clip) { SoundManager::PlaySfx(clip); }

}  // namespace quandrel
