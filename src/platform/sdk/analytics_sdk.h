/*
 * Gives the game one interface for analytics and crash reports, with each event held as a plain
 * name and a list of typed parameters.
 */
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace quandrel {

using AnalyticsValue = std::variant<std::string, int64_t, double>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

struct AnalyticsEvent {
  std::string name;
  AnalyticsParameters parameters;

  // Parameters compare in order and by type, so int64_t 1 does not equal double 1.0.
  bool operator==(const AnalyticsEvent&) const = default;
};

// Analytics, with its crash reporter.
class AnalyticsSdk {
 public:
  virtual ~AnalyticsSdk() = default;

  virtual void EnableCollection() = 0;
  virtual void ReportUncaughtExceptionsAsFatal() = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetUserProperty(const std::string& property, const std::string& value) = 0;
  virtual void LogEvent(const AnalyticsEvent& event) = 0;
};

}  // namespace quandrel
