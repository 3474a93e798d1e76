#pragma once

#include "publisher_sdk/messages/plain_log.h"

namespace quandrel::publisher {

// A step of a funnel. A device should reach the steps once each, in order of priority from 0;
// anything else is logged as an error and sent all the same.
class ZFunnelLog : public BaseZorvinLog {
 public:
  ZFunnelLog(std::string funnelName, std::string action, int priority,
             std::optional<int> currentLevel = {});
  explicit ZFunnelLog(Blank) {}

  std::string Event() const override { return kEvent; }

  std::string funnelName, funnelDay;
  int priority = 0;
  std::string action;
  std::optional<int> currentLevel;

 protected:
  static constexpr const char* kEvent = "z_sdk_funnel_data";

  struct Step {
    std::string funnelName, action;
    int priority;
    std::optional<int> currentLevel;
  };
  explicit ZFunnelLog(Step step);  // records nothing

  bool CheckOrder(std::string_view consequence) const;
  bool Join();  // false if the device had reached this step before
  LogFields OwnFields() override;

 private:
  std::string KeyOf(int step) const { return funnelName + std::to_string(step); }
};

// The same, but a step out of order or repeated is not sent.
class ZFilteredFunnelLog : public ZFunnelLog {
 public:
  ZFilteredFunnelLog(std::string funnelName, std::string action, int priority,
                     std::optional<int> currentLevel = {});
  explicit ZFilteredFunnelLog(Blank blank) : ZFunnelLog(blank) {}

  void Send() override;

  bool logValid = true;

 private:
  LogFields OwnFields() override;
};

}  // namespace quandrel::publisher
