#pragma once

#include "platform/local/local_host.h"
#include "platform/local/service_log.h"
#include "platform/sdk/notification_sdk.h"
#include "platform/sdk/review_sdk.h"

namespace quandrel {

// Hands out a token. No message ever comes.
class LocalPushMessaging : public PushMessaging {
 public:
  explicit LocalPushMessaging(LocalHost& host) : _host(host) {}

  void EnableTokenRegistration() override {
    _host.Later(0, [this] { onToken.Raise("local"); });
  }

 private:
  LocalHost& _host;
};

// Writes notifications to the service log, and delivers those that fall due while the game runs.
class LocalNotifications : public NotificationScheduler {
 public:
  LocalNotifications(LocalHost& host, ServiceLog& log) : _host(host), _log(log) {}

  void Initialize(const NotificationChannel& channel) override;
  void RequestPermission() override;
  Permission PermissionStatus() const override { return _permission; }
  void Schedule(const Notification& notification) override;
  void CancelAll() override;

  const std::vector<Notification>& Scheduled() const { return _scheduled; }

  Permission answer = Permission::Granted;  // for tests

 private:
  void DeliverWhatIsDue();

  LocalHost& _host;
  ServiceLog& _log;
  Permission _permission = Permission::Pending;
  std::vector<Notification> _scheduled;
};

// There is no store to rate in, so a review is only written to the service log.
class LocalReview : public ReviewSdk {
 public:
  LocalReview(LocalHost& host, ServiceLog& log) : _host(host), _log(log) {}

  void RequestPermission(std::function<void(std::optional<Permission>)> done) override;
  void Launch(Permission permission, Action ended) override;

  bool refuse = false;  // for tests

 private:
  LocalHost& _host;
  ServiceLog& _log;
  int _permissions = 0;
};

}  // namespace quandrel
