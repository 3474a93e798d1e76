#pragma once

#include <utility>

#include "engine/scene/ref.h"

namespace quandrel {

class AnalyticsSdk;
class AttributionSdk;
class ConsentForm;
class MediationSdk;
class MobileAdsSdk;
class NotificationScheduler;
class PushMessaging;
class RemoteConfigSdk;
class ReviewSdk;

// The outside services that the game talks to. A port to a store implements these; on the desktop
// they are the stand-ins of platform/local.
//
// All are called on the main thread, and answer there, never before the next frame.
class Sdks : public Tracked {
 public:
  // The set that was made last, while it lives.
  static Ref<Sdks> Installed() { return _installed; }

  virtual AnalyticsSdk& Analytics() = 0;
  virtual AttributionSdk& Attribution() = 0;
  virtual ConsentForm& Consent() = 0;
  virtual MediationSdk& Mediation() = 0;
  virtual MobileAdsSdk& MobileAds() = 0;
  virtual NotificationScheduler& Notifications() = 0;
  virtual PushMessaging& Push() = 0;
  virtual RemoteConfigSdk& RemoteConfig() = 0;
  virtual ReviewSdk& Review() = 0;

 protected:
  Sdks() { _installed = this; }

 private:
  static inline Ref<Sdks> _installed;
};

// Wraps a callback for an answer that may come after its owner has gone.
template <class Callback>
auto WhileAlive(const Tracked* owner, Callback callback) {
  return [lifeline = owner->GetLifeline(), callback = std::move(callback)](auto&&... args) {
    if (lifeline.Alive()) callback(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace quandrel
