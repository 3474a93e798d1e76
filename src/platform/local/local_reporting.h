/*
 * Declares the analytics and attribution services that write to a shared ServiceLog instead of
 * sending anything. Analytics holds events back until collection is enabled and raises onEvent for
 * listeners in the program, while attribution funnels its calls through one private Write.
 */
#pragma once

#include <exception>
#include <optional>

#include "engine/base/log.h"
#include "engine/scene/event.h"
#include "platform/local/service_log.h"
#include "platform/sdk/attribution_sdk.h"

namespace quandrel {

// Writes events to the service log. As the crash reporter it also writes every logged error, and
// the exception that ends the program.
class LocalAnalytics : public AnalyticsSdk {
 public:
  explicit LocalAnalytics(ServiceLog& log) : _log(log) {}
  ~LocalAnalytics() override;

  void EnableCollection() override { _collecting = true; }
  void ReportUncaughtExceptionsAsFatal() override;
  void SetUserId(const std::string& id) override;
  void SetUserProperty(const std::string& property, const std::string& value) override;
  void LogEvent(const AnalyticsEvent& event) override;

  // Raised after the event is logged, and not at all while collection is off.
  Event<const AnalyticsEvent&> onEvent;

 private:
  // Must outlive this object: the error listener and the terminate handler write to it.
  ServiceLog& _log;
  bool _collecting = false;
  // Empty until crash reporting is asked for. A repeated request replaces the listener, so an
  // error is not logged twice.
  std::optional<LogListener> _errorListener;
};

class LocalAttribution : public AttributionSdk {
 public:
  explicit LocalAttribution(ServiceLog& log) : _log(log) {}

  void SetDebugLogging(bool on) override { _debug = on; }
  void SetUp(const std::string& devKey, const std::string& appId) override;
  void EnableConsentDataCollection() override { Write("collect_consent_data", "", {}); }
  void SetCustomerUserId(const std::string& id) override { Write("user_id", id, {}); }
  void Start() override { Write("start", "", {}); }
  void SendEvent(const std::string& name, const AttributionValues& values) override;
  void SendAdRevenue(const AdRevenueRecord& record) override;

 private:
  void Write(std::string_view kind, std::string_view name, const AnalyticsParameters& parameters);

  ServiceLog& _log;
  // Adds a debug message to each write; the service log gets its line either way.
  bool _debug = false;
};

}  // namespace quandrel
