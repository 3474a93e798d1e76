#pragma once

#include <string_view>

#include "bake/sound/samples.h"
#include "engine/base/enum.h"

namespace quandrel::bake {

NAMED_ENUM(Speaker, Man, Woman, Child, Elder, Monster, Ghost, Whisper);

// A cartoon voice: a buzz at `hertz`, shaped by a mouth that moves through `letters`, each of
// which takes an equal share of the time. Throws std::invalid_argument for an unknown letter.
Samples Speak(Speaker speaker, float seconds, std::string_view letters, const Glide& hertz,
              Dice& dice);

}  // namespace quandrel::bake
