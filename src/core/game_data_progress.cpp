// What the player has finished and unlocked.
#include "core/constant_value.h"
#include "core/game_data_manager.h"
#include "engine/base/math.h"
#include "services/game_service_manager.h"

namespace quandrel {
namespace {

namespace Keys = ConstantValue;

// A linear search, so an empty list simply gives false.
bool Holds(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

}  // namespace

// The first level is always open, whatever the record says.
int GameDataManager::UserMaxUnlockLevel() { return std::max(1, GetCurrency(Keys::MaxLevelUnlock)); }
// The count is the number of levels open from the front of the order, not an ID. With 3, the
// orders 0, 1 and 2 are open.
void GameDataManager::SetUserMaxUnlockLevel(int count) { SetCurrency(Keys::MaxLevelUnlock, count); }
int GameDataManager::UserMaxLevelPlayed() { return GetCurrency(Keys::MaxLevelPlayed); }
// Unlike the unlock count this is a level's ID. It overwrites what is stored, so the caller must
// compare first, as GameplayManager::NoteLevelPlayed does.
void GameDataManager::SetUserMaxLevelPlayed(int id) { SetCurrency(Keys::MaxLevelPlayed, id); }
bool GameDataManager::IsTutorialShown() { return GetTrigger(Keys::TutorialShown); }
void GameDataManager::SetTutorialShown() { SetTrigger(Keys::TutorialShown, true); }
int GameDataManager::StarRated() { return GetCurrency(Keys::StarRated); }
void GameDataManager::RatePopupRate(int star) { SetCurrency(Keys::StarRated, star); }

void GameDataManager::WatchedRewardedAd() {
  const int watched = AddClamped(GetCurrency(Keys::RewardAdWatchedCount), 1);
  // The same total is saved and reported, so the record and the user property agree.
  SetCurrency(Keys::RewardAdWatchedCount, watched);
  GameServiceManager::SetUserProperties("total_rewarded", std::to_string(watched));
}

void GameDataManager::PlayedLevel(int levelID) {
  SetTrigger(fmt::format(Keys::LevelPlayed, levelID), true);
}

bool GameDataManager::IsLevelFinish(int levelID) {
  return GetTrigger(fmt::format(Keys::FinishLevelStatus, levelID));
}

void GameDataManager::FinishLevel(int levelID, int64_t playTimeSecond) {
  // Read once, before anything changes: the tests, the new count and the event name below all use
  // the count from before this win.
  const int unlocked = UserMaxUnlockLevel();
  // The count stops at the length of the level order.
  const bool moreToUnlock = unlocked < LevelCount();
  if (IsLevelFinish(levelID)) {
    // The newest level may have been won out of turn, through an advert.
    const LevelData* newest = GetLevelDataByOrder(unlocked - 1);
    // Example: with 3 levels open, the level at order 3 is won through an advert, which raises the
    // count to 4. Order 3 is now the newest and already finished, so no first win is left in it.
    // Winning any finished level again then raises the count to 5.
    if (moreToUnlock && newest && IsLevelFinish(newest->ID)) SetUserMaxUnlockLevel(unlocked + 1);
    return;
  }
  if (moreToUnlock) {
    // A first win opens one more level whichever level it was, not just the newest.
    SetUserMaxUnlockLevel(unlocked + 1);
    // Logged for the counts 5, 10, 20, 30 and so on, as they were before the raise.
    if (unlocked == 5 || unlocked % 10 == 0)
      GameServiceManager::MktLogEvent(fmt::format("level_completed_{}", unlocked));
  }
  GameServiceManager::MktLogEvent("af_level_achieved",
                                  {{"af_level", levelID}, {"af_score", playTimeSecond}});
  // From now on a win of this level takes the repeat branch above, so the achievement event is not
  // sent again.
  SetTrigger(fmt::format(Keys::FinishLevelStatus, levelID), true);
}

// A level stops being new once PlayedLevel has set its flag, though its ID stays in the list.
bool GameDataManager::IsLevelNew(int levelID) {
  return Holds(_newLevels, levelID) && !GetTrigger(fmt::format(Keys::LevelPlayed, levelID));
}

bool GameDataManager::IsLevelHot(int levelID) const { return Holds(_catalogue.hot.Data, levelID); }

bool GameDataManager::IsLevelUnlock(int levelID) {
  // These two come before the order is looked up, so they open even a level that the order does
  // not hold.
  if (UnlockAllLevelForDay() || GameServiceManager::IsCheat()) return true;
  const std::optional<int> order = OrderOf(levelID);
  if (!order) return false;
  // With a count of 3, the level at order 2 is open by progress, while the one at order 3 needs
  // its own advert flag.
  return GetTrigger(fmt::format(Keys::UnlockLevelStatus, levelID)) || order < UserMaxUnlockLevel();
}

void GameDataManager::UnlockLevelByAd(int levelID) {
  SetTrigger(fmt::format(Keys::UnlockLevelStatus, levelID), true);
  UnlockAnimationLevel(levelID);
}

void GameDataManager::UnlockAllLevelByAd(int adCountRequire) {
  const int watched = AddClamped(UnlockAllLevelByAdCount(), 1);
  // The required number is remote, and may have been lowered below the count.
  const bool enough = watched >= adCountRequire;
  // With 3 required and 2 stored, this advert makes 3: the date is set and the count returns to 0,
  // so the next round starts afresh.
  if (enough) SetDateTime(Keys::UnlockAllLevelByAdDate, Clock::Now());
  SetUnlockAllLevelByAdCount(enough ? 0 : watched);
}

int GameDataManager::UnlockAllLevelByAdCount() {
  return GetCurrency(Keys::UnlockAllLevelByAdCount);
}

void GameDataManager::SetUnlockAllLevelByAdCount(int count) {
  SetCurrency(Keys::UnlockAllLevelByAdCount, count);
}

bool GameDataManager::UnlockAllLevelForDay() {
  // This is 24 hours from the moment of unlocking, not until the end of the calendar day.
  return Clock::Now() - GetDateTime(Keys::UnlockAllLevelByAdDate) < std::chrono::hours(24);
}

bool GameDataManager::UserUnlockFull() {
  // True for every level while the 24 hours run, and an empty list counts as fully unlocked.
  const auto unlocked = [this](const LevelData* level) { return IsLevelUnlock(level->ID); };
  return std::ranges::all_of(_normalLevelData.Data, unlocked) &&
         std::ranges::all_of(_specialLevelData.Data, unlocked);
}

void GameDataManager::UnlockAnimationLevel(int levelID) {
  SetTrigger(fmt::format(Keys::UnlockLevelAnimation, levelID), true);
}

bool GameDataManager::IsLevelUnlockAnimation(int levelID) {
  return GetTrigger(fmt::format(Keys::UnlockLevelAnimation, levelID));
}

void GameDataManager::CheckHaveEverUnlockedAnimation(int levelID) {
  // A level can be locked again, as when the 24 hours run out. Its flag is then cleared, and
  // written only if it was set, which spares a save.
  if (!IsLevelUnlock(levelID) && IsLevelUnlockAnimation(levelID))
    SetTrigger(fmt::format(Keys::UnlockLevelAnimation, levelID), false);
}

}  // namespace quandrel
