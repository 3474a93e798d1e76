#include "platform/safe_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace quandrel {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteAll(int file, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = write(file, contents.data(), contents.size());
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) contents.remove_prefix(written);
  }
  return fsync(file) == 0 ? std::error_code() : LastError();
}

std::error_code WriteToDisk(const std::string& path, std::string_view contents) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (file < 0) return LastError();
  std::error_code error = WriteAll(file, contents);
  if (close(file) != 0 && !error) error = LastError();
  return error;
}

// A second name for the same file, so that there is no moment without the first.
void KeepAs(const std::string& path, const std::string& backupPath) {
  std::error_code error;
  if (!fs::exists(path, error)) return;
  fs::remove(backupPath, error);
  fs::create_hard_link(path, backupPath, error);
  if (error) fs::copy_file(path, backupPath, error);
}

}  // namespace

std::error_code ReplaceFile(const std::string& path, std::string_view contents,
                            const std::string& backupPath) {
  std::error_code ignored;  // a missing folder is reported by the write
  fs::create_directories(fs::path(path).parent_path(), ignored);

  const std::string draft = path + ".new";
  std::error_code error = WriteToDisk(draft, contents);
  if (!error) {
    if (!backupPath.empty()) KeepAs(path, backupPath);
    fs::rename(draft, path, error);
  }
  if (error) fs::remove(draft, ignored);
  return error;
}

std::error_code SetAside(const std::string& path) {
  std::error_code error;
  std::string aside = path + ".unreadable";
  for (int number = 2; fs::exists(aside, error); ++number) {
    aside = path + ".unreadable" + std::to_string(number);
  }
  fs::rename(path, aside, error);
  return error;
}

}  // namespace quandrel
