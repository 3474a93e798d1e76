#pragma once

#include "platform/local/local_host.h"
#include "platform/sdk/remote_config_sdk.h"

namespace quandrel {

// Its server is a file that holds a JSON object of texts. From the first fetch on it looks at the
// file every second, and a change is a real-time update.
class LocalRemoteConfig : public RemoteConfigSdk {
 public:
  LocalRemoteConfig(LocalHost& host, std::string path) : _host(host), _path(std::move(path)) {}

  void Fetch(Cache cache, std::function<void(TaskEnd)> done) override;
  FetchInfo LastFetch() const override { return _lastFetch; }
  void Activate(Action done) override;
  const Values& ActiveValues() const override { return _active; }

  // For tests. The file is always read afresh, whatever the fetch allowed.
  float delay = 0;
  std::optional<Cache> lastCacheRule;

 private:
  // Says what is wrong with the file, if anything; otherwise its values are the fetched ones.
  std::optional<std::string> TakeValues();
  void Watch();

  LocalHost& _host;
  std::string _path;
  std::optional<std::string> _fileText;
  FetchInfo _lastFetch;
  Values _fetched, _active;
  bool _watching = false;
};

}  // namespace quandrel
