#pragma once

#include "bake/plan.h"
#include "bake/sources.h"

namespace quandrel::bake {

// Bakes all content into `folder`.
BakeReport Bake(const Sources& sources, const std::string& folder);

}  // namespace quandrel::bake
