#pragma once

#include <vector>

#include "bake/sound/midi.h"
#include "bake/sound/samples.h"

namespace quandrel::bake {

enum class SoundFont { Instruments, Effects };

// Plays events, in order of time, with FluidSynth and no reverb, until the last note has died away.
Stereo Perform(const std::vector<MidiEvent>& events, SoundFont font);

Samples ToMono(const Stereo& sound);

}  // namespace quandrel::bake
