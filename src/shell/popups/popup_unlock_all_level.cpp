/*
 * Counts rewarded adverts towards a day with every level open, and shows the count as text and as
 * a bar. The popup stays open between adverts and closes itself once the day has begun.
 */
#include "shell/popups/popup_unlock_all_level.h"

#include "core/game_data_manager.h"
#include "services/game_service_manager.h"
#include "shell/popups/popup_support.h"

namespace quandrel {

REGISTER_COMPONENT(PopupUnlockAllLevel);

void PopupUnlockAllLevel::OnCreate() {
  ShowAdvertWhileOpen();
  openAction = [this] {
    UseNoAdLayoutIf(GameServiceManager::IsCheat());
    Refresh();
  };
  CloseOnClick(_closeButton);
  OnClick(_unlockAllLevelButton, [this] {
    GameServiceManager::ShowRewardedAdInMenu(this, "unlock_level", [this](bool watched) {
      if (watched) OnAdvertWatched();
    });
  });
}

void PopupUnlockAllLevel::Refresh() {
  const float watched = GameDataManager::Instance()->UnlockAllLevelByAdCount();
  _adCountTxt->SetText(UnlockAllProgressText());
  // Two adverts of three fill the bar to about 0.67.
  _progressImage->fillAmount = InverseLerp(0, AdvertsToUnlockAll(), watched);
}

void PopupUnlockAllLevel::OnAdvertWatched() {
  GameServiceManager::HideMrec();
  GameDataManager& data = *GameDataManager::Instance();
  data.UnlockAllLevelByAd(AdvertsToUnlockAll());
  // Runs before the check for the day, so the last advert also shows in the count while the popup
  // closes.
  Refresh();
  if (!data.UnlockAllLevelForDay()) return;
  Close();
  onAllUnlocked.Raise();
}

}  // namespace quandrel
