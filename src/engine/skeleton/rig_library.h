#pragma once

#include <memory>
#include <string_view>

#include "engine/skeleton/rig.h"

namespace quandrel {

struct FieldSource;

// A loaded rig, shared by all figures made from it.
using RigAsset = std::shared_ptr<const Rig>;

// The rig in NAME.rig.xml, looked for in `folder` and then anywhere below cast/. A name with a
// folder of its own ("levels/001/girl") is a content path. Empty when there is no such file;
// throws ContentError when there is a fault in it.
RigAsset FindRig(std::string_view name, std::string_view folder = "");

void ReadValue(const FieldSource& source, RigAsset& value);

}  // namespace quandrel
