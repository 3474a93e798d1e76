#pragma once

#include "shell/popups/base_popup.h"

namespace quandrel {

// Asks before leaving a level for the menu.
class PopupQuit : public BasePopup {
  void OnCreate() override;
  void OnQuitClick();
  void Quit();

  FIELD(Ref<Button>, _quitBtn);
  FIELD(Ref<Button>, _continueBtn);
};

}  // namespace quandrel
