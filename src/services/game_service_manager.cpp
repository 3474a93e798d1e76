/*
 * Builds the services behind the facade, connects them to the SDKs and forwards the static calls
 * to them. OnCreate makes the services and OnStart initialises most of them, so the first has to
 * run before the second. When the remote fetch ends, the native advert rates are copied into
 * fields and the listeners are told. Static calls look the services up each time and do nothing if
 * there are none.
 */
#include "services/game_service_manager.h"

#include "platform/device.h"
#include "platform/local/local_sdks.h"
#include "services/ads/level_promotion.h"
#include "services/debug_panel.h"
#include "services/services.h"
#include "services/store/rating_helper.h"

namespace quandrel {

REGISTER_COMPONENT(GameServiceManager);

// The order counts: local SDKs, made only if none is installed, come before Installed() is asked
// again, and the services take their SDKs from that answer. Members initialise in the order of
// their declaration, so the struct must keep this order.
GameServiceManager::Services::Services(GameServiceManager& facade)
    : ownSdks(Sdks::Installed()
                  ? nullptr
                  : std::make_unique<LocalSdks>(LocalSdkOptions{.promoter = PromoteLevel})),
      sdks(Sdks::Installed()),
      notifications(sdks->Push(), sdks->Notifications()),
      ads(facade, *sdks) {}

// Both are defined here because the header only forward-declares Services, and std::unique_ptr
// needs the complete type to delete it.
GameServiceManager::GameServiceManager() = default;
GameServiceManager::~GameServiceManager() = default;

// Null without an instance, before OnCreate has made the services, or without SDKs.
GameServiceManager::Services* GameServiceManager::CurrentServices() {
  Services* services = Instance() ? Instance()->_services.get() : nullptr;
  return services && services->sdks ? services : nullptr;
}

void GameServiceManager::OnCreate() {
  Singleton::OnCreate();
  // A duplicate instance gets no services, which is why OnStart and OnAppPause make the same test
  // before they use the pointer.
  if (!IsTheInstance()) return;
  GetObject().SetRunsWhileSuspended(true);
  _services = std::make_unique<Services>(*this);
  StartTask(_services->notifications.Init(notificationConfig));
}

void GameServiceManager::OnStart() {
  if (!IsTheInstance()) return;
  Sdks& sdks = *_services->sdks;
  _services->marketing.Init(sdks.Attribution(), marketingTrackData, debugMktTracking);
  // Subscribed before Init, so that a fetch ending at once is still heard.
  _services->remoteConfig.FetchComplete.Add(this, [this] { OnFetchComplete(); });
  _services->remoteConfig.Init(sdks.RemoteConfig());
  _services->ads.Init(adConfig);
  _services->analytics.Init(sdks.Analytics());
  _services->ads.OnNetworkAdsInitialized = [this] {
    CanRequestNativeAd = true;
    LoadNativeAd();
  };
  if (cheat) OpenDebugPanel();
}

void GameServiceManager::OnAppPause(bool paused) {
  if (IsTheInstance()) _services->ads.OnAppPause(paused);
}

// The values are stored and _fetchEnded is set before the event is raised, so listeners already
// see the new state.
void GameServiceManager::OnFetchComplete() {
  _remoteConfigValue.OnFetchComplete(_services->remoteConfig);
  RefreshNativeAdRate = _remoteConfigValue.Get("refreshNativeAd_Rate").IntValue();
  LoadNativeAdRate = _remoteConfigValue.Get("loadNativeAd_Rate").IntValue();
  _fetchEnded = true;
  OnRemoteConfigFetched.Raise();
}

RemoteConfigValue& GameServiceManager::RemoteConfigValue() {
  // Static, so the reference stays valid for callers that find no instance.
  static quandrel::RemoteConfigValue defaults;
  return Instance() ? Instance()->_remoteConfigValue : defaults;
}

// The match is exact: if the remote value is "1.4.0", version "1.4.0" is in review and "1.4.1" is
// not.
bool GameServiceManager::IsReviewMode() {
  return RemoteConfigValue().Get("versionReview").data == Device::AppVersion();
}

void GameServiceManager::LogEvent(const std::string& eventName, const EventParameters& parameters) {
  if (Services* services = CurrentServices()) services->analytics.LogEvent(eventName, parameters);
}

void GameServiceManager::SetUserProperties(const std::string& property, const std::string& value) {
  if (Services* services = CurrentServices())
    services->analytics.SetUserProperties(property, value);
}

void GameServiceManager::MktLogEvent(const std::string& eventName, const EventParameters& data) {
  if (Services* services = CurrentServices()) services->marketing.TrackEvent(eventName, data);
}

void GameServiceManager::MktStartService() {
  if (Services* services = CurrentServices()) services->marketing.StartService();
}

void GameServiceManager::MktLogAdRevenue(const EventParameters& data, double revenue) {
  if (Services* services = CurrentServices()) services->marketing.TrackAdRevenue(data, revenue);
}

void GameServiceManager::Rate() {
  if (Services* services = CurrentServices())
    RatingHelper::RequestReviewInfo(services->sdks->Review());
}

void GameServiceManager::SendNotification(const std::string& title, const std::string& message,
                                          Clock::TimePoint deliveryTime, bool schedule) {
  if (Services* services = CurrentServices())
    services->notifications.SendNotification(title, message, deliveryTime, schedule);
}

}  // namespace quandrel
