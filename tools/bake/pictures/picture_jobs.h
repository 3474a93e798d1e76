#pragma once

#include "bake/plan.h"
#include "bake/sources.h"

namespace quandrel::bake {

// An atlas for each SVG sheet, and one for each icon that an XML file names.
void PlanPictures(const Sources& sources, Plan& plan);

}  // namespace quandrel::bake
