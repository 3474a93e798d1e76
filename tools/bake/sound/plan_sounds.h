#pragma once

#include "bake/plan.h"
#include "bake/sources.h"

namespace quandrel::bake {

// FOLDER/NAME.ogg for each recipe in a FOLDER/*.sounds and for each tune FOLDER/NAME.abc.
void PlanSounds(const Sources& sources, Plan& plan);

}  // namespace quandrel::bake
