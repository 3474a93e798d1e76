#pragma once

#include "engine/scene/component.h"
#include "platform/clock.h"
#include "platform/sdk/mobile_ads_sdk.h"
#include "platform/sdk/sdks.h"
#include "services/ads/ad_client.h"

namespace quandrel {

// App-open adverts, the medium rectangle and native adverts. It can serve interstitials and
// rewarded adverts too, though the game takes those from mediation.
class NetworkAdClient : public IAdClient, public Tracked {
 public:
  using NativeAdLoaded = std::function<void(const std::shared_ptr<NativeAd>&)>;

  // The host runs the client's waits, and owns it.
  NetworkAdClient(Component& host, Sdks& sdks) : _host(host), _sdks(sdks), _sdk(sdks.MobileAds()) {}

  void Initialized(const AdConfig& adConfig, Action onComplete) override;

  void LoadAppOpenAd() override;
  bool IsAppOpenAdLoaded() const override { return _appOpenAd && Clock::Now() < _expireTime; }
  void ShowAppOpenAd() override;

  void LoadInterstitial() override;
  bool IsInterstitialLoaded() const override;
  void ShowInterstitial(AdCallback done) override;

  void LoadRewardedAd() override;
  bool IsRewardVideoLoaded() const override;
  void ShowRewardVideo(AdCallback done) override;

  void LoadMrecBanner();
  // Centres the view on the point. Without a view it only loads one.
  void ShowMrecAd(int x, int y);
  void HideMrecAd();
  void SetMRecPostion(int x, int y);

  void LoadNativeAd(NativeAdLoaded onNativeAdLoaded);

 private:
  Routine Start(Action onComplete);
  void LoadInto(std::shared_ptr<FullScreenAd>& slot, FullScreenAd::Format format,
                const std::string& unitId, const char* adFormat);
  void ReportPaidEvents(PaidAd& ad, const char* adFormat);
  void OnAdPaid(int64_t micros, const char* adFormat);

  Component& _host;
  Sdks& _sdks;
  MobileAdsSdk& _sdk;
  AdConfig _adConfig;

  std::shared_ptr<FullScreenAd> _appOpenAd, _interstitialAd, _rewardedAd;
  std::unique_ptr<MrecView> _bannerView;
  Clock::TimePoint _expireTime;
};

}  // namespace quandrel
