#pragma once

#include <string>
#include <vector>

#include "bake/sound/midi.h"
#include "bake/sound/samples.h"

namespace quandrel::bake {

enum class SoundFont { Instruments, Effects };

// Plays events, in order of time, with FluidSynth and no reverb, until the last note has died away.
Stereo Perform(const std::vector<MidiEvent>& events, SoundFont font);

Samples ToMono(const Stereo& sound);

// Of the library and of each font's file, such as "FluidSynth 2.3.1, /usr/share/...sf2 of 3201926
// bytes from 1203811200".
std::string SamplerVersion();

}  // namespace quandrel::bake
