/*
 * Declares a mediation service that runs on the agency and notes calls in the service log. Several
 * setup and diagnostic calls are logged and do nothing more, while loads and shows go through the
 * agency and come back as events. `_bannerHidden` holds what the game wants, and UpdateBanner
 * squares it with whether a banner exists and may be shown.
 */
#pragma once

#include "platform/local/advert_agency.h"
#include "platform/local/service_log.h"
#include "platform/sdk/mediation_sdk.h"

namespace quandrel {

class LocalMediation : public MediationSdk {
 public:
  LocalMediation(AdvertAgency& agency, ServiceLog& log) : _agency(agency), _log(log) {}

  void StartAdQuality(const std::string&) override { Note("start_ad_quality"); }
  void SetUserId(const std::string& id) override { _log.Write("mediation", "user_id", id); }
  void Start(const std::string& appKey) override;
  // Only the banner's rotation heeds this: a turn that falls in a pause is skipped.
  void SetAppPaused(bool paused) override { _appPaused = paused; }
  void TrackNetworkState() override { Note("track_network_state"); }
  void CheckIntegration() override { Note("check_integration"); }
  void EnableAdapterDebugging() override { Note("adapter_debugging"); }
  // Shows each full-screen advert of this service in turn, unpaid and unreported.
  void OpenTestSuite() override;

  void LoadBanner() override;
  void DisplayBanner() override { SetBannerHidden(false); }
  void HideBanner() override { SetBannerHidden(true); }

  void LoadInterstitial() override;
  bool IsInterstitialReady() const override { return _interstitialReady; }
  void ShowInterstitial() override;

  bool IsRewardedAvailable() const override { return _rewardedAvailable; }
  ShowId ShowRewarded() override;

 private:
  void Note(std::string_view kind) { _log.Write("mediation", kind); }
  void LoadRewarded();
  void SetBannerHidden(bool hidden);
  void UpdateBanner();
  void RotateBanner();
  void ReportImpression(AdvertKind kind, const std::string& unitKind);

  AdvertAgency& _agency;
  ServiceLog& _log;
  Ref<AdvertView> _banner;
  // The game says whether it wants a banner long before one has loaded.
  bool _bannerHidden = true;
  // Whether the promotion now on the banner has had its impression; a rotation clears it.
  bool _bannerCounted = false;
  bool _interstitialReady = false;
  bool _rewardedAvailable = false;
  bool _appPaused = false;
  // Raised by each ShowRewarded call, even one that fails, so the first show has id 1.
  ShowId _lastShow = 0;
  double _lifetimeRevenue = 0;
};

}  // namespace quandrel
