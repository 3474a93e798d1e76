/*
 * Sets up push messaging and local notifications, then plans the configured ones. Init waits for
 * the permission answer, clears what was planned before and hands the new plan to the scheduler.
 * Both lists end in SendNotification, with their moments converted from device time to UTC.
 */
#include "services/store/mobile_notification.h"

#include "engine/base/log.h"

namespace quandrel {
namespace {

// The item's time of day by the device's clock, that many days after today.
Clock::TimePoint MomentOf(const NotificationData& item, int days) {
  const auto local = Clock::Today() + std::chrono::days(days) +
                     std::chrono::hours(item.deliveryHour) +
                     std::chrono::minutes(item.deliveryMinute);
  const Clock::TimePoint asUtc(local.time_since_epoch());
  // The inner step estimates the moment, and the outer one takes the offset valid at that
  // estimate, which matters near a clock change. For 09:00 at an offset of two hours, the estimate
  // is 07:00 UTC and so is the result.
  return asUtc - Clock::UtcOffset(asUtc - Clock::UtcOffset(asUtc));
}

}  // namespace

// The config is taken by value because this routine is suspended during the permission wait, when
// a caller's object may be gone.
Routine MobileNotification::Init(NotificationConfig config) {
  LogDebug("setting up push messaging");
  _push.onToken.Add(this, [](const std::string&) { LogDebug("Received a registration token"); });
  _push.onMessageFrom.Add(
      this, [](const std::string& sender) { LogDebug("Received a new message from: {}", sender); });
  _push.EnableTokenRegistration();

  _scheduler.Initialize({"default", "Notifications", "Main notifications"});
  _scheduler.onReceived.Add(this, [](const Notification& notification) {
    LogDebug("Received notification with title: {}", notification.title);
  });
  _scheduler.RequestPermission();
  // Denied or not, the plan is handed over: the system decides what it shows.
  co_await Until([this] {
    return _scheduler.PermissionStatus() != NotificationScheduler::Permission::Pending;
  });
  // Must come before Plan, or it would wipe the new plan as well.
  CancelAllNotification();
  Plan(config);
}

void MobileNotification::Plan(const NotificationConfig& config) {
  for (const NotificationData& item : config.scheduleNotifications)
    SendNotification(Localized(item.title), Localized(item.message),
                     MomentOf(item, item.deliveryDay), false);
  for (const NotificationData& item : config.dailyNotification) {
    // An item for 20:00 is planned for today when the game starts at 19:00, and for tomorrow when
    // it starts at 21:00.
    const bool past = Clock::Now() > MomentOf(item, 0);
    SendNotification(Localized(item.title), Localized(item.message), MomentOf(item, past ? 1 : 0),
                     false);
  }
}

void MobileNotification::SendNotification(const std::string& title, const std::string& message,
                                          Clock::TimePoint deliveryTime, bool schedule) {
  _scheduler.Schedule({title, message, deliveryTime, schedule});
}

}  // namespace quandrel
