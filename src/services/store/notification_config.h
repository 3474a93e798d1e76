#pragma once

#include <string>
#include <vector>

#include "engine/content/field.h"

namespace quandrel {

struct NotificationData {
  FIELD(std::string, title);
  FIELD(std::string, message);
  FIELD(int, deliveryDay);  // days after today; a daily notification has none
  FIELD(int, deliveryHour);
  FIELD(int, deliveryMinute);
};

struct NotificationConfig {
  FIELD(std::vector<NotificationData>, scheduleNotifications);
  FIELD(std::vector<NotificationData>, dailyNotification);
};

}  // namespace quandrel
