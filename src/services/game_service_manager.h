#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/singleton.h"
#include "platform/clock.h"
#include "services/ads/ad_config.h"
#include "services/analytics/event_parameters.h"
#include "services/analytics/marketing_track_data.h"
#include "services/remote/remote_config_value.h"
#include "services/store/notification_config.h"

namespace quandrel {

class NativeAd;
// A native advert lasts for as long as the facade's list or a view holds it.
using NativeAdPtr = std::shared_ptr<NativeAd>;

// The one door to adverts, remote values, analytics, attribution, notifications and store review.
// Its static operations are harmless before it has started, and where there is none: values read
// as their defaults, events are dropped and no advert is shown.
class GameServiceManager : public Singleton<GameServiceManager> {
 public:
  using AdResult = std::function<void(bool)>;

  GameServiceManager();
  ~GameServiceManager() override;

  // RemoteConfigValue().Get("adInterval").IntValue()
  static quandrel::RemoteConfigValue& RemoteConfigValue();
  // Whether this version of the app is the one under review at the store.
  static bool IsReviewMode();
  static bool IsCheat() { return Instance() && Instance()->cheat; }

  static void ShowBanner();
  static void HideBanner();

  // Each request is answered exactly once, at once if no advert is shown, unless its owner has
  // gone by then.
  static void ShowInterstitialAd(const Tracked* owner, std::string location, Action onAdClose);
  static void ShowAdBreakInter(const Tracked* owner, Action onAdClose);
  static void ShowRewardedAdInGame(const Tracked* owner, std::string location, int level,
                                   AdResult adResult);
  static void ShowRewardedAdInMenu(const Tracked* owner, std::string location, AdResult adResult);
  static void ShowAppOpenAdColdStart(float duration);

  // In density-independent pixels from the top left: ShowMrec places the centre, SetMrecPos the
  // top left corner.
  static void ShowMrec(int x, int y);
  static void HideMrec();
  static void SetMrecPos(int x, int y);

  static void LoadNativeAd();
  static void RefreshNativeAd(const Tracked* owner, int index,
                              std::function<void(const NativeAdPtr&)> onLoaded);
  static void OpenAdTestSuite();

  // LogEvent("use_hint", {{"level", 7}, {"level_order", "lv_6"}})
  static void LogEvent(const std::string& eventName, const EventParameters& parameters = {});
  static void SetUserProperties(const std::string& property, const std::string& value);
  static void MktLogEvent(const std::string& eventName, const EventParameters& data = {});
  static void MktStartService();
  static void MktLogAdRevenue(const EventParameters& data, double revenue);

  static void Rate();
  void SendNotification(const std::string& title, const std::string& message,
                        Clock::TimePoint deliveryTime, bool schedule);

  // The placement of the last full-screen advert that was asked for.
  const std::string& AdLocation() const { return _adLocation; }

  // After the run's fetch, even one that failed, and after each real-time update.
  Event<> OnRemoteConfigFetched;
  // For whoever subscribes too late to hear it.
  bool HasFetchEnded() const { return _fetchEnded; }

  bool CanRequestNativeAd = false;
  std::vector<NativeAdPtr> ListNativeAdLoaded;
  int RefreshNativeAdRate = 20;  // seconds
  int LoadNativeAdRate = 3;

  // The debug switch: no adverts, free rewards and the debug panel.
  FIELD(bool, cheat);
  FIELD(bool, debugAd);
  FIELD(bool, debugMktTracking);
  FIELD(AdConfig, adConfig);
  FIELD(MarketingTrackData, marketingTrackData);
  FIELD(NotificationConfig, notificationConfig);

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnAppPause(bool paused) override;

 private:
  struct Services;

  // None until the facade has been created.
  static Services* CurrentServices();
  static void ShowRewardedAd(const Tracked* owner, std::string location, int level, bool inMenu,
                             AdResult adResult);

  void OnFetchComplete();
  bool MayShowInterstitial() const;
  void BeginAdRequest(AdType type, std::string location);
  Routine RunAdBreak(Action onAdClose);

  OPTIONAL_FIELD(Ref<Object>, _adBreak);

  quandrel::RemoteConfigValue _remoteConfigValue;
  std::unique_ptr<Services> _services;
  std::optional<Clock::TimePoint> _lastTimeShowAd;
  std::string _adLocation;
  bool _fetchEnded = false;
};

}  // namespace quandrel
