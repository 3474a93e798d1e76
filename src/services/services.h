#pragma once

#include "services/ads/ad_manager.h"
#include "services/analytics/log_service.h"
#include "services/analytics/marketing_track_service.h"
#include "services/game_service_manager.h"
#include "services/remote/remote_config_manager.h"
#include "services/store/mobile_notification.h"

namespace quandrel {

// What stands behind the facade. Only the facade's own sources include this.
struct GameServiceManager::Services {
  explicit Services(GameServiceManager& facade);

  std::unique_ptr<Sdks> ownSdks;  // where the program has installed none
  Ref<Sdks> sdks;
  MobileNotification notifications;
  MarketingTrackManager marketing;
  RemoteConfigManager remoteConfig;
  AdManager ads;
  LogEventManager analytics;
};

}  // namespace quandrel
