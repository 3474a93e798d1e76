/*
 * Plays a mediation service on top of the agency and raises its events. Banners stay and rotate by
 * themselves, interstitials load on request, and rewarded adverts reload themselves from Start on.
 * A show spends the ready flag that its load has set; without one it fails on a later frame, not
 * inside the call.
 */
#include "platform/local/local_mediation.h"

namespace quandrel {
namespace {

constexpr float kBannerRotationSeconds = 60;
constexpr float kRewardedRetrySeconds = 2;

}  // namespace

void LocalMediation::Start(const std::string& /*appKey*/) {
  Note("start");
  _agency.Host().Later(0, [this] {
    onStarted.Raise();
    LoadRewarded();
  });
}

void LocalMediation::OpenTestSuite() {
  Note("test_suite");
  // Only `closed` leads on to the second advert, so the chain ends if the first fails to show.
  _agency.ShowFullScreen(AdvertKind::Interstitial,
                         {.closed = [this] { _agency.ShowFullScreen(AdvertKind::Rewarded, {}); }});
}

void LocalMediation::LoadBanner() {
  _agency.Load(AdvertKind::Banner, [this](bool loaded) {
    // One banner is kept and reused. A failed load, or one that finds the banner already there,
    // raises no event.
    if (!loaded || _banner) return;
    _banner = _agency.BuildHidden(AdvertKind::Banner);
    _banner->onClick.Add(&_agency.Host(), [this] { onBannerClicked.Raise(); });
    onBannerLoaded.Raise();
    // Applies a DisplayBanner call that came before the load had finished.
    UpdateBanner();
    RotateBanner();
  });
}

void LocalMediation::SetBannerHidden(bool hidden) {
  _bannerHidden = hidden;
  UpdateBanner();
}

void LocalMediation::UpdateBanner() {
  if (!_banner) return;
  _banner->SetActive(!_bannerHidden && !_agency.Behaviour(AdvertKind::Banner).failToShow);
  // The exchange runs only for a visible banner, so a hidden one stays uncounted until it appears.
  // Hiding and showing the same promotion again does not count it twice.
  if (_banner->IsActiveSelf() && !std::exchange(_bannerCounted, true))
    _agency.Host().Later(0, [this] { ReportImpression(AdvertKind::Banner, "banner"); });
}

void LocalMediation::RotateBanner() {
  _agency.Host().Later(kBannerRotationSeconds, [this] {
    // Rearmed before the checks, so a skipped turn does not end the rotation: a banner hidden at
    // 60 seconds gets its next chance at about 120.
    RotateBanner();
    if (_bannerHidden || _appPaused) return;
    _banner->Promote(_agency.NextPromotion());
    _bannerCounted = false;
    onBannerLoaded.Raise();
    UpdateBanner();
  });
}

void LocalMediation::LoadInterstitial() {
  _agency.Load(AdvertKind::Interstitial, [this](bool loaded) {
    // Set before the event, so a listener can show the advert at once. A failed load clears it.
    _interstitialReady = loaded;
    (loaded ? onInterstitialReady : onInterstitialLoadFailed).Raise();
  });
}

void LocalMediation::ShowInterstitial() {
  const auto fail = [this] { onInterstitialShowFailed.Raise(); };
  if (!std::exchange(_interstitialReady, false)) return _agency.Host().Later(0, fail);
  const auto opened = [this] {
    onInterstitialShown.Raise();
    ReportImpression(AdvertKind::Interstitial, "interstitial");
  };
  _agency.ShowFullScreen(AdvertKind::Interstitial,
                         {.failed = fail,
                          .opened = opened,
                          .clicked = [this] { onInterstitialClicked.Raise(); },
                          .closed = [this] { onInterstitialClosed.Raise(); }});
}

void LocalMediation::LoadRewarded() {
  _agency.Load(AdvertKind::Rewarded, [this](bool loaded) {
    // The game has no call to load a rewarded advert, so a failed load is tried again here, 2
    // seconds later, until one succeeds.
    if (!loaded) return _agency.Host().Later(kRewardedRetrySeconds, [this] { LoadRewarded(); });
    _rewardedAvailable = true;
    onRewardedAvailable.Raise();
  });
}

MediationSdk::ShowId LocalMediation::ShowRewarded() {
  // Every event with this id comes through Later, so the caller has the returned id before the
  // first of them.
  const ShowId show = ++_lastShow;
  if (!std::exchange(_rewardedAvailable, false)) {
    _agency.Host().Later(0, [this, show] { onRewardedShowFailed.Raise(show); });
    return show;
  }
  const auto opened = [this] {
    onRewardedOpened.Raise();
    ReportImpression(AdvertKind::Rewarded, "rewarded_video");
  };
  // The new load is asked for before the event is raised. `event` is a member of this object, so
  // the reference stays good after this lambda has returned.
  const auto endWith = [this, show](Event<ShowId>& event) {
    return [this, show, &event] {
      LoadRewarded();
      event.Raise(show);
    };
  };
  _agency.ShowFullScreen(AdvertKind::Rewarded,
                         {.failed = endWith(onRewardedShowFailed),
                          .opened = opened,
                          .clicked = [this] { onRewardedClicked.Raise(); },
                          .rewarded = [this, show] { onRewardEarned.Raise(show); },
                          .closed = endWith(onRewardedClosed)});
  return show;
}

void LocalMediation::ReportImpression(AdvertKind kind, const std::string& unitKind) {
  AdImpression impression{.unitKind = unitKind,
                          .format = unitKind,
                          .unitId = "local-" + unitKind,
                          .country = "ZZ",
                          .network = "house",
                          .precision = "estimated"};
  // 1500 micros give a revenue of 0.0015, and a second such impression brings the lifetime total
  // to 0.003. Unset, both revenue fields are left alone and the total does not grow.
  if (const std::optional<int64_t> micros = _agency.Behaviour(kind).revenueMicros) {
    impression.revenue = static_cast<double>(*micros) / 1e6;
    impression.lifetimeRevenue = _lifetimeRevenue += *impression.revenue;
  }
  onImpression.Raise(impression);
}

}  // namespace quandrel
