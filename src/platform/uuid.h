#pragma once

#include <string>

namespace quandrel {

// A random UUID in lower case, 8-4-4-4-12. It does not draw on the game's seeded random numbers.
std::string NewUuid();

}  // namespace quandrel
