/*
 * One routine waits until the menu has added its views and adverts may be requested, fills the
 * views, and then replaces one advert per interval. Places and loaded adverts are paired by index,
 * so the order of the places settles which view gets which advert.
 */
#include "shell/menu/native_ad_manager.h"

#include "core/ui_extensions.h"

namespace quandrel {

REGISTER_COMPONENT(NativeAdManager);

bool NativeAdManager::WantsTopAdvert() {
  return !UIExtensions::IsScreenResolutionRatioForTablet() &&
         GameServiceManager::RemoteConfigValue().Get("enableAd_selectLevel").BoolValue();
}

void NativeAdManager::AddNativeAdUI(Ref<NativeAdVisualizeUi> view, Ref<LevelUI> fakeAd) {
  if (std::ranges::count(_places, view, &Place::view) == 0) _places.push_back({view, fakeAd});
}

Routine NativeAdManager::LoadNativeAd() {
  if (GameServiceManager::IsCheat()) co_return;
  co_await Until([this] {
    const Ref<GameServiceManager> services = GameServiceManager::Instance();
    return IsInitialized && services && services->CanRequestNativeAd;
  });
  if (WantsTopAdvert()) {
    _menuNativeAd->Show();
    // The top view goes in front to take the first advert. This is done before any loading, as a
    // later insertion would shift every pair.
    _places.insert(_places.begin(), {_menuNativeAd});
  }
  if (_places.empty()) co_return;

  while (!UpdateLoadedNativeAd()) {
    LogDebug("NativeAdManager loading native ad...");
    GameServiceManager::LoadNativeAd();
    co_await Seconds(GameServiceManager::Instance()->LoadNativeAdRate);
  }
  co_await RefreshNativeAd();
}

bool NativeAdManager::UpdateLoadedNativeAd() {
  const std::vector<NativeAdPtr>& adverts = GameServiceManager::Instance()->ListNativeAdLoaded;
  for (size_t i = 0; i < std::min(adverts.size(), _places.size()); ++i) {
    const auto& [view, copy] = _places[i];
    // This method runs again after each request, so views that already hold their advert are
    // skipped.
    if (view->HeldAd() == adverts[i]) continue;
    view->LoadNativeAd(adverts[i]);
    if (copy) copy->CloneNativeAd(adverts[i]);
  }
  return adverts.size() >= _places.size();
}

Routine NativeAdManager::RefreshNativeAd() {
  const int interval = GameServiceManager::Instance()->RefreshNativeAdRate;
  while (true) {
    co_await Seconds(interval);
    LogDebug("NativeAdManager refreshing native ad...");
    GameServiceManager::RefreshNativeAd(
        this, _refreshIndex, [this](const NativeAdPtr& advert) { RefreshNativeAdUI(advert); });
  }
}

void NativeAdManager::RefreshNativeAdUI(const NativeAdPtr& advert) {
  const auto& [view, copy] = _places[_refreshIndex];
  view->RefreshNativeAd(advert);
  if (copy) copy->CloneNativeAd(advert);
  // With three places this runs 0, 1, 2, 0. It moves on only here, so until an advert arrives the
  // next request is for the same place.
  _refreshIndex = (_refreshIndex + 1) % std::ssize(_places);
}

}  // namespace quandrel
