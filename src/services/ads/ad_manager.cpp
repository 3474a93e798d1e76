/*
 * Starts the mediation client and, from its completion callback, the network client; the first
 * adverts are requested once both have started. Banner, interstitial and rewarded requests go to
 * the first client, app-open, MREC and native ones to the second. Interstitial and rewarded
 * adverts raise PauseByAd, which the next return to the foreground consumes, so that no app-open
 * advert follows them.
 */
#include "services/ads/ad_manager.h"

#include "platform/device.h"
#include "services/ads/mediation_ad_client.h"
#include "shell/toast.h"

namespace quandrel {
namespace {

constexpr float kFirstLoadDelaySeconds = 4;
constexpr float kColdStartPollSeconds = 0.5f;
constexpr std::chrono::seconds kAppOpenInterval{15};

}  // namespace

void AdManager::Init(const AdConfig& adConfig) {
  _adConfig = adConfig;
  _adClient = std::make_unique<MediationAdClient>(_facade, _sdks);
  _adClient->Initialized(_adConfig, [this] { OnInitComplete(); });
  _sdks.MobileAds().onAppStateChanged.Add(this, [this](AppState s) { OnAppStateChanged(s); });
}

void AdManager::OnInitComplete() {
  GameServiceManager::MktStartService();
  _networkClient = std::make_unique<NetworkAdClient>(_facade, _sdks);
  _networkClient->Initialized(_adConfig, [this] { _facade.StartTask(LoadFirstAds()); });
}

// The app-open advert is requested first, so that ShowAppOpenAdColdStart can find it while the
// other kinds still wait out the delay. Both clients exist by the time this runs, hence no null
// checks on them.
Routine AdManager::LoadFirstAds() {
  if (OnNetworkAdsInitialized) OnNetworkAdsInitialized();
  _networkClient->LoadAppOpenAd();
  co_await RealSeconds(kFirstLoadDelaySeconds);
  _adClient->LoadBannerAd();
  _adClient->LoadInterstitial();
  _adClient->LoadRewardedAd();
  LoadMrec();
}

void AdManager::OnAppPause(bool paused) { _sdks.Mediation().SetAppPaused(paused); }

void AdManager::ShowBanner() {
  if (_adClient) _adClient->ShowBannerAd();
}

void AdManager::HideBanner() {
  if (_adClient) _adClient->HideBannerAd();
}

void AdManager::ShowInterstitialAd(AdCallback done) {
  if (!IsInterstitialLoaded()) return done(false);
  // Raised before the advert shows, because the return to the foreground that follows it reads the
  // flag.
  PauseByAd = true;
  _adClient->ShowInterstitial(std::move(done));
}

void AdManager::ShowRewardedAd(const Action& onLogicShowAd,
                               const std::function<void(AdFailState)>& onAdFail,
                               AdCallback adResult) {
  if (onLogicShowAd) onLogicShowAd();
  // Borrows the arguments by reference, so it may only run before this function returns. The
  // caller is answered before the toast appears, and still gets its answer when there is no toast
  // object.
  const auto refuse = [&](AdFailState reason, const char* toastKey) {
    if (onAdFail) onAdFail(reason);
    adResult(false);
    if (const Ref<Toast> toast = Toast::Instance()) toast->ShowToastClose(toastKey);
  };
  if (!Device::IsReachable()) return refuse(AdFailState::NoInternet, "toast_connect_internet");
  if (!IsRewardVideoLoaded()) return refuse(AdFailState::NoFill, "toast_no_ad");
  PauseByAd = true;
  _adClient->ShowRewardVideo(std::move(adResult));
}

void AdManager::OnAppStateChanged(AppState state) {
  LogDebug("App State is {}", NameOf(state));
  // CanAoaShow has to come before the loaded check: it also clears PauseByAd, which must happen
  // even when no app-open advert is ready.
  if (state == AppState::Foreground && CanAoaShow() && IsAppOpenAdLoaded()) ShowAppOpenAd();
}

bool AdManager::CanAoaShow() {
  // Reading clears the flag, and it comes first so that a refusal further down can't leave it
  // raised for a later, unrelated return.
  if (std::exchange(PauseByAd, false)) return false;
  if (_facade.cheat || GameServiceManager::IsReviewMode()) return false;
  if (!GameServiceManager::RemoteConfigValue().Get("activeOpenAd").BoolValue()) return false;
  // The first one is free of the interval. After one at 10:00:00, a return at 10:00:14 is refused
  // and one at 10:00:15 is allowed.
  return !_lastTimeAOA || Clock::Now() - *_lastTimeAOA >= kAppOpenInterval;
}

void AdManager::ShowAppOpenAd() {
  if (_networkClient) _networkClient->ShowAppOpenAd();
  _lastTimeAOA = Clock::Now();
}

Routine AdManager::ShowAppOpenAdColdStart(float duration) {
  // Counts the pauses rather than measured time. A duration of 2 checks at 0, 0.5, 1 and 1.5
  // seconds, then ends after the last pause without another check. The rules of CanAoaShow are not
  // asked here, but showing the advert does start their interval.
  for (float waited = 0; waited < duration; waited += kColdStartPollSeconds) {
    if (IsAppOpenAdLoaded()) co_return ShowAppOpenAd();
    co_await RealSeconds(kColdStartPollSeconds);
  }
}

void AdManager::LoadMrec() {
  if (_networkClient) _networkClient->LoadMrecBanner();
}

void AdManager::ShowMrec(int x, int y) {
  if (_networkClient) _networkClient->ShowMrecAd(x, y);
}

void AdManager::HideMrec() {
  if (_networkClient) _networkClient->HideMrecAd();
}

void AdManager::SetMrecPos(int x, int y) {
  if (_networkClient) _networkClient->SetMRecPostion(x, y);
}

void AdManager::LoadNativeAd(NetworkAdClient::NativeAdLoaded onLoaded) {
  if (_networkClient) _networkClient->LoadNativeAd(std::move(onLoaded));
}

}  // namespace quandrel
