#pragma once

#include "services/ads/native_ad_visualize_ui.h"
#include "shell/menu/level_tile.h"

namespace quandrel {

// A tile of the list or of the book: a level, an advert, a copy of an advert, or a spare.
class LevelUI : public LevelTile {
 public:
  // With no level and neither flag it is a spare, which says that more is coming.
  void Init(const LevelData* data, int index, bool nativeAd = false, bool fakeAd = false);
  void Refresh();
  // Only a copy tile takes it.
  void CloneNativeAd(const NativeAdPtr& nativeAd);

  bool IsNativeAd() const { return _isNativeAd; }
  bool IsSpare() const { return !Data() && !_isNativeAd && !_isFakeAd; }
  Ref<NativeAdVisualizeUi> AdvertView() const { return _nativeAdGO; }

 private:
  void ShowNoLevel();

  FIELD(Ref<Object>, _thumbnailGO);
  FIELD(Ref<Object>, _comingSoon);
  OPTIONAL_FIELD(Ref<Object>, _special);
  OPTIONAL_FIELD(Ref<NativeAdVisualizeUi>, _nativeAdGO);

  bool _isNativeAd = false;
  bool _isFakeAd = false;
};

// A row of the list.
class NormalLevelLayout : public Component {
 public:
  FIELD(Refs<LevelUI>, LevelList);
};

}  // namespace quandrel
