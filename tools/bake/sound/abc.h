#pragma once

#include <string_view>

#include "bake/sound/midi.h"
#include "engine/base/content_error.h"

namespace quandrel::bake {

// Reads a tune with abc2midi. Anything that it warns about is a ContentError in `file`.
Score ReadAbc(std::string_view abc, SourceLine file);

}  // namespace quandrel::bake
