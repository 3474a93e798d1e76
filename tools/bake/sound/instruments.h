#pragma once

#include <span>
#include <string>
#include <string_view>

#include "bake/sound/samples.h"

namespace quandrel::bake {

// What the sound fonts hold, by name. Each throws std::invalid_argument for an unknown name.

// A note is "C5", "F#4" or a chord "C4&E4&G4"; "-" holds the one before and "." is a rest.
Samples PlayNotes(std::string_view instrument, float stepSeconds,
                  std::span<const std::string> notes);
Samples PlayDrum(std::string_view drum);
Samples PlayRecording(std::string_view recording, float seconds);

}  // namespace quandrel::bake
