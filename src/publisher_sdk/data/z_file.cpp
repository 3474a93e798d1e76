/*
 * Keeps one text file at a path settled in the constructor. Save replaces the whole content, and
 * Append is a Load followed by such a Save, so its cost grows with the file.
 */
#include "publisher_sdk/data/z_file.h"

#include <filesystem>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "platform/safe_file.h"
#include "publisher_sdk/host/client_context.h"

namespace quandrel::publisher {

namespace fs = std::filesystem;

ZFile::ZFile(std::string_view fileName) {
  const fs::path folder = ClientContext::Instance().persistentDataPath;
  if (folder.empty()) return;
  _path = folder / "data" / fileName;
  // "Sdk/Data" ends up as data/Sdk/Data.txt under the persistent folder.
  if (!_path.ends_with(".txt")) _path += ".txt";
}

std::optional<std::string> ZFile::Load() const {
  std::error_code error;
  return fs::is_regular_file(_path, error) ? ReadFile(_path) : std::nullopt;
}

void ZFile::Save(std::string_view text) const {
  if (_path.empty()) return;
  // Said once, until a write succeeds again.
  if (const std::error_code error = ReplaceFile(_path, text)) {
    // exchange gives the flag's old value, so of several threads failing at once only one logs.
    if (!_warned.exchange(true)) LogWarning("can't save {}: {}", _path, error.message());
  } else {
    _warned = false;
  }
}

void ZFile::Append(std::string_view text) const { Save(Load().value_or("").append(text)); }

void ZFile::Delete() const { fs::remove(_path); }

}  // namespace quandrel::publisher
