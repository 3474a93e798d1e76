#pragma once

#include "engine/render/image.h"
#include "shell/localization/localize_text.h"
#include "shell/popups/base_popup.h"

namespace quandrel {

struct LevelData;

// Offers a locked level for one rewarded advert, or every level for a day for several.
class PopupUnlockLevel : public BasePopup {
 public:
  // `index` is the level's number in the menu, from 0.
  void Init(const LevelData& levelData, int index);
  void Refresh();

  // For whichever menu holds the popup: an advert has counted towards the day, and it has begun.
  FIELD(Event<>, onAdCounted);
  FIELD(Event<>, onAllUnlocked);

 private:
  void OnCreate() override;
  void OnClosing();
  void RequestAdvert(const char* location, Action reward);
  void UnlockAndEnter();
  void CountTowardsUnlockingAll();

  FIELD(Ref<Button>, _closeButton);
  FIELD(Ref<Button>, _unlockLevelButton);
  FIELD(Ref<Button>, _unlockAllLevelButton);
  FIELD(Ref<Image>, _levelThumbnail);
  FIELD(Ref<Object>, _hot);
  FIELD(Ref<Object>, _special);
  FIELD(Ref<LocalizeText>, _levelTxt);
  FIELD(Ref<Label>, _adCountTxt);

  const LevelData* _levelData = nullptr;
  int _realIndex = 0;
  bool _watchedAdvert = false;
};

}  // namespace quandrel
