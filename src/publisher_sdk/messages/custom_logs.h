#pragma once

#include <nlohmann/json_fwd.hpp>

#include "publisher_sdk/messages/plain_log.h"

namespace quandrel::publisher {

// An event of the caller's own naming. `param` is a JSON object.
class ZEventLog : public BaseZorvinLog {
 public:
  ZEventLog(std::string eventName, const nlohmann::ordered_json& param,
            std::optional<int> currentLevel = {});
  explicit ZEventLog(Blank) {}

  std::string Event() const override { return kEvent; }

  std::string eventName;
  std::optional<std::string> paramsStr;
  std::optional<int> currentLevel;

 private:
  static constexpr const char* kEvent = "z_sdk_event_data";
  LogFields OwnFields() override;
};

// A property of the player, of the caller's own naming.
class ZPropertyLog : public BaseZorvinLog {
 public:
  ZPropertyLog(std::string pName, std::string pValue, int priority,
               std::optional<int> currentLevel = {});
  explicit ZPropertyLog(Blank) {}

  std::string Event() const override { return kEvent; }

  std::string pName, pValue;
  int priority = 0;
  std::optional<int> currentLevel;

 private:
  static constexpr const char* kEvent = "z_sdk_property_data";
  LogFields OwnFields() override;
};

}  // namespace quandrel::publisher
