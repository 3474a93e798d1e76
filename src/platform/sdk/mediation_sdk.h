#pragma once

#include <optional>
#include <string>

#include "engine/scene/event.h"

namespace quandrel {

struct AdImpression {
  std::string unitKind;  // "interstitial", "rewarded_video", "banner" or another
  std::string format;
  std::string unitId;
  std::string country;
  std::string network;
  std::optional<double> revenue;
  std::string precision;
  std::optional<double> lifetimeRevenue;
};

// Serves the bottom banner, interstitials and rewarded adverts.
class MediationSdk {
 public:
  // Tells one showing of a rewarded advert from the next: a reward may come after the close.
  using ShowId = int;

  virtual ~MediationSdk() = default;

  virtual void StartAdQuality(const std::string& appKey) = 0;
  virtual void SetUserId(const std::string& id) = 0;
  virtual void Start(const std::string& appKey) = 0;
  virtual void SetAppPaused(bool paused) = 0;
  virtual void TrackNetworkState() = 0;
  virtual void CheckIntegration() = 0;
  virtual void EnableAdapterDebugging() = 0;
  virtual void OpenTestSuite() = 0;

  // The banner may be displayed before it has loaded, and then shows once it has.
  virtual void LoadBanner() = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;

  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;

  // These load by themselves.
  virtual bool IsRewardedAvailable() const = 0;
  virtual ShowId ShowRewarded() = 0;

  Event<> onStarted;
  Event<> onBannerLoaded, onBannerClicked;
  Event<> onInterstitialReady, onInterstitialLoadFailed;
  Event<> onInterstitialShown, onInterstitialShowFailed, onInterstitialClicked,
      onInterstitialClosed;
  Event<> onRewardedAvailable, onRewardedOpened, onRewardedClicked;
  Event<ShowId> onRewardedShowFailed, onRewardEarned, onRewardedClosed;
  Event<const AdImpression&> onImpression;
};

}  // namespace quandrel
