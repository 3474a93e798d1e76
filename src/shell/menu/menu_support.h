#pragma once

#include "shell/popups/base_popup.h"

// What the list menu and the book menu do alike.
namespace quandrel {

void ShowMenuBanner();
// Shows the popup after a moment, if enough levels have been played and the player has not yet
// given a good rating.
Routine PromptForRating(Ref<BasePopup> popupRate);

}  // namespace quandrel
