#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace quandrel {

// Bounds for the JSON of a file that anything may have written: a save game edited by hand, or
// damaged. Copying, comparing and writing a value recurse, so depth must be bounded before them.
inline constexpr int kMaxJsonDepth = 64;
inline constexpr std::uintmax_t kMaxJsonFileBytes = 16 << 20;

// Parses `text` into `Json`, or gives a discarded value when it is not JSON or nests too deeply.
template <class Json>
Json ParseWithinLimits(std::string_view text) {
  bool tooDeep = false;
  Json value = Json::parse(
      text,
      [&](int depth, typename Json::parse_event_t, Json&) {
        if (depth > kMaxJsonDepth) tooDeep = true;
        return !tooDeep;
      },
      false);
  return tooDeep ? Json(Json::value_t::discarded) : value;
}

// Whether the file is small enough to be read at all.
inline bool WithinJsonFileSize(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  return !error && size <= kMaxJsonFileBytes;
}

}  // namespace quandrel
