// Sounds that end with the level. A level plays its effects through one of these and stops them
// all when it is left, so no scream or splash is heard over the menu.
#pragma once

#include <vector>

#include "core/sound/sound_manager.h"

namespace quandrel {

class LevelSounds {
 public:
  SfxHandle Play(const Sound& sound, bool loop = false) {
    std::erase_if(_playing, [](const SfxHandle& old) { return !old; });
    return _playing.emplace_back(SoundManager::PlaySfx(sound, loop));
  }

  void StopAll() {
    for (const SfxHandle& sound : _playing) sound.Stop();
    _playing.clear();
  }

 private:
  std::vector<SfxHandle> _playing;
};

}  // namespace quandrel
