#pragma once

#include "services/game_service_manager.h"

namespace quandrel {

class Image;
class Label;

// Draws one native advert, or a placeholder. The pieces NativeAdStrip and NativeAdTile are such
// views. An advert is not destroyed while a view draws it.
class NativeAdVisualizeUi : public Component {
 public:
  // These two draw it at the next tick, and register the view with it.
  void LoadNativeAd(NativeAdPtr nativeAd);
  void RefreshNativeAd(NativeAdPtr nativeAd);
  // Draws a copy of another view's advert, at once. It counts for nothing.
  void FakeAd(NativeAdPtr nativeAd);

  const NativeAdPtr& HeldAd() const { return _nativeAd; }
  // Whether an advert is waiting to be drawn.
  bool NativeAdLoaded() const { return _nativeAdLoaded; }

 private:
  void OnCreate() override;
  void Tick() override;
  void Hold(NativeAdPtr nativeAd, std::string_view verb);
  void Draw(NativeAdPtr nativeAd);
  void RegisterAssets();

  FIELD(Ref<Object>, _container);
  FIELD(Ref<Object>, _placeHolder);
  OPTIONAL_FIELD(Ref<Image>, _adIcon);
  OPTIONAL_FIELD(Ref<Image>, _adChoiceIcon);
  OPTIONAL_FIELD(Ref<Label>, _headLineText);
  OPTIONAL_FIELD(Ref<Label>, _advertiserText);
  OPTIONAL_FIELD(Ref<Label>, _ctaText);

  NativeAdPtr _nativeAd;
  NativeAdPtr _drawnAd;
  bool _nativeAdLoaded = false;
};

}  // namespace quandrel
