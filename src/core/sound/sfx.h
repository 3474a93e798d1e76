#pragma once

#include "core/sound/base_audio.h"

namespace quandrel {

// A pooled effect player.
class Sfx : public BaseAudio {
 public:
  // A loop starts at once, has no callback, and lasts until it is stopped or its scene is left.
  void Play(Sound clip, bool isLoop, float delay, SoundCallback onComplete);

 private:
  Routine StopWhenGone(Ref<Object> scene);
};

// One effect that was played. Once that has ended the handle reads as none and does nothing, even
// when its player has moved on to another sound.
class SfxHandle {
 public:
  SfxHandle() = default;
  // For the sound that the player is about to play.
  explicit SfxHandle(Sfx& player) : _player(player), _use(player.GetObject().Deactivations()) {}

  Ref<Sfx> Player() const;
  explicit operator bool() const { return static_cast<bool>(Player()); }
  bool IsPlaying() const;
  float Volume() const;

  void Stop() const;
  void SetVolume(float volume) const;
  void FadeTo(float volume, float seconds, float delay = 0) const;

 private:
  Ref<Sfx> _player;
  uint32_t _use = 0;  // a player is deactivated each time it is freed
};

}  // namespace quandrel
