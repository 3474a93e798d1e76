/*
 * Keeps the first Bgm created as the music player and fades it by volume alone. A fade-out also
 * starts a routine that restores full volume once the current scene is gone; the next FadePause
 * stops that routine.
 */
#include "core/sound/bgm.h"

#include "engine/scene/scenes.h"

namespace quandrel {

REGISTER_COMPONENT(Bgm);
REGISTER_COMPONENT(BGMFade);

void Bgm::OnCreate() {
  BaseAudio::OnCreate();
  if (_instance) {
    DestroyComponent();
  } else {
    _instance = this;
  }
}

void Bgm::Play(Sound clip) { PlayLoop(clip ? clip : audioSource->Clip()); }

void Bgm::Stop() {
  if (audioSource) audioSource->SetClip({});
}

void Bgm::FadePause(bool pause, float duration) {
  if (!audioSource) return;
  // The fade starts from its far end whatever the volume is now, so fading in music that is
  // already at full volume first drops it to silence.
  audioSource->SetVolume(pause ? 1 : 0);
  audioSource->FadeTo(pause ? 0 : 1, duration);
  _restore.Stop();
  const Ref<Object> scene = Scenes::ActiveRoot();
  if (pause && scene) _restore = StartRoutine(RestoreVolumeWhenGone(scene));
}

// Or leaving a level while its music is faded out would silence all later music.
Routine Bgm::RestoreVolumeWhenGone(Ref<Object> scene) {
  co_await Until([&] { return !scene; });
  audioSource->SetVolume(1);
}

void BGMFade::FadeInBgm(float duration) {
  if (const Ref<Bgm> bgm = Bgm::Instance()) bgm->FadePause(false, duration);
}

void BGMFade::FadeOutBgm(float duration) {
  if (const Ref<Bgm> bgm = Bgm::Instance()) bgm->FadePause(true, duration);
}

}  // namespace quandrel
