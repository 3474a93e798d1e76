#pragma once

#include "platform/local/local_consent_form.h"
#include "platform/local/local_mediation.h"
#include "platform/local/local_mobile_ads.h"
#include "platform/local/local_remote_config.h"
#include "platform/local/local_reporting.h"
#include "platform/local/local_store.h"
#include "platform/sdk/sdks.h"

namespace quandrel {

struct LocalSdkOptions {
  std::string remoteValuesFile;  // empty: the one among the game's content
  Promoter promoter;
};

// A working stand-in for every outside service. Nothing leaves the machine. Make it after the
// Platform and before the Engine, so that it outlasts the scene.
class LocalSdks : public Sdks {
 public:
  explicit LocalSdks(LocalSdkOptions options = {});

  // In the data folder. Empty while there is no Platform.
  static std::string LogPath();

  LocalAnalytics& Analytics() override { return _analytics; }
  LocalAttribution& Attribution() override { return _attribution; }
  LocalConsentForm& Consent() override { return _consent; }
  LocalMediation& Mediation() override { return _mediation; }
  LocalMobileAds& MobileAds() override { return _mobileAds; }
  LocalNotifications& Notifications() override { return _notifications; }
  LocalPushMessaging& Push() override { return _push; }
  LocalRemoteConfig& RemoteConfig() override { return _remoteConfig; }
  LocalReview& Review() override { return _review; }

  AdvertBehaviour& Behaviour(AdvertKind kind) { return _agency.Behaviour(kind); }

 private:
  LocalHost _host;
  ServiceLog _log{LogPath()};
  AdvertAgency _agency;
  LocalRemoteConfig _remoteConfig;
  LocalAnalytics _analytics{_log};
  LocalAttribution _attribution{_log};
  LocalConsentForm _consent{_host};
  LocalMediation _mediation{_agency, _log};
  LocalMobileAds _mobileAds{_agency};
  LocalNotifications _notifications{_host, _log};
  LocalPushMessaging _push{_host};
  LocalReview _review{_host, _log};
};

}  // namespace quandrel
