#pragma once

#include <memory>

#include "platform/sdk/analytics_sdk.h"
#include "services/analytics/event_parameters.h"

namespace quandrel {

class ILogService {
 public:
  virtual ~ILogService() = default;

  virtual void Init() = 0;
  virtual void LogEvent(const std::string& eventName, const EventParameters& parameters) = 0;
  virtual void LogUserProperties(const std::string& property, const std::string& value) = 0;
};

// Sends "level" as text, and any other parameter as the number that its text reads as, if any.
class AnalyticsLogService : public ILogService {
 public:
  explicit AnalyticsLogService(AnalyticsSdk& sdk) : _sdk(sdk) {}

  void Init() override;
  void LogEvent(const std::string& eventName, const EventParameters& parameters) override;
  void LogUserProperties(const std::string& property, const std::string& value) override;

 private:
  AnalyticsSdk& _sdk;
};

// For a build without analytics: it only writes debug lines.
class EditorLogService : public ILogService {
 public:
  void Init() override {}
  void LogEvent(const std::string& eventName, const EventParameters& parameters) override;
  void LogEvent(const std::string& eventName, int level, const EventParameters& parameters);
  void LogUserProperties(const std::string& property, const std::string& value) override;
};

// Drops what is sent before Init.
class LogEventManager {
 public:
  void Init(AnalyticsSdk& sdk);
  void LogEvent(const std::string& eventName, const EventParameters& parameters);
  void SetUserProperties(const std::string& property, const std::string& value);

 private:
  std::unique_ptr<ILogService> _logServices;
};

}  // namespace quandrel
