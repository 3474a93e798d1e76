/*
 * Takes the mediation SDK from consent to running adverts, and turns its events into answers for
 * the callers. The start is a chain of callbacks: consent information, consent form, tracking
 * permission, SDK start, then the completion callback. An interstitial keeps its callback in a
 * single slot, rewarded adverts keep theirs by show id, and _screenTaken keeps the two kinds from
 * overlapping. Impressions that carry revenue are reported to analytics, attribution and the
 * publisher.
 */
#include "services/ads/mediation_ad_client.h"

#include "platform/sdk/attribution_sdk.h"
#include "platform/sdk/consent_form.h"
#include "publisher_sdk/messages/z_ad_log.h"
#include "publisher_sdk/reports/banner_log_statistic.h"
#include "publisher_sdk/repos/z_device_info_repo.h"
#include "services/analytics/tracking.h"
#include "services/player_progress.h"
#include "services/store/app_tracking_transparency_helper.h"

namespace quandrel {
namespace {

// How long a closed advert waits for its reward. A reward event later than this finds the request
// already answered with false.
constexpr float kLateRewardSeconds = 0.4f;
constexpr const char* kMediationName = "Mediation";

}  // namespace

void MediationAdClient::Initialized(const AdConfig& adConfig, Action onComplete) {
  _adConfig = adConfig;
  _onComplete = std::move(onComplete);
  _sdks.Consent().UpdateInformation(
      /*underAgeOfConsent=*/false,
      WhileAlive(this, [this](const auto& error) { OnConsentUpdated(error); }));
}

void MediationAdClient::OnConsentUpdated(const std::optional<std::string>& error) {
  if (error) return OnConsentAnswered(error);
  _sdks.Consent().ShowIfRequired(
      WhileAlive(this, [this](const auto& formError) { OnConsentAnswered(formError); }));
}

void MediationAdClient::OnConsentAnswered(const std::optional<std::string>& error) {
  if (error) {
    LogWarning("advert consent: {}", *error);
  } else if (!_sdks.Consent().CanRequestAds()) {
    // The chain ends here without running _onComplete, so AdManager doesn't create its network
    // client either.
    return;
  }
  AppTrackingTransparencyHelper::RequestAtt(nullptr, [this] { StartSdk(); });
}

void MediationAdClient::StartSdk() {
  LogDebug("advert mediation is starting");
  ListenToInterstitials();
  ListenToRewarded();
  _sdk.onImpression.Add(this, [this](const AdImpression& impression) { OnImpression(impression); });
  _sdk.StartAdQuality(_adConfig.appKey);
  _sdk.SetUserId(publisher::ZDeviceInfoRepo::DeviceId());
  _sdk.Start(_adConfig.appKey);
  _sdk.onStarted.Add(this, [this] { OnSdkStarted(); });
}

void MediationAdClient::OnSdkStarted() {
  LogDebug("advert mediation has started");
  _sdk.TrackNetworkState();
  _sdk.CheckIntegration();
  // In AdManager this creates and starts the network client, so nothing of that client exists
  // before this point.
  _onComplete();
  if (_facade.debugAd) {
    _sdk.EnableAdapterDebugging();
    _sdk.OpenTestSuite();
  }
}

void MediationAdClient::ListenToInterstitials() {
  _sdk.onInterstitialReady.Add(this, [] { Tracking::TrackAdLoaded(AdType::Interstitial); });
  _sdk.onInterstitialLoadFailed.Add(this,
                                    [] { GameServiceManager::LogEvent("ad_inter_load_fail"); });
  _sdk.onInterstitialShown.Add(this, [this] {
    Tracking::TrackAdDisplay(AdType::Interstitial, _facade.AdLocation(), CurrentLevelId());
  });
  _sdk.onInterstitialClicked.Add(this, [] { GameServiceManager::LogEvent("ad_inter_click"); });
  _sdk.onInterstitialShowFailed.Add(this, [this] { EndInterstitial(false); });
  // The caller hears true on closing, not on showing, so it goes on once the advert has left the
  // screen. The next interstitial is requested before that answer.
  _sdk.onInterstitialClosed.Add(this, [this] {
    LoadInterstitial();
    EndInterstitial(true);
  });
}

// Nothing here requests a rewarded advert: this client leaves LoadRewardedAd at its empty default
// and only asks the SDK whether one is available.
void MediationAdClient::ListenToRewarded() {
  _sdk.onRewardedAvailable.Add(this, [] { Tracking::TrackAdLoaded(AdType::Rewarded); });
  _sdk.onRewardedOpened.Add(this, [this] {
    Tracking::TrackAdDisplay(AdType::Rewarded, _facade.AdLocation(), CurrentLevelId());
  });
  _sdk.onRewardedClicked.Add(this, [] { GameServiceManager::LogEvent("ads_reward_click"); });
  // A reward that arrives before closing is answered while _screenTaken is still set, so another
  // advert requested from inside that callback is refused.
  _sdk.onRewardEarned.Add(this, [this](ShowId show) { AnswerRewarded(show, true); });
  _sdk.onRewardedShowFailed.Add(this, [this](ShowId show) {
    _screenTaken = false;
    GameServiceManager::LogEvent("ads_reward_show_fail");
    AnswerRewarded(show, false);
  });
  // Closing frees the screen but doesn't settle the request, since the reward event may come after
  // it. AwaitLateReward settles it if none does.
  _sdk.onRewardedClosed.Add(this, [this](ShowId show) {
    _screenTaken = false;
    _facade.StartTask(AwaitLateReward(show));
  });
}

void MediationAdClient::ShowInterstitial(AdCallback done) {
  if (_screenTaken || !IsInterstitialLoaded()) return done(false);
  _screenTaken = true;
  // Stored before the SDK is called, so that an event raised during the call finds its callback.
  _interstitialCallback = std::move(done);
  _sdk.ShowInterstitial();
}

// The screen is freed and the slot emptied before the answer, because the callback may itself ask
// for another interstitial. Emptying the slot afterwards would throw away that new request's
// callback. A second end event finds no callback to run.
void MediationAdClient::EndInterstitial(bool shown) {
  _screenTaken = false;
  if (const AdCallback done = std::exchange(_interstitialCallback, nullptr)) done(shown);
}

void MediationAdClient::ShowRewardVideo(AdCallback done) {
  if (_screenTaken || !IsRewardVideoLoaded()) return done(false);
  _screenTaken = true;
  // The id returned by the SDK ties later events to this request, even if another rewarded advert
  // has started by then.
  _rewardCallbacks.emplace(_sdk.ShowRewarded(), std::move(done));
}

// Taking the entry out before calling it makes the first answer the only one; later events for the
// same show find nothing.
void MediationAdClient::AnswerRewarded(ShowId show, bool rewarded) {
  if (const auto request = _rewardCallbacks.extract(show)) request.mapped()(rewarded);
}

// If show 7 closes and its reward comes 0.2 seconds later, the caller gets true, and this finds no
// entry at 0.4 seconds. Without a reward, the caller gets false here.
Routine MediationAdClient::AwaitLateReward(ShowId show) {
  co_await RealSeconds(kLateRewardSeconds);
  AnswerRewarded(show, false);
}

void MediationAdClient::OnImpression(const AdImpression& impression) {
  // Everything below, ReportToPublisher included, dereferences the revenue and relies on this
  // check.
  if (!impression.revenue) return;
  Tracking::TrackAdRevenue({{"ad_platform", kMediationName},
                            {"ad_source", impression.network},
                            {"ad_unit_name", impression.unitId},
                            {"ad_format", impression.format},
                            {"value", *impression.revenue},
                            {"currency", "USD"}});
  _sdks.Attribution().SendAdRevenue(
      {impression.network,
       MediationNetwork::Mediation,
       "USD",
       *impression.revenue,
       {{"ad_format", impression.format}, {"ad_unit_name", impression.unitId}}});
  LogDebug("ad unit: {}", impression.unitKind);
  ReportToPublisher(impression);
}

void MediationAdClient::ReportToPublisher(const AdImpression& impression) {
  using PublisherAdType = publisher::ZorvinAnalytics::AdType;
  // A banner takes the placement of the last full-screen advert, and has none before the first.
  std::optional<std::string> adWhere;
  if (!_facade.AdLocation().empty()) adWhere = _facade.AdLocation();
  // Shared by the two full-screen kinds. The level order goes out one higher, so order 0 is
  // reported as 1.
  const auto send = [&](PublisherAdType type) {
    publisher::ZAdLog(type, adWhere, impression.precision, impression.country, *impression.revenue,
                      impression.network, kMediationName, CurrentLevelOrder() + 1,
                      impression.lifetimeRevenue)
        .Send();
  };
  // Unit kinds other than these three are not reported to the publisher. Banners go to
  // BannerLogStatistic instead of being sent here, and without a level.
  if (impression.unitKind == "interstitial") {
    send(PublisherAdType::Interstitial);
  } else if (impression.unitKind == "rewarded_video") {
    send(PublisherAdType::Reward);
  } else if (impression.unitKind == "banner") {
    publisher::BannerLogStatistic::Instance().Log(adWhere, impression.precision, impression.country,
                                                  *impression.revenue, impression.network,
                                                  kMediationName, impression.lifetimeRevenue);
  }
}

}  // namespace quandrel
