/*
 * Sends events to analytics with each parameter's text turned into a typed value, or writes them
 * as debug lines. LogEventManager holds one service and forwards to it; until its Init has run
 * there is none, and what is sent is dropped. On the way to the SDK, a parameter is tried as a
 * whole number, then as a real one, and stays text if neither fits.
 */
#include "services/analytics/log_service.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "publisher_sdk/repos/z_device_info_repo.h"

namespace quandrel {
namespace {

// Gives a number only if the whole trimmed text reads as one: "12" does, while "12px", an empty
// text and a value out of the type's range give none.
template <class Number>
std::optional<Number> ReadWhole(std::string_view text) {
  text = Trim(text);
  // std::from_chars takes no leading plus, so without this "+5" would stay text.
  if (text.starts_with('+')) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// Only commas before the decimal point go: "1,234.5" becomes "1234.5", but "1.2,3" keeps its comma
// and so won't read as a number.
std::string WithoutThousandsSeparators(std::string text) {
  const auto wholeEnd = std::ranges::find(text, '.');
  if (!text.starts_with(',')) text.erase(std::remove(text.begin(), wholeEnd, ','), wholeEnd);
  return text;
}

// "7" goes out as the integer 7, "1,234" as the real 1234 and "lv_6" as text.
AnalyticsValue Typed(const EventParameter& parameter) {
  if (parameter.key == "level") return parameter.text;
  if (const auto integer = ReadWhole<int64_t>(parameter.text)) return *integer;
  const auto real = ReadWhole<double>(WithoutThousandsSeparators(parameter.text));
  // std::from_chars also reads "inf" and "nan" as reals; those stay text.
  if (real && std::isfinite(*real)) return *real;
  return parameter.text;
}

}  // namespace

void AnalyticsLogService::Init() {
  _sdk.EnableCollection();
  _sdk.ReportUncaughtExceptionsAsFatal();
  _sdk.SetUserId(publisher::ZDeviceInfoRepo::DeviceId());
}

void AnalyticsLogService::LogEvent(const std::string& eventName,
                                   const EventParameters& parameters) {
  AnalyticsEvent event{eventName, {}};
  for (const EventParameter& parameter : parameters)
    event.parameters.emplace_back(parameter.key, Typed(parameter));
  _sdk.LogEvent(event);
}

void AnalyticsLogService::LogUserProperties(const std::string& property, const std::string& value) {
  _sdk.SetUserProperty(property, value);
}

void EditorLogService::LogEvent(const std::string& eventName, const EventParameters& parameters) {
  std::string line = "EditorLogService | Event: " + eventName;
  for (const auto& [key, text] : parameters) line += fmt::format(" | {}: {}", key, text);
  LogDebug("{}", line);
}

void EditorLogService::LogEvent(const std::string& eventName, int /*level*/,
                                const EventParameters& parameters) {
  // Here each parameter gets a line of its own, with the event's name repeated.
  for (const auto& [key, text] : parameters)
    LogDebug("EditorLogService: event {}| key: {} |value: {}", eventName, key, text);
}

void EditorLogService::LogUserProperties(const std::string& property, const std::string& value) {
  LogDebug("EditorLogService: UserProperties {} | value: {}", property, value);
}

// The service keeps a reference to the SDK, which must therefore outlive this manager's use of it.
void LogEventManager::Init(AnalyticsSdk& sdk) {
  _logServices = std::make_unique<AnalyticsLogService>(sdk);
  _logServices->Init();
}

void LogEventManager::LogEvent(const std::string& eventName, const EventParameters& parameters) {
  if (_logServices) _logServices->LogEvent(eventName, parameters);
}

void LogEventManager::SetUserProperties(const std::string& property, const std::string& value) {
  if (_logServices) _logServices->LogUserProperties(property, value);
}

}  // namespace quandrel
