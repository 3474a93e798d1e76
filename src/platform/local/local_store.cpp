/*
 * Plays the notification and review services on the host's timer. Initialize starts a check that
 * re-arms itself, moves due notifications out of the schedule and raises onReceived for them.
 * Answers to requests go through Later, so they arrive by callback and not as a return value.
 */
#include "platform/local/local_store.h"

namespace quandrel {
namespace {

constexpr float kDeliveryCheckSeconds = 5;

}  // namespace

void LocalNotifications::Initialize(const NotificationChannel& channel) {
  _log.Write("notifications", "channel", channel.id,
             {{"name", channel.name}, {"description", channel.description}});
  DeliverWhatIsDue();
}

void LocalNotifications::RequestPermission() {
  // `answer` is read when the callback runs, so a test can still change it after the request.
  _host.Later(0, [this] { _permission = answer; });
}

void LocalNotifications::Schedule(const Notification& notification) {
  _scheduled.push_back(notification);
  _log.Write("notifications", notification.daily ? "schedule_daily" : "schedule",
             notification.title,
             {{"text", notification.text}, {"at", notification.time.time_since_epoch().count()}});
}

void LocalNotifications::CancelAll() {
  _scheduled.clear();
  _log.Write("notifications", "cancel_all");
}

void LocalNotifications::DeliverWhatIsDue() {
  _host.Later(kDeliveryCheckSeconds, [this] { DeliverWhatIsDue(); });
  const Clock::TimePoint now = Clock::Now();
  std::vector<Notification> due;
  // Taking the whole list out lets the loop refill _scheduled with what is still to come.
  for (Notification& notification : std::exchange(_scheduled, {})) {
    if (notification.time <= now) due.push_back(notification);
    // Skips the days that were missed: one set for Monday 9:00 and checked on Wednesday at 10:00
    // is delivered once and moves to Thursday 9:00.
    while (notification.daily && notification.time <= now)
      notification.time += std::chrono::days(1);
    if (notification.time > now) _scheduled.push_back(std::move(notification));
  }
  // Without permission the due ones are dropped, not kept for later: they have already left the
  // schedule.
  if (_permission != Permission::Granted) return;
  for (const Notification& notification : due) {
    _log.Write("notifications", "deliver", notification.title);
    onReceived.Raise(notification);
  }
}

void LocalReview::RequestPermission(std::function<void(std::optional<Permission>)> done) {
  _log.Write("review", "request");
  _host.Later(
      0, [this, done] { done(refuse ? std::nullopt : std::optional(Permission{++_permissions})); });
}

void LocalReview::Launch(Permission /*permission*/, Action ended) {
  _log.Write("review", "launch");
  _host.Later(0, std::move(ended));
}

}  // namespace quandrel
