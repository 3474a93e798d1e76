/*
 * Replaces a file by writing a draft beside it, forcing the draft to disk and renaming it over the
 * old one. The draft shares the folder because a rename is a single step only within one file
 * system. Drafts carry a common ending, by which RemoveDrafts finds those left behind.
 */
#include "platform/safe_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <fmt/core.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace quandrel {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() { return {errno, std::generic_category()}; }

std::error_code WriteAll(int file, std::string_view contents) {
  // One write may take only part of the contents, so it goes on with the rest; an interrupted call
  // is simply repeated.
  while (!contents.empty()) {
    const ssize_t written = write(file, contents.data(), contents.size());
    if (written < 0 && errno != EINTR) return LastError();
    if (written > 0) contents.remove_prefix(written);
  }
  // The data must be on disk before the rename, or a power cut could leave the new name on an
  // incomplete file.
  return fsync(file) == 0 ? std::error_code() : LastError();
}

constexpr std::string_view kDraftEnding = ".new-";

// A draft of the file's new contents under a name that no other writer has.
std::error_code WriteDraft(const std::string& path, std::string_view contents, std::string& draft) {
  draft = fmt::format("{}{}XXXXXX", path, kDraftEnding);
  const int file = mkostemp(draft.data(), O_CLOEXEC);
  if (file < 0) {
    // Tells ReplaceFile that there is no draft to remove.
    draft.clear();
    return LastError();
  }
  std::error_code error = WriteAll(file, contents);
  // Closing can report a write error too, but an earlier error is the one to keep.
  if (close(file) != 0 && !error) error = LastError();
  return error;
}

// A second name for the same file, so that there is no moment without the first.
void KeepAs(const std::string& path, const std::string& backupPath) {
  std::error_code error;
  if (!fs::exists(path, error)) return;
  // A hard link can't be made over an existing name. The rename that follows gives `path` to the
  // draft, while the backup name keeps the old contents.
  fs::remove(backupPath, error);
  fs::create_hard_link(path, backupPath, error);
  // For file systems without hard links.
  if (error) fs::copy_file(path, backupPath, error);
}

}  // namespace

std::error_code ReplaceFile(const std::string& path, std::string_view contents,
                            const std::string& backupPath) {
  std::error_code ignored;  // a missing folder is reported by the write
  fs::create_directories(fs::path(path).parent_path(), ignored);

  std::string draft;
  std::error_code error = WriteDraft(path, contents, draft);
  if (!error) {
    // Done once the draft is complete, so a failed write, as on a full disk, leaves the earlier
    // backup alone.
    if (!backupPath.empty()) KeepAs(path, backupPath);
    fs::rename(draft, path, error);
  }
  if (error && !draft.empty()) fs::remove(draft, ignored);
  return error;
}

void RemoveDrafts(const std::string& path) {
  const fs::path file(path);
  const std::string prefix = file.filename().string() + std::string(kDraftEnding);
  std::error_code error;
  for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end;
       entry.increment(error)) {
    if (entry->path().filename().string().starts_with(prefix)) {
      std::error_code ignored;
      fs::remove(entry->path(), ignored);
    }
  }
}

std::error_code SetAside(const std::string& path) {
  std::error_code error;
  std::string aside = path + ".unreadable";
  // With ".unreadable" and ".unreadable2" taken, the file becomes ".unreadable3".
  for (int number = 2; fs::exists(aside, error); ++number) {
    aside = path + ".unreadable" + std::to_string(number);
  }
  fs::rename(path, aside, error);
  return error;
}

}  // namespace quandrel
