#pragma once

#include "bake/sound/samples.h"
#include "engine/base/enum.h"

namespace quandrel::bake {

NAMED_ENUM(Wave, Sine, Triangle, Square, Saw);

// A saw wave at `phase` (0 to 1), its edge rounded so that high notes do not alias.
float Saw(float phase, float phaseStep);

Samples Tone(Wave wave, float seconds, const Glide& hertz);
Samples Noise(float seconds, Dice& dice);
// Something struck: partials that die away, the higher ones sooner.
Samples Ring(float seconds, const std::vector<float>& partials);
// Tiny snaps at random: fire, paper, gravel, crunching.
Samples Crackle(float seconds, const Glide& perSecond, Dice& dice);
// Rising blips at random round a pitch: all kinds of liquid.
Samples Bubbles(float seconds, float perSecond, const Glide& hertz, Dice& dice);
// Small hard things hitting each other at random: shards, coins, keys, rubble.
Samples Clatter(float seconds, float perSecond, float hertz, float ringSeconds, Dice& dice);

}  // namespace quandrel::bake
