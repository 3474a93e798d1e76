#pragma once

#include <string>
#include <vector>

namespace quandrel::playtest {

// Brings the baked folder's thumbnails up to date: each level as it opens, framed by its record.
// A level's picture is taken again when its content changes, or the code in `codeFolder` that it
// runs: its own files, such as levels/story/level055.cpp and level055_parts.h, and every file that
// is not another level's. Gives the folders of the levels that were rendered. One that cannot be is
// logged and skipped.
std::vector<std::string> UpdateThumbnails(const std::string& codeFolder);
// With the game's own code.
std::vector<std::string> UpdateThumbnails();

}  // namespace quandrel::playtest
