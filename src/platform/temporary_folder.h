#pragma once

#include <string>

namespace quandrel {

// A new, empty folder that is deleted with everything in it when this object is.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& Path() const { return _path; }

 private:
  std::string _path;
};

}  // namespace quandrel
