#pragma once

#include "services/ads/ad_config.h"

namespace quandrel {

using AdCallback = std::function<void(bool)>;

// One advert service. By default it serves nothing: a client overrides the kinds that it has.
class IAdClient {
 public:
  virtual ~IAdClient() = default;

  virtual void Initialized(const AdConfig& adConfig, Action onComplete) = 0;

  virtual void LoadBannerAd() {}
  virtual void LoadInterstitial() {}
  virtual void LoadRewardedAd() {}
  virtual void LoadAppOpenAd() {}

  virtual bool IsRewardVideoLoaded() const = 0;
  virtual bool IsInterstitialLoaded() const = 0;
  virtual bool IsAppOpenAdLoaded() const { return false; }

  // `done` runs exactly once.
  virtual void ShowInterstitial(AdCallback done) = 0;
  virtual void ShowRewardVideo(AdCallback done) = 0;
  virtual void ShowBannerAd() {}
  virtual void HideBannerAd() {}
  virtual void ShowAppOpenAd() {}
};

}  // namespace quandrel
