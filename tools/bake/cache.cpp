/*
 * Keeps results as files named by the hash of what they depend on. Reading a result renews its
 * file time, and pruning goes by that time, so what is in use stays.
 */
#include "bake/cache.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/files.h"

namespace quandrel::bake {
namespace {

namespace fs = std::filesystem;

// An empty XDG_CACHE_HOME counts as unset. Without HOME the cache goes below build in the working
// folder.
fs::path CacheFolder() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  if (cache && *cache) return fs::path(cache) / "quandrel-bake";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : "build") / ".cache/quandrel-bake";
}

// A file whose time cannot be read counts as old, so a missing stamp lets the first pruning run.
bool OlderThan(const fs::path& path, std::chrono::days age) {
  std::error_code error;
  const auto written = fs::last_write_time(path, error);
  return error || written + age < fs::file_time_type::clock::now();
}

}  // namespace

std::string Cached(const Hash& key, const std::function<std::string()>& make) {
  const fs::path path = CacheFolder() / key.Hex();
  // An empty file counts as a miss, so an empty result is made anew each time.
  if (auto kept = ReadFile(path); kept && !kept->empty()) {
    std::error_code error;
    fs::last_write_time(path, fs::file_time_type::clock::now(), error);
    return std::move(*kept);
  }
  std::string made = make();
  (void)WriteAtomically(path, made);
  return made;
}

void PruneCache() {
  const fs::path stamp = CacheFolder() / "pruned";
  // The stamp is renewed before the sweep, which limits sweeps to about one a day.
  if (!OlderThan(stamp, std::chrono::days(1)) || !WriteAtomically(stamp, "")) return;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(CacheFolder(), error)) {
    if (OlderThan(entry.path(), std::chrono::days(30))) fs::remove(entry.path(), error);
  }
}

bool WriteAtomically(const std::string& path, std::string_view bytes) {
  std::error_code error;
  fs::create_directories(fs::path(path).parent_path(), error);
  // The thread's id keeps two writers of one path apart, and staying in the same folder lets
  // rename replace the target in one step.
  const std::string temporary = fmt::format("{}.{}.tmp", path, gettid());
  std::ofstream file(temporary, std::ios::binary);
  file.write(bytes.data(), std::ssize(bytes));
  file.close();
  // Checked after close, so a failed last flush counts too.
  if (file && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  fs::remove(temporary, error);
  return false;
}

}  // namespace quandrel::bake
