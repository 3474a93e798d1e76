/*
 * Shows or hides the banner according to the cheat flag, and decides when the rating popup is due.
 */
#include "shell/menu/menu_support.h"

#include "core/game_data_manager.h"
#include "services/game_service_manager.h"

namespace quandrel {

void ShowMenuBanner() {
  if (GameServiceManager::IsCheat()) {
    GameServiceManager::HideBanner();
  } else {
    GameServiceManager::ShowBanner();
  }
}

Routine PromptForRating(Ref<BasePopup> popupRate) {
  constexpr int kHighestPoorRating = 3;
  GameDataManager& data = *GameDataManager::Instance();
  if (data.CurrentUserFlow != UserFlow::LEVEL_PLAYED || data.SessionLevelPlayed == 0) co_return;
  const int every = GameServiceManager::RemoteConfigValue().Get("showRate_levelCount").IntValue();
  // Zero turns the prompt off and must be tested before the remainder is taken. With 3, a session
  // count of 3, 6 or 9 goes on to the popup.
  if (every == 0 || data.SessionLevelPlayed % every != 0) co_return;
  co_await Seconds(1);
  if (data.StarRated() <= kHighestPoorRating) popupRate->Show();
}

}  // namespace quandrel
