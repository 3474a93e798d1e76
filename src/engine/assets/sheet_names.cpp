/*
 * Turns the names used in content into sheet paths by string work alone.
 */
#include "engine/assets/sheet_names.h"

#include "engine/base/files.h"

namespace quandrel {

// With no slash, npos + 1 wraps round to 0 and the whole path comes back.
std::string_view LastPart(std::string_view path) { return path.substr(path.rfind('/') + 1); }

bool IsSharedSheet(std::string_view path) { return !path.starts_with("levels/"); }

const std::string* ResolveSheet(const std::vector<std::string>& paths, std::string_view name,
                                std::string_view folder) {
  const std::string* shared = nullptr;
  for (const std::string& path : paths) {
    if (path == name) return &path;
    if (LastPart(path) != name) continue;
    if (FolderOf(path) == folder) return &path;
    // Only remembered, as a later path may still be a better match. Of several shared ones, the
    // last wins.
    if (IsSharedSheet(path)) shared = &path;
  }
  return shared;
}

std::string IconSheetPath(std::string_view name) {
  return "icons/" + std::string(name.substr(kIconPrefix.size()));
}

}  // namespace quandrel
