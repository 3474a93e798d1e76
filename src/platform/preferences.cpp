/*
 * Keeps all preferences in one JSON object in memory and writes it out as a whole. Setters change
 * the object and mark it changed, Save records a wish, and Flush writes when both are there and
 * the store has a path. Open loads the file, or the backup if the file can't be used, and Close
 * writes what is left and returns to an empty store in memory. The state is a single global
 * without a lock.
 */
#include "platform/preferences.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "platform/json_limits.h"
#include "platform/safe_file.h"

namespace quandrel {
namespace {

using Json = nlohmann::json;

struct Store {
  std::string path;  // empty: in memory only
  Json values = Json::object();
  Json previous = Json::object();  // the backup as it was found at the start
  // Differs from what is on disk; saveWanted says that someone asked for a write. Flush needs
  // both.
  bool changed = false;
  bool saveWanted = false;
  // The unreadable file could not be moved away, so Write must try again before it may replace
  // anything.
  bool unreadableInPlace = false;
  bool warned = false;

  std::string BackupPath() const { return path + ".previous"; }
};

Store store;

std::optional<Json> ReadValues(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error) || !WithinJsonFileSize(path))
    return std::nullopt;
  Json values = ParseWithinLimits<Json>(ReadFile(path).value_or(""));
  // Valid JSON of another kind, such as an array, counts as unreadable too, since the rest of the
  // code looks values up by key.
  if (!values.is_object()) return std::nullopt;
  return values;
}

// A key a line, so that a person can read it and a value's depth cannot make it larger.
std::string Format(const Json& values) {
  std::string text = "{";
  for (auto entry = values.begin(); entry != values.end(); ++entry) {
    text += entry == values.begin() ? "\n  " : ",\n  ";
    text += Json(entry.key()).dump(-1, ' ', false, Json::error_handler_t::replace);
    text += ": ";
    text += entry.value().dump(-1, ' ', false, Json::error_handler_t::replace);
  }
  return text + "\n}\n";
}

std::error_code SetAsideUnreadable() {
  const std::error_code error = SetAside(store.path);
  // A file that is already gone is no obstacle; after any other failure it still stands in the
  // way.
  store.unreadableInPlace = error && error != std::errc::no_such_file_or_directory;
  return error;
}

std::error_code Write() {
  // An unreadable file must neither be overwritten nor become the backup.
  if (store.unreadableInPlace) {
    if (const std::error_code error = SetAsideUnreadable()) return error;
  }
  return ReplaceFile(store.path, Format(store.values), store.BackupPath());
}

const Json& Find(std::string_view key) {
  // A missing key reads as null, which fails the type check of every getter and so gives the
  // fallback.
  static const Json kNone;
  const auto found = store.values.find(key);
  return found == store.values.end() ? kNone : *found;
}

void Set(std::string_view key, Json value) {
  Json& slot = store.values[key];
  // JSON numbers compare by value, so 1 equals 1.0. Without the second test, setting 1.0 over a
  // stored 1 would be skipped, and GetFloat would go on returning its fallback. A new key starts
  // as null, so its first value counts as a change.
  if (slot == value && slot.is_number_float() == value.is_number_float()) return;
  slot = std::move(value);
  store.changed = true;
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
  const Json& value = Find(key);
  return value.is_number_integer() ? value.get<int>() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
  const Json& value = Find(key);
  return value.is_number_float() ? value.get<float>() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  const Json& value = Find(key);
  return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, value); }

bool Preferences::HasKey(std::string_view key) { return store.values.contains(key); }

std::optional<std::string> Preferences::GetJson(std::string_view key) {
  const auto found = store.values.find(key);
  if (found == store.values.end()) return std::nullopt;
  return found->dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<std::string> Preferences::GetPreviousString(std::string_view key) {
  const auto found = store.previous.find(key);
  if (found == store.previous.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

void Preferences::DeleteKey(std::string_view key) {
  if (store.values.erase(key) > 0) store.changed = true;
}

void Preferences::DeleteAll() {
  // Clearing keeps the value an object, so later lookups and sets still work.
  store.values.clear();
  store.changed = true;
}

void Preferences::Save() { store.saveWanted = true; }

void Preferences::Flush() {
  // The exchange comes first, so the request is used up even when there is nothing to write.
  if (!std::exchange(store.saveWanted, false) || !store.changed || store.path.empty()) return;
  const std::error_code error = Write();
  if (error && !store.warned) LogWarning("can't save {}: {}", store.path, error.message());
  // After a failure the store stays changed, so the next Save leads to another try, and the
  // warning is not repeated until a write has succeeded.
  store.changed = store.warned = static_cast<bool>(error);
}

void Preferences::Open(const std::string& folder) {
  store = Store{.path = std::filesystem::path(folder) / "preferences.json"};
  RemoveDrafts(store.path);
  std::optional<Json> backup = ReadValues(store.BackupPath());
  // Copied, because the backup may become the live values below, and later saves replace the file
  // it came from.
  if (backup) store.previous = *backup;
  if (auto values = ReadValues(store.path)) {
    store.values = std::move(*values);
    return;
  }
  if (std::error_code error; std::filesystem::exists(store.path, error)) {
    LogWarning("{} is unreadable: setting it aside and using the last good one", store.path);
    SetAsideUnreadable();
  }
  if (backup) {
    store.values = std::move(*backup);
    // Makes the next save write the restored values back to the main file. With no main file in
    // place, that save leaves the existing backup as it is.
    store.changed = true;
  }
}

void Preferences::Close() {
  // Flush does nothing without a request, so changes that nobody asked to save are written here as
  // well.
  Save();
  Flush();
  store = Store{};
}

}  // namespace quandrel
