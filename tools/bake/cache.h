#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "bake/hash.h"

namespace quandrel::bake {

// The result kept under `key` in ~/.cache/quandrel-bake, which all checkouts share, or else
// what `make` returns. A cache that cannot be written only costs time.
std::string Cached(const Hash& key, const std::function<std::string()>& make);

// Deletes the results that nothing has asked for in a month.
void PruneCache();

// Creates the file's folder too. A reader sees the old file or the new one, never a part.
[[nodiscard]] bool WriteAtomically(const std::string& path, std::string_view bytes);

}  // namespace quandrel::bake
