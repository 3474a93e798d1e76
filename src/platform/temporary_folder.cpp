/*
 * Makes a uniquely named folder in the system's temporary directory and removes it with the
 * object.
 */
#include "platform/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace quandrel {

TemporaryFolder::TemporaryFolder()
    : _path(std::filesystem::temp_directory_path() / "quandrel-XXXXXX") {
  // mkdtemp overwrites the six X's in place, so _path holds the real name from here on.
  if (mkdtemp(_path.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(), "can't make " + _path);
  }
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code remove_all reports a failure instead of throwing it out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace quandrel
