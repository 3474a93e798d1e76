#pragma once

#include <string_view>

#include "bake/sound/samples.h"
#include "engine/base/content_error.h"

namespace quandrel::bake {

// The average loudness of all music: under half that of an effect.
inline constexpr float kMusicLoudness = 0.09f;

// An ABC tune as a seamless loop, its parts balanced: the first voice leads, over the lowest one as
// the bass, the others as harmony, and the drums. `file` is the tune's first line, for a
// ContentError about a bar that does not add up or voices that do not end together.
Stereo RenderTune(std::string_view abc, SourceLine file);

}  // namespace quandrel::bake
