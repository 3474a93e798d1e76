#pragma once

#include <string>

#include "engine/scene/event.h"
#include "platform/clock.h"

namespace quandrel {

class PushMessaging {
 public:
  virtual ~PushMessaging() = default;

  virtual void EnableTokenRegistration() = 0;

  Event<const std::string&> onToken;
  Event<const std::string&> onMessageFrom;
};

struct NotificationChannel {
  std::string id, name, description;
};

struct Notification {
  std::string title, text;
  Clock::TimePoint time;
  bool daily = false;
};

// Notifications that the device itself delivers.
class NotificationScheduler {
 public:
  enum class Permission { Pending, Granted, Denied };

  virtual ~NotificationScheduler() = default;

  virtual void Initialize(const NotificationChannel& channel) = 0;
  virtual void RequestPermission() = 0;
  virtual Permission PermissionStatus() const = 0;
  virtual void Schedule(const Notification& notification) = 0;
  // The scheduled ones and the delivered ones.
  virtual void CancelAll() = 0;

  Event<const Notification&> onReceived;  // while the game runs
};

}  // namespace quandrel
