#pragma once

#include <string>

namespace quandrel::bake {

// The versions of what turns the content into pictures and sounds. The key of every result that
// they make includes them, so that after an upgrade none comes from the cache or stays baked.
struct ToolVersions {
  std::string pictures;  // librsvg and cairo
  std::string sounds;    // abc2midi, FluidSynth with its sound fonts, and libvorbis
};

// Of those installed, found once. A tool that is missing is named so, and fails where it is used.
const ToolVersions& InstalledTools();

}  // namespace quandrel::bake
