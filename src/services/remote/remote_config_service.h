/*
 * Declares the read interface for fetched values and an implementation that sits directly on the
 * SDK. The implementation stores no values, so two reads of one key can differ if an activation
 * came between them. It holds the SDK and the completion event by reference, and both must outlive
 * it.
 */
#pragma once

#include "platform/sdk/remote_config_sdk.h"

namespace quandrel {

// Reading a key that was not fetched is a logged error, and gives 0, false or an empty text.
class IRemoteConfigService {
 public:
  // RemoteConfigManager deletes the service through this interface, which needs a virtual
  // destructor.
  virtual ~IRemoteConfigService() = default;

  virtual void Init() = 0;
  virtual void OnFetchComplete() = 0;
  virtual int GetIntValue(std::string_view key) const = 0;
  virtual bool GetBoolValue(std::string_view key) const = 0;
  virtual std::string GetStringValue(std::string_view key) const = 0;
  virtual float GetFloatValue(std::string_view key) const = 0;
  virtual bool ContainKey(std::string_view key) const = 0;
  virtual RemoteConfigSdk::Values GetAllValue() const = 0;
};

class RemoteConfigService : public IRemoteConfigService, public Tracked {
 public:
  RemoteConfigService(RemoteConfigSdk& sdk, Event<>& fetchComplete)
      : _remoteConfig(sdk), _fetchComplete(fetchComplete) {}

  void Init() override;
  void OnFetchComplete() override { _fetchComplete.Raise(); }
  int GetIntValue(std::string_view key) const override;
  bool GetBoolValue(std::string_view key) const override;
  std::string GetStringValue(std::string_view key) const override;
  float GetFloatValue(std::string_view key) const override;
  bool ContainKey(std::string_view key) const override;
  // The return by value gives the caller a snapshot that a later activation does not change.
  RemoteConfigSdk::Values GetAllValue() const override { return _remoteConfig.ActiveValues(); }

 private:
  void OnFetchEnd(RemoteConfigSdk::TaskEnd end);
  void OnUpdate(const std::optional<std::string>& error);

  RemoteConfigSdk& _remoteConfig;
  // RemoteConfigManager passes its own FetchComplete here.
  Event<>& _fetchComplete;
};

}  // namespace quandrel
