/*
 * Builds the messages whose names the caller chooses and lists their fields for sending and
 * storing. The base constructor fills the common facts and takes the event's next number.
 */
#include "publisher_sdk/messages/custom_logs.h"

#include "publisher_sdk/data/json_util.h"

namespace quandrel::publisher {

ZEventLog::ZEventLog(std::string eventName, const Json& param, std::optional<int> currentLevel)
    : BaseZorvinLog(kEvent), eventName(std::move(eventName)), currentLevel(currentLevel) {
  // An empty object leaves paramsStr null. OwnFields does not mark it for removal, so the key is
  // still sent.
  if (!param.empty()) paramsStr = JsonUtil::Dump(param);
}

LogFields ZEventLog::OwnFields() {
  return {{"eventName$", &eventName},
          {"paramsStr", &paramsStr},
          {"currentLevel", &currentLevel, kRemoveIfNull}};
}

// A negative priority is raised to 0: -3 becomes 0, and 4 stays 4.
ZPropertyLog::ZPropertyLog(std::string pName, std::string pValue, int priority,
                           std::optional<int> currentLevel)
    : BaseZorvinLog(kEvent),
      pName(std::move(pName)),
      pValue(std::move(pValue)),
      priority(std::max(priority, 0)),
      currentLevel(currentLevel) {}

LogFields ZPropertyLog::OwnFields() {
  return {{"pName$", &pName},
          {"pValue$", &pValue},
          {"priority", &priority},
          {"currentLevel", &currentLevel, kRemoveIfNull}};
}

}  // namespace quandrel::publisher
