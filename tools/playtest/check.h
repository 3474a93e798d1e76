#pragma once

namespace quandrel::playtest {

// Loads every content file and logs each error with its file and line. Returns how many it read.
int CheckContent();

}  // namespace quandrel::playtest
