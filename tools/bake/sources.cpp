/*
 * Takes a sorted listing of the content folder once, at construction, and answers each later List
 * from it, while reads go to the disk each time. A file created afterwards can thus be read by its
 * path but is not listed.
 */
#include "bake/sources.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "engine/base/files.h"

namespace quandrel::bake {
namespace {

std::string ReadOrThrow(const std::string& path) {
  auto bytes = ReadFile(path);
  if (!bytes) throw ContentError(SourceLine::At(path, 1), "the file cannot be read");
  return std::move(*bytes);
}

}  // namespace

Sources::Sources(std::string contentFolder, std::string packageFolder, ToolVersions tools)
    : _contentFolder(std::move(contentFolder)),
      _packageFolder(std::move(packageFolder)),
      _tools(std::move(tools)) {
  while (_contentFolder.ends_with('/')) _contentFolder.pop_back();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(_contentFolder)) {
    if (entry.is_regular_file() && !entry.path().filename().native().starts_with('.')) {
      _paths.push_back(entry.path().native().substr(_contentFolder.size() + 1));
    }
  }
  // The directory iterator promises no order, so without this the listing could differ between
  // machines.
  std::ranges::sort(_paths);
}

std::vector<std::string> Sources::List(std::string_view suffix) const {
  std::vector<std::string> paths;
  for (const std::string& path : _paths) {
    if (path.ends_with(suffix)) paths.push_back(path);
  }
  return paths;
}

std::string Sources::Read(std::string_view contentPath) const {
  return ReadOrThrow(fmt::format("{}/{}", _contentFolder, contentPath));
}

std::string Sources::ReadPackageFile(std::string_view path) const {
  return ReadOrThrow(fmt::format("{}/{}", _packageFolder, path));
}

SourceLine Sources::Line(std::string_view contentPath, int line) const {
  return SourceLine::At(fmt::format("{}/{}", _contentFolder, contentPath), line);
}

}  // namespace quandrel::bake
