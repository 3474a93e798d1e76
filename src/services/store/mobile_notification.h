#pragma once

#include "engine/routine/routine.h"
#include "platform/sdk/notification_sdk.h"
#include "services/store/notification_config.h"

namespace quandrel {

class MobileNotification : public Tracked {
 public:
  MobileNotification(PushMessaging& push, NotificationScheduler& scheduler)
      : _push(push), _scheduler(scheduler) {}

  // Plans the notifications afresh, so a daily one fires at most once after each start.
  Routine Init(NotificationConfig config);
  // With `schedule` it repeats every day.
  void SendNotification(const std::string& title, const std::string& message,
                        Clock::TimePoint deliveryTime, bool schedule);
  void CancelAllNotification() { _scheduler.CancelAll(); }

 private:
  void Plan(const NotificationConfig& config);

  PushMessaging& _push;
  NotificationScheduler& _scheduler;
};

}  // namespace quandrel
