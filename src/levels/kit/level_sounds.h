// Sounds that stop with the level that played them. A level keeps one, plays through it, and
// stops it in OnDeactivate.
#pragma once

#include <algorithm>
#include <vector>

#include "core/sound/sound_manager.h"
#include "engine/audio/sound.h"

namespace quandrel {

class LevelSounds {
 public:
  SfxHandle Play(const Sound& sound) {
    std::erase_if(_playing, [](const SfxHandle& playing) { return !playing.IsPlaying(); });
    return _playing.emplace_back(SoundManager::PlaySfx(sound));
  }

  void StopAll() {
    for (const SfxHandle& playing : _playing) playing.Stop();
    _playing.clear();
  }

 private:
  std::vector<SfxHandle> _playing;
};

}  // namespace quandrel
