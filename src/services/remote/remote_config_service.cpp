/*
 * Fetches the remote values once and answers typed reads from whatever values are active at that
 * moment. Init listens for updates before it starts the fetch, and the result arrives in
 * OnFetchEnd. A successful fetch is activated before completion is raised, while the other
 * outcomes raise it straight away. A later update goes through OnUpdate, which activates and
 * raises completion again, so a listener must bear being called more than once.
 */
#include "services/remote/remote_config_service.h"

#include <fmt/chrono.h>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/sdk/sdks.h"
#include "services/remote/remote_config_value.h"

namespace quandrel {
namespace {

constexpr std::string_view kFetchedVersionKey = "current_version";

std::string TimeText(Clock::TimePoint time) {
  return fmt::format("{:%F %T}", fmt::gmtime(std::chrono::system_clock::to_time_t(time)));
}

std::string_view Describe(RemoteConfigSdk::TaskEnd end) {
  if (end == RemoteConfigSdk::TaskEnd::Canceled) return "Fetch canceled.";
  if (end == RemoteConfigSdk::TaskEnd::Failed) return "Fetch encountered an error.";
  return "Fetch completed successfully!";
}

}  // namespace

void RemoteConfigService::Init() {
  _remoteConfig.onUpdate.Add(this, [this](const auto& error) { OnUpdate(error); });

  // A changed app version bypasses the cache, so a new build does not start on values cached for
  // the old one. With "1.2" stored and "1.3" running the fetch ignores the cache; at the next
  // start "1.3" is stored and the cache is allowed.
  const bool newVersion = Preferences::GetString(kFetchedVersionKey) != Device::AppVersion();
  if (newVersion) {
    Preferences::SetString(kFetchedVersionKey, Device::AppVersion());
    Preferences::Save();
  }
  _remoteConfig.Fetch(newVersion ? RemoteConfigSdk::Cache::Ignore : RemoteConfigSdk::Cache::Allow,
                      WhileAlive(this, [this](auto end) { OnFetchEnd(end); }));
}

void RemoteConfigService::OnFetchEnd(RemoteConfigSdk::TaskEnd end) {
  LogDebug("{}", Describe(end));
  // The SDK's own record decides what happens next; `end` serves the log line alone.
  const RemoteConfigSdk::FetchInfo info = _remoteConfig.LastFetch();
  switch (info.status) {
    case RemoteConfigSdk::FetchStatus::Success:
      // Completion waits for the activation, because the getters read active values and listeners
      // would otherwise see the old ones.
      _remoteConfig.Activate(WhileAlive(this, [this, info] {
        LogDebug("Remote data loaded and ready (last fetch time {0}).", TimeText(info.fetchTime));
        OnFetchComplete();
      }));
      return;
    case RemoteConfigSdk::FetchStatus::Throttled:
      LogWarning("Fetch throttled until {}", TimeText(info.throttledUntil));
      break;
    case RemoteConfigSdk::FetchStatus::Error: LogWarning("Fetch failed for unknown reason"); break;
    case RemoteConfigSdk::FetchStatus::Pending:
      LogWarning("Latest Fetch call still pending.");
      break;
  }
  // There is no second fetch, so the game goes on with its defaults.
  OnFetchComplete();
}

void RemoteConfigService::OnUpdate(const std::optional<std::string>& error) {
  if (error) {
    LogWarning("Error occurred while listening: {0}", *error);
  } else {
    _remoteConfig.Activate(WhileAlive(this, [this] { OnFetchComplete(); }));
  }
}

std::string RemoteConfigService::GetStringValue(std::string_view key) const {
  const RemoteConfigSdk::Values& values = _remoteConfig.ActiveValues();
  if (const auto found = values.find(key); found != values.end()) return found->second;
  LogError("not found key {}", key);
  return {};
}

int RemoteConfigService::GetIntValue(std::string_view key) const {
  return ParseInt(GetStringValue(key)).value_or(0);
}

bool RemoteConfigService::GetBoolValue(std::string_view key) const {
  // The inferred type plays no part in the answer: "yes" gives true, while "no", "2" and an empty
  // text give false.
  return RemoteConfigParameter(std::string(key), GetStringValue(key)).BoolValue();
}

float RemoteConfigService::GetFloatValue(std::string_view key) const {
  return ParseFloat(GetStringValue(key)).value_or(0);
}

bool RemoteConfigService::ContainKey(std::string_view key) const {
  return _remoteConfig.ActiveValues().contains(key);
}

}  // namespace quandrel
