/*
 * Pairs each particle effect with its sound, and plays both kinds through one _sounds so that Stop
 * silences them together.
 */
#include "levels/kit/fart_cloud.h"

#include "engine/base/random.h"

namespace quandrel {

REGISTER_COMPONENT(FartCloud);

void FartCloud::Puff() {
  _puff->Play();
  if (!_shortSounds.empty()) _sounds.Play(Random::Pick(_shortSounds));
}

void FartCloud::LetGo() {
  _long->Play();
  _sounds.Play(_longSound);
}

void FartCloud::Stop() {
  _puff->Clear();
  _long->Clear();
  _sounds.StopAll();
}

}  // namespace quandrel
