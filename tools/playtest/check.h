#pragma once

#include <string>
#include <vector>

namespace quandrel::playtest {

// lose.play, lose-mirror.play and so on in a level's folder, such as "levels/001": one a trap.
std::vector<std::string> LosingWalkthroughs(std::string_view levelFolder);

// Loads every content file and logs each error with its file and line. Returns how many it read.
int CheckContent();

}  // namespace quandrel::playtest
