/*
 * Separates receiving an advert from drawing it: LoadNativeAd and RefreshNativeAd hold it and
 * raise a flag, and the next Tick draws it and registers the visible pieces. FakeAd goes straight
 * to drawing and leaves the held advert alone. So _nativeAd is the advert this view registers with
 * and _drawnAd the one on screen, and the two may differ.
 */
#include "services/ads/native_ad_visualize_ui.h"

#include "engine/render/image.h"
#include "engine/render/label.h"
#include "platform/sdk/mobile_ads_sdk.h"
#include "shell/localization/language_manager.h"

namespace quandrel {
namespace {

void Fill(Ref<Label> label, const std::string& text) {
  if (label) label->SetText(text);
}

void Fill(Ref<Image> image, const Sprite& sprite) {
  if (!image) return;
  // An image without a sprite is switched off, and RegisterAssets then skips it. Labels stay
  // active even when their text is empty.
  image->SetActive(static_cast<bool>(sprite));
  image->SetSprite(sprite);
}

}  // namespace

REGISTER_COMPONENT(NativeAdVisualizeUi);

void NativeAdVisualizeUi::OnCreate() {
  // Redraws what is on screen, be it the view's own advert or a copy from FakeAd, and registers
  // nothing again.
  LanguageManager::OnChangeLanguageEvent.Add(this, [this] { Draw(_drawnAd); });
}

void NativeAdVisualizeUi::LoadNativeAd(NativeAdPtr nativeAd) { Hold(std::move(nativeAd), "load"); }

void NativeAdVisualizeUi::RefreshNativeAd(NativeAdPtr nativeAd) {
  Hold(std::move(nativeAd), "refresh");
}

void NativeAdVisualizeUi::FakeAd(NativeAdPtr nativeAd) { Draw(std::move(nativeAd)); }

void NativeAdVisualizeUi::Hold(NativeAdPtr nativeAd, std::string_view verb) {
  _nativeAd = std::move(nativeAd);
  _nativeAdLoaded = true;
  LogDebug("{} native ad: {}", verb, _nativeAd ? _nativeAd->Advertiser() : "");
}

void NativeAdVisualizeUi::Tick() {
  // Reading lowers the flag, so each held advert is drawn once by this path. If two arrive between
  // ticks, only the later one is drawn.
  if (!std::exchange(_nativeAdLoaded, false)) return HeldStill();
  Draw(_nativeAd);
  // A null advert is a valid thing to hold: Draw shows the placeholder for it, and there is
  // nothing to register.
  if (_nativeAd) RegisterAssets();
}

void NativeAdVisualizeUi::Draw(NativeAdPtr nativeAd) {
  _drawnAd = std::move(nativeAd);
  _container->SetActive(_drawnAd != nullptr);
  _placeHolder->SetActive(_drawnAd == nullptr);
  if (!_drawnAd) return;
  Fill(_headLineText, _drawnAd->Headline());
  Fill(_ctaText, _drawnAd->CallToAction());
  Fill(_advertiserText, _drawnAd->Advertiser());
  Fill(_adChoiceIcon, _drawnAd->AdChoicesLogo());
  Fill(_adIcon, _drawnAd->Icon());
}

void NativeAdVisualizeUi::RegisterAssets() {
  using enum NativeAd::Asset;
  const std::pair<NativeAd::Asset, Ref<Node>> assets[] = {{Headline, _headLineText},
                                                          {CallToAction, _ctaText},
                                                          {Advertiser, _advertiserText},
                                                          {AdChoices, _adChoiceIcon},
                                                          {Icon, _adIcon}};
  for (const auto& [asset, node] : assets) {
    // The pieces are optional, so a view may lack some of them. Draw must have run first, as it
    // decides which images are active.
    if (node && node->IsActiveSelf()) _nativeAd->Register(asset, *node);
  }
  _nativeAd->RegisterView(GetObject());
}

}  // namespace quandrel
