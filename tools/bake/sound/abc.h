#pragma once

#include <string>
#include <string_view>

#include "bake/sound/midi.h"
#include "engine/base/content_error.h"

namespace quandrel::bake {

// Reads a tune with abc2midi. Anything that it warns about is a ContentError in `file`.
Score ReadAbc(std::string_view abc, SourceLine file);

// Such as "abc2midi 4.84 January 20 2023 abc2midi", as the program gives it.
std::string Abc2MidiVersion();

}  // namespace quandrel::bake
