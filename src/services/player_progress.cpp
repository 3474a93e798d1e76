/*
 * Answers the services' questions about the player from GameDataManager, with 0 as the level where
 * there is no record, and reports and counts rewarded adverts.
 */
#include "services/player_progress.h"

#include "core/game_data_manager.h"
#include "services/game_service_manager.h"

namespace quandrel {

int CurrentLevelId() {
  const Ref<GameDataManager> data = GameDataManager::Instance();
  return data && data->CurrentLevelData ? data->CurrentLevelData->ID : 0;
}

int CurrentLevelOrder() {
  const Ref<GameDataManager> data = GameDataManager::Instance();
  return data ? data->UserCurrentLevelOrder : 0;
}

bool IsReturningPlayer() { return GameDataManager::IsUserDataCreated(); }

void RecordWatchedAd(bool inMenu) {
  const Ref<GameDataManager> data = GameDataManager::Instance();
  // Until the user data has loaded, the advert is neither reported nor counted.
  if (!data || !data->IsUserDataLoaded()) return;
  // At level order 6 this sends "lv_6", or "menu" if watched there.
  GameServiceManager::LogEvent(
      "track_rewarded",
      {{"level_order", inMenu ? "menu" : fmt::format("lv_{}", data->UserCurrentLevelOrder)},
       {"active_day", fmt::format("day_{}", data->UserRetention)},
       {"max_level", fmt::format("lv_{}", data->UserMaxUnlockLevel())}});
  data->WatchedRewardedAd();
}

}  // namespace quandrel
