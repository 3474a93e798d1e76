/*
 * Keeps the handle of each sound it starts for StopAll, and first drops those that have become
 * empty, so that the list does not grow with every effect played.
 */
#include "levels/kit/level_sounds.h"

#include "core/sound/sound_manager.h"

namespace quandrel {

SfxHandle LevelSounds::Play(const Sound& sound, float delay) {
  std::erase_if(_started, [](const SfxHandle& old) { return !old; });
  return _started.emplace_back(SoundManager::PlaySfx(sound, false, delay));
}

SfxHandle LevelSounds::Loop(const Sound& sound) {
  std::erase_if(_started, [](const SfxHandle& old) { return !old; });
  return _started.emplace_back(SoundManager::PlaySfx(sound, true));
}

void LevelSounds::StopAll() {
  for (const SfxHandle& sound : _started) sound.Stop();
  _started.clear();
}

}  // namespace quandrel
