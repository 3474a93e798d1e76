#pragma once

#include <memory>

#include "services/remote/remote_config_service.h"

namespace quandrel {

// The fetched values. Until Init there are none.
class RemoteConfigManager {
 public:
  // Starts the run's one fetch.
  void Init(RemoteConfigSdk& sdk) {
    _service = std::make_unique<RemoteConfigService>(sdk, FetchComplete);
    _service->Init();
  }

  bool ContainKey(std::string_view key) const { return _service && _service->ContainKey(key); }
  std::string GetStringValue(std::string_view key) const {
    return _service ? _service->GetStringValue(key) : "";
  }
  RemoteConfigSdk::Values GetAllValues() const {
    return _service ? _service->GetAllValue() : RemoteConfigSdk::Values{};
  }

  // Also after a failed fetch, so that nobody waits for ever.
  Event<> FetchComplete;

 private:
  std::unique_ptr<IRemoteConfigService> _service;
};

}  // namespace quandrel
