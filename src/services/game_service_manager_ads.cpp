// The facade's adverts: when the game may show one, and what it reports.

#include "platform/device.h"
#include "platform/sdk/mediation_sdk.h"
#include "services/analytics/tracking.h"
#include "services/player_progress.h"
#include "services/services.h"

namespace quandrel {
namespace {

// How long the ad break notice is up before the advert is asked for.
constexpr float kAdBreakNoticeSeconds = 0.8f;

bool IsSwitchedOn(std::string_view key) {
  return GameServiceManager::RemoteConfigValue().Get(key).BoolValue();
}

// A caller's callback, made safe to run: it may be empty, outlive its owner or throw.
template <class... Args>
std::function<void(Args...)> Reply(const Tracked* owner, std::function<void(Args...)> callback) {
  // The steps after a reply count on this guard: the interstitial callbacks set _lastTimeShowAd
  // after it, which an escaping exception would skip.
  return WhileAlive(owner, [callback = std::move(callback)](Args... args) {
    if (callback) Guarded([&] { callback(args...); });
  });
}

}  // namespace

void GameServiceManager::ShowBanner() {
  if (IsReviewMode() || IsCheat() || !IsSwitchedOn("activeBanner")) return;
  if (Services* services = CurrentServices()) services->ads.ShowBanner();
}

// Hiding has no conditions, so a banner can still be taken down after a switch has changed.
void GameServiceManager::HideBanner() {
  if (Services* services = CurrentServices()) services->ads.HideBanner();
}

// With an "adInterval" of 30, an interstitial is refused 20 seconds after the last recorded advert
// and allowed from 30 on. Before the first one there is no wait.
bool GameServiceManager::MayShowInterstitial() const {
  if (cheat || !IsSwitchedOn("activeInterstitial") || !Device::IsReachable()) return false;
  const std::chrono::seconds interval(RemoteConfigValue().Get("adInterval").IntValue());
  return !_lastTimeShowAd || Clock::Now() - *_lastTimeShowAd >= interval;
}

// The location is moved into the field first, so tracking has to read it from there.
void GameServiceManager::BeginAdRequest(AdType type, std::string location) {
  _adLocation = std::move(location);
  Tracking::TrackAdRequest(type, _adLocation, CurrentLevelId());
}

void GameServiceManager::ShowInterstitialAd(const Tracked* owner, std::string location,
                                            Action onAdClose) {
  const Action reply = Reply(owner, std::move(onAdClose));
  const Ref<GameServiceManager> self = Instance();
  // Services exist only with an instance, so the first test also guards the use of self in the
  // second. A refusal is answered at once.
  if (!CurrentServices() || !self->MayShowInterstitial()) return reply();
  self->BeginAdRequest(AdType::Interstitial, std::move(location));
  // The result isn't looked at: the caller is answered and the interval restarts either way. It
  // counts from this callback, not from the request.
  self->_services->ads.ShowInterstitialAd([self, reply](bool) {
    reply();
    self->_lastTimeShowAd = Clock::Now();
  });
}

void GameServiceManager::ShowAdBreakInter(const Tracked* owner, Action onAdClose) {
  const Action reply = Reply(owner, std::move(onAdClose));
  const Ref<GameServiceManager> self = Instance();
  if (!CurrentServices() || !self->MayShowInterstitial()) return reply();
  // The conditions are checked before the notice goes up, and not again after the wait.
  self->StartTask(self->RunAdBreak(reply));
}

// The callback is taken by value because the coroutine goes on after its caller has returned, when
// a reference would dangle.
Routine GameServiceManager::RunAdBreak(Action onAdClose) {
  if (_adBreak) _adBreak->Show();
  BeginAdRequest(AdType::Interstitial, "ad_break");
  co_await RealSeconds(kAdBreakNoticeSeconds);
  _services->ads.ShowInterstitialAd([this, onAdClose](bool) {
    onAdClose();
    if (_adBreak) _adBreak->Hide();
    _lastTimeShowAd = Clock::Now();
  });
}

void GameServiceManager::ShowRewardedAdInGame(const Tracked* owner, std::string location, int level,
                                              AdResult adResult) {
  ShowRewardedAd(owner, std::move(location), level, /*inMenu=*/false, std::move(adResult));
}

void GameServiceManager::ShowRewardedAdInMenu(const Tracked* owner, std::string location,
                                              AdResult adResult) {
  // Level 0 keeps "level" out of the location event.
  ShowRewardedAd(owner, std::move(location), 0, /*inMenu=*/true, std::move(adResult));
}

// Unlike an interstitial, it isn't held back by the interval or by a remote switch. The cheat is
// tested first, so it grants the reward even without services.
void GameServiceManager::ShowRewardedAd(const Tracked* owner, std::string location, int level,
                                        bool inMenu, AdResult adResult) {
  const AdResult reply = Reply(owner, std::move(adResult));
  if (IsCheat()) return reply(true);
  if (!CurrentServices()) return reply(false);
  const Ref<GameServiceManager> self = Instance();
  // Copied, not moved, since the callback below captures the location for its own report.
  self->BeginAdRequest(AdType::Rewarded, location);
  // The location is reported whatever the outcome. Only a rewarded view is counted, logged as
  // complete and allowed to restart the interval for interstitials.
  self->_services->ads.ShowRewardedAd(nullptr, nullptr, [=](bool rewarded) {
    Tracking::TrackAdLocation(AdType::Rewarded, location, level);
    reply(rewarded);
    if (!rewarded) return;
    RecordWatchedAd(inMenu);
    LogEvent("ads_reward_complete");
    self->_lastTimeShowAd = Clock::Now();
  });
}

// Players without user data, as on a first run, get no advert at the cold start.
void GameServiceManager::ShowAppOpenAdColdStart(float duration) {
  Services* services = CurrentServices();
  if (!services || !IsSwitchedOn("activeOpenAd") || !IsReturningPlayer()) return;
  LogDebug("Show app open cold start!");
  Instance()->StartTask(services->ads.ShowAppOpenAdColdStart(duration));
}

void GameServiceManager::ShowMrec(int x, int y) {
  if (Services* services = CurrentServices()) services->ads.ShowMrec(x, y);
}

void GameServiceManager::HideMrec() {
  if (Services* services = CurrentServices()) services->ads.HideMrec();
}

void GameServiceManager::SetMrecPos(int x, int y) {
  if (Services* services = CurrentServices()) services->ads.SetMrecPos(x, y);
}

// Appends the advert to the list once it has loaded; RefreshNativeAd replaces an entry instead, so
// the other indexes stay the same.
void GameServiceManager::LoadNativeAd() {
  Services* services = CurrentServices();
  if (!services) return;
  services->ads.LoadNativeAd(
      [](const NativeAdPtr& ad) { Instance()->ListNativeAdLoaded.push_back(ad); });
}

void GameServiceManager::RefreshNativeAd(const Tracked* owner, int index,
                                         std::function<void(const NativeAdPtr&)> onLoaded) {
  Services* services = CurrentServices();
  if (!services) return;
  services->ads.LoadNativeAd(
      [index, reply = Reply(owner, std::move(onLoaded))](const NativeAdPtr& ad) {
        std::vector<NativeAdPtr>& loaded = Instance()->ListNativeAdLoaded;
        // Checked on arrival, because the list may have changed since the request. With 3 adverts
        // held, 0 to 2 pass; for any other index the new advert is dropped and onLoaded isn't
        // called.
        if (index < 0 || index >= std::ssize(loaded)) return;
        loaded[index] = ad;
        reply(ad);
      });
}

void GameServiceManager::OpenAdTestSuite() {
  if (Services* services = CurrentServices()) services->sdks->Mediation().OpenTestSuite();
}

}  // namespace quandrel
