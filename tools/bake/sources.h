#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/tool_versions.h"
#include "engine/base/content_error.h"

namespace quandrel::bake {

// What the baker reads: the content folder and the installed npm packages, and what it draws and
// plays them with.
class Sources {
 public:
  Sources(std::string contentFolder, std::string packageFolder,
          ToolVersions tools = InstalledTools());

  const ToolVersions& Tools() const { return _tools; }

  // Content paths, such as "levels/001/art.svg", that end in `suffix`, sorted.
  std::vector<std::string> List(std::string_view suffix) const;
  // Both throw ContentError if the file cannot be read.
  std::string Read(std::string_view contentPath) const;
  std::string ReadPackageFile(std::string_view path) const;
  // A line of a content file, for a ContentError.
  SourceLine Line(std::string_view contentPath, int line = 1) const;

 private:
  std::string _contentFolder;
  std::string _packageFolder;
  ToolVersions _tools;
  std::vector<std::string> _paths;
};

}  // namespace quandrel::bake
