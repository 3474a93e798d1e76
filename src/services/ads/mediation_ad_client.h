#pragma once

#include <map>

#include "platform/sdk/mediation_sdk.h"
#include "platform/sdk/sdks.h"
#include "services/ads/ad_client.h"
#include "services/game_service_manager.h"

namespace quandrel {

// The banner, interstitials and rewarded adverts. It asks for consent first; without it, it never
// completes its start.
class MediationAdClient : public IAdClient, public Tracked {
 public:
  MediationAdClient(GameServiceManager& facade, Sdks& sdks)
      : _facade(facade), _sdks(sdks), _sdk(sdks.Mediation()) {}

  void Initialized(const AdConfig& adConfig, Action onComplete) override;

  void LoadBannerAd() override { _sdk.LoadBanner(); }
  void LoadInterstitial() override { _sdk.LoadInterstitial(); }
  bool IsRewardVideoLoaded() const override { return _sdk.IsRewardedAvailable(); }
  bool IsInterstitialLoaded() const override { return _sdk.IsInterstitialReady(); }

  // A request made while another advert is on its way or showing is answered false.
  void ShowInterstitial(AdCallback done) override;
  void ShowRewardVideo(AdCallback done) override;
  void ShowBannerAd() override { _sdk.DisplayBanner(); }
  void HideBannerAd() override { _sdk.HideBanner(); }

 private:
  using ShowId = MediationSdk::ShowId;

  void OnConsentUpdated(const std::optional<std::string>& error);
  void OnConsentAnswered(const std::optional<std::string>& error);
  void StartSdk();
  void OnSdkStarted();
  void ListenToInterstitials();
  void ListenToRewarded();
  void EndInterstitial(bool shown);
  void AnswerRewarded(ShowId show, bool rewarded);
  Routine AwaitLateReward(ShowId show);
  void OnImpression(const AdImpression& impression);
  void ReportToPublisher(const AdImpression& impression);

  GameServiceManager& _facade;
  Sdks& _sdks;
  MediationSdk& _sdk;
  AdConfig _adConfig;
  Action _onComplete;

  bool _screenTaken = false;
  AdCallback _interstitialCallback;
  // A closed advert may still wait for its reward when the next one starts.
  std::map<ShowId, AdCallback> _rewardCallbacks;
};

}  // namespace quandrel
