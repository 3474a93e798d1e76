#pragma once

#include "engine/scene/object.h"

namespace quandrel {

// The tag of what the player can handle. A press on it shows that the player is not idle.
inline constexpr std::string_view kPlayerTag = "Player";

// Tags the object and sees that the pointer can hit it: on its own graphic if it has one, else in
// its rectangle if it has a size, else on the graphics under it.
void MakePlayerObject(Node& node);

}  // namespace quandrel
