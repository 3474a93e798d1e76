#pragma once

#include "shell/menu/level_ui.h"

namespace quandrel {

// Fills a menu's advert views one at a time, and then replaces their adverts in turn.
class NativeAdManager : public Component {
 public:
  // Whether the screen has room for a view above the levels, and it is switched on.
  static bool WantsTopAdvert();

  // `fakeAd`, if there is one, mirrors the view. A view that is known already is ignored.
  void AddNativeAdUI(Ref<NativeAdVisualizeUi> view, Ref<LevelUI> fakeAd = nullptr);

  // The menu sets it once it has added all its views.
  bool IsInitialized = false;

 private:
  struct Place {
    Ref<NativeAdVisualizeUi> view;
    Ref<LevelUI> copy;
  };

  void OnStart() override { StartRoutine(LoadNativeAd()); }
  Routine LoadNativeAd();
  Routine RefreshNativeAd();
  // True when every place has an advert.
  bool UpdateLoadedNativeAd();
  void RefreshNativeAdUI(const NativeAdPtr& advert);

  FIELD(Ref<NativeAdVisualizeUi>, _menuNativeAd);

  std::vector<Place> _places;  // in step with the facade's list of adverts
  int _refreshIndex = 0;
};

}  // namespace quandrel
