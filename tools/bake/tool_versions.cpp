/*
 * Joins the versions of the three sound tools into one text, so that a change in any of them
 * changes `sounds`.
 */
#include "bake/tool_versions.h"

#include <fmt/core.h>

#include "bake/pictures/raster.h"
#include "bake/sound/abc.h"
#include "bake/sound/ogg.h"
#include "bake/sound/sampler.h"

namespace quandrel::bake {

const ToolVersions& InstalledTools() {
  static const ToolVersions installed{
      .pictures = RasterVersion(),
      .sounds = fmt::format("{}; {}; {}", Abc2MidiVersion(), SamplerVersion(), OggVersion())};
  return installed;
}

}  // namespace quandrel::bake
