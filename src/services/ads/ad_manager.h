#pragma once

#include "services/ads/network_ad_client.h"
#include "services/game_service_manager.h"

namespace quandrel {

enum class AdFailState { NoInternet, NoFill };

// Starts the two advert clients, one after the other, and keeps the rules that do not depend on
// where in the game an advert is asked for. Before a client exists it simply has no adverts.
class AdManager : public Tracked {
 public:
  AdManager(GameServiceManager& facade, Sdks& sdks) : _facade(facade), _sdks(sdks) {}

  void Init(const AdConfig& adConfig);
  void OnAppPause(bool paused);

  void ShowBanner();
  void HideBanner();

  bool IsInterstitialLoaded() const { return _adClient && _adClient->IsInterstitialLoaded(); }
  bool IsRewardVideoLoaded() const { return _adClient && _adClient->IsRewardVideoLoaded(); }
  bool IsAppOpenAdLoaded() const { return _networkClient && _networkClient->IsAppOpenAdLoaded(); }

  void ShowInterstitialAd(AdCallback done);
  // The first two may be empty. A request that cannot be served also tells the player why.
  void ShowRewardedAd(const Action& onLogicShowAd, const std::function<void(AdFailState)>& onAdFail,
                      AdCallback adResult);
  void ShowAppOpenAd();
  // Waits up to that many seconds for one to load.
  Routine ShowAppOpenAdColdStart(float duration);

  void LoadMrec();
  void ShowMrec(int x, int y);
  void HideMrec();
  void SetMrecPos(int x, int y);
  void LoadNativeAd(NetworkAdClient::NativeAdLoaded onLoaded);

  Action OnNetworkAdsInitialized;
  // Coming back from one of our own adverts must not bring an app-open advert.
  bool PauseByAd = false;

 private:
  void OnInitComplete();
  Routine LoadFirstAds();
  void OnAppStateChanged(AppState state);
  bool CanAoaShow();

  GameServiceManager& _facade;
  Sdks& _sdks;
  AdConfig _adConfig;
  std::unique_ptr<IAdClient> _adClient;
  std::unique_ptr<NetworkAdClient> _networkClient;
  std::optional<Clock::TimePoint> _lastTimeAOA;
};

}  // namespace quandrel
