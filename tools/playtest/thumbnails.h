#pragma once

#include <string>
#include <vector>

namespace quandrel::playtest {

// Brings the baked folder's thumbnails up to date: each level as it opens, framed by its record.
// Gives the folders of the levels that were rendered. One that cannot be is logged and skipped.
std::vector<std::string> UpdateThumbnails();

}  // namespace quandrel::playtest
