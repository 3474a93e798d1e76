#pragma once

#include "platform/local/promotion.h"

namespace quandrel {

// What the local adverts promote: the game's own levels, a different one each turn.
Promotion PromoteLevel(int turn);

}  // namespace quandrel
