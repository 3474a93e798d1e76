// FartCloud: wind let out, as a cartoon would show it. A puff of cloud that drifts off and fades,
// with a noise to go with it: Puff is a small one with one of its short sounds, picked at random;
// LetGo is the long, loud one that everybody hears. Its piece is <FartCloud>; `drift` is the way
// the cloud goes, in degrees. The sounds stop when the cloud's level ends.
#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/particles/particle_effect.h"
#include "levels/kit/level_sounds.h"

namespace quandrel {

class FartCloud : public Component {
 public:
  void Puff();
  void LetGo();
  // Clears the cloud and silences it.
  void Stop();

 private:
  void OnDeactivate() override { _sounds.StopAll(); }

  FIELD(Ref<ParticleEffect>, _puff);
  FIELD(Ref<ParticleEffect>, _long);
  FIELD(std::vector<Sound>, _shortSounds);
  FIELD(Sound, _longSound);

  LevelSounds _sounds;
};

}  // namespace quandrel
