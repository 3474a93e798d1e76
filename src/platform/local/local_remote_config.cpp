/*
 * Serves remote values from a JSON file. Fetch reads them into `_fetched`, and they stay out of
 * use until Activate copies them to `_active`. The first fetch also starts a watch that rereads
 * the file each second and compares it with `_fileText`, the last text read, whether or not that
 * text was valid.
 */
#include "platform/local/local_remote_config.h"

#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "platform/device.h"

namespace quandrel {
namespace {

constexpr float kWatchSeconds = 1;

}  // namespace

void LocalRemoteConfig::Fetch(Cache cache, std::function<void(TaskEnd)> done) {
  lastCacheRule = cache;
  _lastFetch.status = FetchStatus::Pending;
  _host.Later(delay, [this, done] {
    std::optional<std::string> error = "the device is offline";
    if (Device::IsReachable()) {
      _fileText = ReadFile(_path);
      error = TakeValues();
    }
    if (error) LogWarning("remote values: {}", *error);
    _lastFetch = {error ? FetchStatus::Error : FetchStatus::Success, Clock::Now(), {}};
    // Started once, even when this fetch failed, so a file that is mended later is still noticed.
    if (!std::exchange(_watching, true)) Watch();
    done(error ? TaskEnd::Failed : TaskEnd::Completed);
  });
}

void LocalRemoteConfig::Activate(Action done) {
  _host.Later(0, [this, done] {
    _active = _fetched;
    done();
  });
}

// Returns the error, or nothing on success. The values are gathered apart and moved in at the end,
// so one bad entry leaves the earlier `_fetched` whole.
std::optional<std::string> LocalRemoteConfig::TakeValues() {
  if (!_fileText) return fmt::format("{} cannot be read", _path);
  const auto object = nlohmann::json::parse(*_fileText, nullptr, /*allow_exceptions=*/false);
  if (!object.is_object()) return fmt::format("{} is not a JSON object", _path);

  Values values;
  for (const auto& entry : object.items()) {
    const nlohmann::json& value = entry.value();
    if (value.is_structured() || value.is_null())
      return fmt::format("\"{}\" in {} is not a text", entry.key(), _path);
    // A text is taken without its quotes; a number or a boolean becomes its JSON form, so true is
    // stored as "true".
    values[entry.key()] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  _fetched = std::move(values);
  return std::nullopt;
}

void LocalRemoteConfig::Watch() {
  _host.Later(kWatchSeconds, [this] {
    // Rearmed first, so the early returns below do not end the watch.
    Watch();
    if (!Device::IsReachable()) return;
    std::optional<std::string> text = ReadFile(_path);
    // A file that vanishes counts as a change too: onUpdate reports once that it cannot be read,
    // and the next round finds nothing new.
    if (text == _fileText) return;
    _fileText = std::move(text);
    onUpdate.Raise(TakeValues());
  });
}

}  // namespace quandrel
