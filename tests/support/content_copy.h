#pragma once

#include <filesystem>

#include "engine/base/files.h"
#include "platform/temporary_folder.h"

namespace quandrel {

// While it lives, the game reads a temporary folder of links to the baked files. Files may be added
// to it and removed from it, but writing to one of the links would change the real file.
class ContentCopy {
 public:
  ContentCopy() {
    for (const std::string& path : ListContent("", "")) {
      const std::filesystem::path link = _folder.Path() + "/" + path;
      std::filesystem::create_directories(link.parent_path());
      std::filesystem::create_symlink(ContentFile(path), link);
    }
    SetContentRoot(_folder.Path());
  }
  ~ContentCopy() { SetContentRoot(_realRoot); }

 private:
  std::string _realRoot = ContentRoot();
  TemporaryFolder _folder;
};

}  // namespace quandrel
