// LevelSounds: the effects that a level has started, so that leaving the level silences them,
// those that were still to come included. A level keeps one, plays through it, and stops it in
// OnDeactivate.
#pragma once

#include <vector>

#include "core/sound/sfx.h"
#include "engine/audio/sound.h"

namespace quandrel {

class LevelSounds {
 public:
  SfxHandle Play(const Sound& sound, float delay = 0);
  SfxHandle Loop(const Sound& sound);
  // For the level's OnDeactivate.
  void StopAll();

 private:
  std::vector<SfxHandle> _started;
};

}  // namespace quandrel
