/*
 * Imitates an advert service without any SDK behind it. Callbacks run inside the call that takes
 * them, so a caller must have its own state ready before it asks. Load requests fall through to
 * the empty defaults of IAdClient, and the loaded checks don't depend on them.
 */
#pragma once

#include "engine/base/log.h"
#include "services/ads/ad_client.h"

namespace quandrel {

// For a build without adverts: everything succeeds at once, with a debug line.
class EditorAdClient : public IAdClient {
 public:
  void Initialized(const AdConfig&, Action onComplete) override {
    LogDebug("EditorAdClient Initialized");
    // Runs before Initialized returns, so whatever the callback uses must already exist.
    onComplete();
  }

  bool IsInitialize() const { return true; }
  bool IsRewardVideoLoaded() const override { return true; }
  bool IsInterstitialLoaded() const override { return true; }
  bool IsAppOpenAdLoaded() const override { return true; }

  void ShowInterstitial(AdCallback done) override {
    LogDebug("EditorAdClient ShowInterstitial");
    done(true);
  }
  void ShowRewardVideo(AdCallback done) override {
    LogDebug("EditorAdClient ShowRewardVideo");
    done(true);
  }
  void ShowBannerAd() override { LogDebug("EditorAdClient ShowBannerAd"); }
  void HideBannerAd() override { LogDebug("EditorAdClient HideBannerAd"); }
  void ShowAppOpenAd() override { LogDebug("EditorAdClient ShowAppOpenAd"); }
};

}  // namespace quandrel
