/*
 * Loads and shows adverts through the mobile ads SDK: full-screen kinds in one slot each, an MREC
 * view that is shown, hidden and moved, and native adverts that are handed to the caller. LoadInto
 * does the loading for all three full-screen kinds. Whatever the kind, a listener for paid events
 * is attached, and OnAdPaid passes the revenue on to attribution and analytics.
 */
#include "services/ads/network_ad_client.h"

#include "platform/sdk/attribution_sdk.h"
#include "services/analytics/tracking.h"

namespace quandrel {
namespace {

constexpr float kStartDelaySeconds = 0.05f;
constexpr std::chrono::hours kAppOpenTimeout{4};

using Format = FullScreenAd::Format;

}  // namespace

void NetworkAdClient::Initialized(const AdConfig& adConfig, Action onComplete) {
  _adConfig = adConfig;
  _host.StartTask(Start(std::move(onComplete)));
}

Routine NetworkAdClient::Start(Action onComplete) {
  co_await Seconds(kStartDelaySeconds);
  _sdk.Start({.pauseAppInBackground = true, .testDevices = _adConfig.testDevices},
             WhileAlive(this, [onComplete](const std::vector<MobileAdsSdk::Adapter>& adapters) {
               onComplete();
               for (const auto& [name, state] : adapters)
                 LogDebug("Adapter {0} is {1}", name, state);
               LogDebug("mobile ads have started");
             }));
}

// The answer writes to `slot` after this function has returned, so pass a member, never a local.
// `adFormat` is kept as a bare pointer as well and needs the lifetime of a string literal.
void NetworkAdClient::LoadInto(std::shared_ptr<FullScreenAd>& slot, Format format,
                               const std::string& unitId, const char* adFormat) {
  // The old advert is dropped at once, so it can't be shown while its successor loads. If the load
  // fails, the slot stays empty.
  slot = nullptr;
  const auto keep = [this, &slot, format, adFormat](std::shared_ptr<FullScreenAd> ad, const auto&) {
    if (!ad) return;
    slot = std::move(ad);
    // The expiry counts from arrival, not from the request: an advert that arrives at 09:00
    // expires at 13:00.
    if (format == Format::AppOpen) _expireTime = Clock::Now() + kAppOpenTimeout;
    ReportPaidEvents(*slot, adFormat);
  };
  _sdk.LoadFullScreen(format, unitId, WhileAlive(this, keep));
}

void NetworkAdClient::LoadAppOpenAd() {
  // Without a unit id no request is made and the slot is left as it was.
  if (_adConfig.appOpenId.empty()) return;
  LoadInto(_appOpenAd, Format::AppOpen, _adConfig.appOpenId, "app_open");
}

void NetworkAdClient::ShowAppOpenAd() {
  if (IsAppOpenAdLoaded()) _appOpenAd->Show();
}

void NetworkAdClient::LoadInterstitial() {
  LoadInto(_interstitialAd, Format::Interstitial, "", "interstitial");
}

bool NetworkAdClient::IsInterstitialLoaded() const {
  return _interstitialAd && _interstitialAd->CanShow();
}

void NetworkAdClient::ShowInterstitial(AdCallback done) {
  const bool loaded = IsInterstitialLoaded();
  if (loaded) _interstitialAd->Show();
  // The answer comes as soon as Show returns, not when the advert closes, and tells whether one
  // was ready.
  done(loaded);
}

void NetworkAdClient::LoadRewardedAd() { LoadInto(_rewardedAd, Format::Rewarded, "", "rewarded"); }

bool NetworkAdClient::IsRewardVideoLoaded() const { return _rewardedAd && _rewardedAd->CanShow(); }

void NetworkAdClient::ShowRewardVideo(AdCallback done) {
  if (!IsRewardVideoLoaded()) return done(false);
  // The three listeners hold copies of this lambda, so the callback sits behind a shared pointer
  // and the first event takes it. A reward followed by closing answers true once, and the closing
  // finds nothing left to call.
  const auto answer = [pending = std::make_shared<AdCallback>(std::move(done))](bool rewarded) {
    if (const AdCallback first = std::exchange(*pending, nullptr)) first(rewarded);
  };
  _rewardedAd->onRewardEarned.Add(this, [answer] { answer(true); });
  _rewardedAd->onClosed.Add(this, [answer] { answer(false); });
  _rewardedAd->onShowFailed.Add(this, [answer] { answer(false); });
  _rewardedAd->Show();
}

void NetworkAdClient::LoadMrecBanner() {
  _bannerView = _sdk.CreateMrec(_adConfig.mrecAdId);
  // Once for the view, however often it reloads.
  ReportPaidEvents(*_bannerView, "mrec");
  _bannerView->onLoadFailed.Add(this, [](const std::string& error) {
    LogWarning("Mrec banner failed to load an ad with error: {}", error);
  });
  _bannerView->Load();
  // The view loads out of sight and stays hidden until ShowMrecAd.
  _bannerView->Hide();
}

void NetworkAdClient::ShowMrecAd(int x, int y) {
  const float scale = _sdk.DeviceScale();
  LogDebug("device scale {}", scale);
  if (!_bannerView) return LoadMrecBanner();
  // Dividing by the scale turns pixels into the units of x and y, and the 2 halves the size, so
  // that x and y mean the centre. At scale 2, a view of 600 by 500 pixels gives offsets of 150 and
  // 125, and a request for (400, 300) places it at (250, 175).
  const Vec2 offset = _bannerView->SizeInPixels() / (scale * 2);
  LogDebug("Offset X {}", offset.x);
  LogDebug("Offset Y {}", offset.y);
  _bannerView->SetPosition(x - static_cast<int>(offset.x), y - static_cast<int>(offset.y));
  _bannerView->Show();
}

void NetworkAdClient::HideMrecAd() {
  if (_bannerView) _bannerView->Hide();
}

// Passes the position on unchanged, whereas ShowMrecAd first subtracts half the view's size. The
// same x and y therefore give different places.
void NetworkAdClient::SetMRecPostion(int x, int y) {
  if (_bannerView) _bannerView->SetPosition(x, y);
}

void NetworkAdClient::LoadNativeAd(NativeAdLoaded onNativeAdLoaded) {
  const auto loaded = [this, onNativeAdLoaded](std::shared_ptr<NativeAd> ad, const auto& error) {
    // On failure the caller's callback is not run; the warning is the only sign.
    if (!ad) return LogWarning("Native Ad Load Error: {}", error);
    // Attached before the advert is handed over, so that a payment is heard however soon the
    // caller shows it.
    ReportPaidEvents(*ad, "native");
    if (onNativeAdLoaded) onNativeAdLoaded(ad);
  };
  _sdk.LoadNative(_adConfig.nativeAdId, WhileAlive(this, loaded));
}

void NetworkAdClient::ReportPaidEvents(PaidAd& ad, const char* adFormat) {
  ad.onPaid.Add(this, [this, adFormat](std::optional<int64_t> micros) {
    // A paid event without an amount is dropped and reaches neither report.
    if (micros) OnAdPaid(*micros, adFormat);
  });
}

void NetworkAdClient::OnAdPaid(int64_t micros, const char* adFormat) {
  // Amounts arrive in millionths: 2500 micros become about 0.0025 dollars.
  const double revenue = static_cast<float>(micros) * 1e-6f;
  _sdks.Attribution().SendAdRevenue(
      {"MobileAds", MediationNetwork::MobileAds, "USD", revenue, {{"ad_format", adFormat}}});
  Tracking::TrackAdRevenue({{"ad_source", "mobile_ads"},
                            {"ad_format", adFormat},
                            {"currency", "USD"},
                            {"value", revenue}});
}

}  // namespace quandrel
