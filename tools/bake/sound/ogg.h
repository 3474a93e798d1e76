#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/sound/samples.h"

namespace quandrel::bake {

// Ogg Vorbis. The same samples give the same bytes.
std::string EncodeOgg(const std::vector<Samples>& channels);
std::vector<Samples> DecodeOgg(std::string_view bytes);

// Of the encoder, such as "Xiph.Org libVorbis 1.3.7".
std::string OggVersion();

}  // namespace quandrel::bake
