#pragma once

#include "engine/base/enum.h"

namespace quandrel {

// The mood of a level's music. content/sound/sound.pieces.xml gives each its tune.
NAMED_ENUM(Music, CREEPY, MYSTERY, MYSTERY_1, DARK, DARKROOM, CHRISTMAS, DANGER, DANGER_1, DANGER_2,
           SCARY, HUNTING, PVE_PVP, SOFT, REMIX, FUNNY, SNEAKY, POOR, SEXY, FALLING, PIRATE, DATING,
           TROLL, DOLL_GAME_BEAT, DOLL_GAME_LIGHT, FUNNY_2, MAIDEN, PUZZLE, SOFT_MYSTERY, JP_SORT,
           JP_NORMAL);

}  // namespace quandrel
