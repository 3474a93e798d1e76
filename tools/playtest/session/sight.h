// What a player can see and reach. Nothing here changes the scene.
#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace quandrel::playtest {

// Active, not faded out, not flattened and at least partly on the screen.
bool IsShown(const Object& object);

// A screen point at which a fingertip lands on the object, or on a part of it, and on nothing else.
std::optional<Vec2> AimAt(const Object& object);
// Why there is no such point.
std::string WhyUnreachable(const Object& object);
// In world units, the box round all that can be pressed on and under the object, if anything.
std::optional<Rect> TouchBounds(const Object& object);
// The width and height, in canvas units, of what can be pressed on and under the object.
Vec2 TouchSize(const Object& object);

// "name", "tag", "art", "text" or "animation", from the object or the first part of it that has
// one.
std::string PropertyOf(const Object& object, std::string_view property);

}  // namespace quandrel::playtest
