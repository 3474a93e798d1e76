/*
 * Turns analytics and attribution calls into lines of the service log, and hooks the process's
 * terminate handler so that a fatal exception leaves a line too. That handler is a plain function
 * with no object, so it finds its log through the file-wide crashLog, which
 * ReportUncaughtExceptionsAsFatal sets and the destructor clears. Events and user properties wait
 * for collection to be enabled; user ids and errors are written regardless.
 */
#include "platform/local/local_reporting.h"

#include <cstdlib>
#include <utility>

namespace quandrel {
namespace {

ServiceLog* crashLog = nullptr;
std::terminate_handler outerHandler = nullptr;

// Rethrowing is how the current exception's type and text are reached. Terminate can also be
// called with no exception in flight, and then the answer is "terminated".
std::string DescribeUncaughtException() {
  try {
    if (const std::exception_ptr failure = std::current_exception())
      std::rethrow_exception(failure);
  } catch (const std::exception& failure) {
    return failure.what();
  } catch (...) {
    return "an unknown exception";
  }
  return "terminated";
}

[[noreturn]] void ReportAndTerminate() {
  crashLog->Write("crash", "fatal", DescribeUncaughtException());
  // The handler that was there before still gets its turn. A terminate handler must not return,
  // hence the abort should the outer one do so.
  if (outerHandler) outerHandler();
  std::abort();
}

}  // namespace

LocalAnalytics::~LocalAnalytics() {
  // Puts the outer handler back unless the hook belongs to another log or was never set.
  if (crashLog != &_log) return;
  std::set_terminate(outerHandler);
  crashLog = nullptr;
}

void LocalAnalytics::ReportUncaughtExceptionsAsFatal() {
  // Installs the handler on the first call only. A second set_terminate would hand back
  // ReportAndTerminate as the outer handler, and it would then call itself without end.
  if (!std::exchange(crashLog, &_log)) outerHandler = std::set_terminate(ReportAndTerminate);
  _errorListener.emplace([this](LogSeverity severity, std::string_view message) {
    if (severity == LogSeverity::Error) _log.Write("crash", "error", message);
  });
}

void LocalAnalytics::SetUserId(const std::string& id) { _log.Write("analytics", "user_id", id); }

void LocalAnalytics::SetUserProperty(const std::string& property, const std::string& value) {
  if (_collecting) _log.Write("analytics", "user_property", property, {{"value", value}});
}

void LocalAnalytics::LogEvent(const AnalyticsEvent& event) {
  if (!_collecting) return;
  _log.Write("analytics", "event", event.name, event.parameters);
  onEvent.Raise(event);
}

void LocalAttribution::SetUp(const std::string& /*devKey*/, const std::string& appId) {
  Write("set_up", appId, {});
}

void LocalAttribution::SendEvent(const std::string& name, const AttributionValues& values) {
  Write("event", name, {values.begin(), values.end()});
}

void LocalAttribution::SendAdRevenue(const AdRevenueRecord& record) {
  AnalyticsParameters parameters{{"mediation", std::string(NameOf(record.mediationNetwork))},
                                 {"currency", record.currency},
                                 {"revenue", record.revenue}};
  // ServiceLog assigns parameters by key in this order, so an extra named "currency" would replace
  // the one above.
  parameters.insert(parameters.end(), record.extras.begin(), record.extras.end());
  Write("ad_revenue", record.monetizationNetwork, parameters);
}

void LocalAttribution::Write(std::string_view kind, std::string_view name,
                             const AnalyticsParameters& parameters) {
  if (_debug) LogDebug("attribution: {} {}", kind, name);
  _log.Write("attribution", kind, name, parameters);
}

}  // namespace quandrel
