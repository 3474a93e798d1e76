/*
 * Drives one AudioSource, which either loops a clip or plays it once under a watch that calls back
 * at the end and then hides the player.
 */
#include "core/sound/base_audio.h"

namespace quandrel {

void BaseAudio::OnLoaded() {
  audioSource = Get<AudioSource>();
  if (!audioSource) throw FieldError("a sound player needs with=\"AudioSource\"");
}

void BaseAudio::PlayOnceShot(Sound clip, float delay, SoundCallback onComplete) {
  audioSource->SetClip(clip);
  audioSource->loop = false;
  audioSource->PlayDelayed(delay);
  // A sound that is replaced early loses its callback. The new watch starts after PlayDelayed,
  // because it takes a source that is not playing for a finished one.
  _finishWatch.Stop();
  _finishWatch = StartRoutine(WatchForFinish(std::move(onComplete)));
}

void BaseAudio::PlayLoop(Sound clip) {
  audioSource->SetClip(clip);
  audioSource->loop = true;
  if (!audioSource->IsPlaying()) audioSource->Play();
}

void BaseAudio::Stop() {
  audioSource->SetClip({});
  audioSource->loop = false;
  Hide();
}

Routine BaseAudio::WatchForFinish(SoundCallback onComplete) {
  co_await Until([this] { return !audioSource->IsPlaying(); });
  onComplete();
  // The callback may have freed this player and been given it again for another sound.
  if (!audioSource->IsPlaying()) Stop();
}

}  // namespace quandrel
