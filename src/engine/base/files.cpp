/*
 * Reads files and maps content paths to files under one root folder, which Root() holds for the
 * functions that need it.
 */
#include "engine/base/files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace quandrel {
namespace {

namespace fs = std::filesystem;

// Worked out on first use from the program's own path: /a/build/x/y/game gives /a/build/baked.
std::string& Root() {
  static std::string root = [] {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return (program.parent_path() / "../../baked").lexically_normal().string();
  }();
  return root;
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  // A file that shrank since its size was taken makes the read fall short and fail, so no
  // half-filled string gets out.
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    return std::nullopt;
  }
  return bytes;
}

const std::string& ContentRoot() { return Root(); }

void SetContentRoot(std::string folder) { Root() = std::move(folder); }

std::string ContentFile(std::string_view contentPath) {
  return Root() + "/" + std::string(contentPath);
}

bool ContentExists(std::string_view contentPath) {
  std::error_code error;
  return fs::exists(ContentFile(contentPath), error);
}

std::vector<std::string> ListContent(std::string_view folder, std::string_view suffix) {
  std::vector<std::string> paths;
  std::error_code error;
  // A folder that cannot be opened gives an end iterator, hence an empty list.
  for (const auto& entry : fs::recursive_directory_iterator(ContentFile(folder), error)) {
    const std::string& path = entry.path().native();
    if (path.ends_with(suffix) && entry.is_regular_file()) {
      // Drops the root and the slash that ContentFile put after it.
      paths.push_back(path.substr(Root().size() + 1));
    }
  }
  // Directory order is unspecified.
  std::ranges::sort(paths);
  return paths;
}

std::string_view FolderOf(std::string_view contentPath) {
  const size_t slash = contentPath.rfind('/');
  return slash == contentPath.npos ? "" : contentPath.substr(0, slash);
}

}  // namespace quandrel
