#pragma once

#include "engine/render/image.h"
#include "engine/render/label.h"
#include "shell/popups/base_popup.h"

namespace quandrel {

// Opens every level for a day, for a number of rewarded adverts.
class PopupUnlockAllLevel : public BasePopup {
 public:
  void Refresh();

  // For the menu that holds the popup.
  FIELD(Event<>, onAllUnlocked);

 private:
  void OnCreate() override;
  void OnAdvertWatched();

  FIELD(Ref<Button>, _closeButton);
  FIELD(Ref<Button>, _unlockAllLevelButton);
  FIELD(Ref<Label>, _adCountTxt);
  FIELD(Ref<Image>, _progressImage);
};

}  // namespace quandrel
