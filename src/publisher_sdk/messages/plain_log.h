#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/enum.h"
#include "publisher_sdk/repos/ad_type.h"

namespace quandrel::publisher {

NAMED_ENUM(LevelStatus, Fail, Pass, ReplayPass, ReplayFail, Skip, Start);
NAMED_ENUM(FlowType, Source, Sink);

class DataWrapper;

enum KeyOption { kAlways, kRemoveIfNull, kIgnore };

// One field of a message. A key that ends in "$" is one of the service's sort keys, and in "$$" a
// distribution key; the data file has the field under the bare name.
struct LogField {
  std::string_view key;
  std::variant<bool*, int*, int64_t*, double*, std::string*, std::optional<int>*,
               std::optional<double>*, std::optional<std::string>*, LevelStatus*, FlowType*,
               ZorvinAnalytics::AdType*>
      value;
  KeyOption option = kAlways;
};
using LogFields = std::vector<LogField>;

// Asks for a message that captures and counts nothing, to be filled from the data file.
struct Blank {};

// A message for the analytics service: construct it, then Send. Any thread.
// Every class of message is listed in log_json.cpp.
class PlainLog {
 public:
  virtual ~PlainLog() = default;

  int64_t CreatedTime() const { return clientCreateDate; }
  virtual std::string Event() const = 0;
  virtual LogFields Fields() = 0;

  // Queues a copy and returns at once. With no Client running it does nothing.
  virtual void Send();
  DataWrapper Wrap() const;

  int64_t clientCreateDate = 0;
};

// The facts that every message carries, as they stood when it was made.
class BaseZorvinLog : public PlainLog {
 public:
  LogFields Fields() final;

  std::string appVersion;
  std::optional<std::string> abTestingValue, abTestingVariable;
  int retentionDay = 0;
  int level = 0;
  int sessionId = 0;
  std::string sessionUid;
  int inAppCount = 0;
  int adCount = 0, interAdCount = 0, rewardAdCount = 0;
  std::string uuid;
  double inAppLtv = 0, maxInApp = 0;
  std::string ltvIsoCurrencyCode;
  std::optional<double> adLtv;
  int64_t sessionsSum = 0;
  int activeDays = 0;
  int apiId = 0;  // counts this event's messages on the device, from 0

 protected:
  BaseZorvinLog() = default;
  explicit BaseZorvinLog(const std::string& event);

  virtual LogFields OwnFields() = 0;
};

}  // namespace quandrel::publisher
