#include "engine/particles/particle_effect.h"

namespace quandrel {

// An effect that is placed for what its particles hit: it is given `obstacles` and `onCollision`.
class ParticleCollision : public ParticleEffect {};

REGISTER_COMPONENT(ParticleCollision);

}  // namespace quandrel
