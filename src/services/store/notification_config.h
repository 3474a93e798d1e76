#pragma once

#include <vector>

#include "engine/content/field.h"
#include "shell/localization/text_key.h"

namespace quandrel {

struct NotificationData {
  FIELD(TextKey, title);
  FIELD(TextKey, message);
  FIELD(int, deliveryDay);  // days after today; a daily notification has none
  FIELD(int, deliveryHour);
  FIELD(int, deliveryMinute);
};

struct NotificationConfig {
  FIELD(std::vector<NotificationData>, scheduleNotifications);
  FIELD(std::vector<NotificationData>, dailyNotification);
};

}  // namespace quandrel
