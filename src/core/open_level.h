#pragma once

#include "engine/routine/routine.h"

namespace quandrel {

// Goes straight into a level, with no splash, menu or loading screen: for tools and tests.
// <Managers/> must be up. The player's record is loaded if it has not been. The level starts in
// the second frame from now, and the result ends in that frame. Throws for an ID not in the order.
RoutineHandle OpenLevel(int levelID);

}  // namespace quandrel
