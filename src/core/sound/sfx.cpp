#include "core/sound/sfx.h"

#include "engine/scene/scenes.h"

namespace quandrel {

REGISTER_COMPONENT(Sfx);

void Sfx::Play(Sound clip, bool isLoop, float delay, SoundCallback onComplete) {
  if (!isLoop) return PlayOnceShot(clip, delay, std::move(onComplete));
  PlayLoop(clip);
  if (const Ref<Object> scene = Scenes::ActiveRoot()) StartRoutine(StopWhenGone(scene));
}

// Or a player who quits a level in the rain would hear it in the menu for ever. It waits without
// running on each frame, which would have the screen drawn again for nothing.
Routine Sfx::StopWhenGone(Ref<Object> scene) {
  co_await Until([&] { return !scene; });
  Stop();
}

Ref<Sfx> SfxHandle::Player() const {
  return _player && _player->GetObject().Deactivations() == _use ? _player : nullptr;
}

bool SfxHandle::IsPlaying() const { return *this && _player->audioSource->IsPlaying(); }

float SfxHandle::Volume() const { return *this ? _player->audioSource->Volume() : 0; }

void SfxHandle::Stop() const {
  if (*this) _player->Stop();
}

void SfxHandle::SetVolume(float volume) const {
  if (*this) _player->audioSource->SetVolume(volume);
}

void SfxHandle::FadeTo(float volume, float seconds, float delay) const {
  if (*this) _player->audioSource->FadeTo(volume, seconds, delay);
}

}  // namespace quandrel
