#pragma once

#include <memory>
#include <string_view>

#include "engine/skeleton/rig.h"

namespace quandrel {

// The rig in NAME.rig.xml, looked for beside the file that asks and then anywhere below cast/.
// A name with a folder ("levels/001/girl") is a content path. Throws ContentError.
std::shared_ptr<const Rig> LoadRig(std::string_view name, SourceLine askedAt = {});

}  // namespace quandrel
