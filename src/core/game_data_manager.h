#pragma once

#include "core/currency.h"
#include "core/level_data.h"
#include "core/user_data.h"
#include "engine/content/template.h"
#include "engine/scene/singleton.h"

namespace quandrel {

NAMED_ENUM(UserFlow, SESSION_START, FIRST_LOAD_DONE, LEVEL_PLAYED);

// Owns all that the game keeps about the player, the level order and the level being played.
// Whatever touches the record throws until LoadUserData has run.
class GameDataManager : public Singleton<GameDataManager> {
 public:
  // The record. Every change is saved, and so is the first read of a missing key.
  static bool IsUserDataCreated();
  bool IsUserDataLoaded() const { return _userData.has_value(); }
  void LoadUserData();
  void CreateUserData();
  void Save();
  int GetCurrency(std::string_view key);
  void SetCurrency(std::string_view key, int value);
  bool GetTrigger(std::string_view key);
  void SetTrigger(std::string_view key, bool trigger);
  Clock::TimePoint GetDateTime(std::string_view key);
  void SetDateTime(std::string_view key, Clock::TimePoint date);

  int GetUserCurrency(Currency currency);
  // To an amount, not by one.
  void UpdateUserCurrency(Currency currency, int value);
  void RegisterUserCurrencyUpdate(const Tracked* owner, std::function<void(Currency)> callback);
  void UnregisterUserCurrencyUpdate(const Tracked* owner);

  // Progress.
  int UserMaxUnlockLevel();
  void SetUserMaxUnlockLevel(int count);
  int UserMaxLevelPlayed();
  void SetUserMaxLevelPlayed(int levelID);
  bool IsTutorialShown();
  void SetTutorialShown();
  int StarRated();
  void RatePopupRate(int star);
  void WatchedRewardedAd();
  void PlayedLevel(int levelID);
  bool IsLevelFinish(int levelID);
  void FinishLevel(int levelID, int64_t playTimeSecond);
  bool IsLevelNew(int levelID);
  bool IsLevelHot(int levelID) const;

  // Unlocking.
  bool IsLevelUnlock(int levelID);
  void UnlockLevelByAd(int levelID);
  void UnlockAllLevelByAd(int adCountRequire);
  int UnlockAllLevelByAdCount();
  void SetUnlockAllLevelByAdCount(int count);
  bool UnlockAllLevelForDay();
  bool UserUnlockFull();
  void UnlockAnimationLevel(int levelID);
  bool IsLevelUnlockAnimation(int levelID);
  void CheckHaveEverUnlockedAnimation(int levelID);

  // The catalogue and its order. Records stay valid until the catalogue is replaced.
  void SetCatalogue(LevelCatalogue catalogue);
  void UpdateRemoteLevelOrder();
  void UpdateLocalLevelOrder();
  void SaveLevelOrder();
  void UpdateByLevelOrder();
  const std::vector<int>& LevelOrder() const { return _levelOrder.Data; }
  std::optional<int> OrderOf(int levelID) const;
  // Null when there is no such level.
  const LevelData* GetLevelDataByOrder(int order) const;
  bool IsCurrentLevelMaxLevel() const;
  const LevelListData& NormalLevelData() const { return _normalLevelData; }
  const LevelListData& SpecialLevelData() const { return _specialLevelData; }
  int LevelCountInBlock() const { return _levelCountInBlock; }

  // The level being played.
  void OnEnterLevel(int order, const LevelData* data);
  // Whether its template has been loaded; if so, it is in LevelPref.
  bool TryGetLevelPref(bool special = false);

  // These last for the run and are not saved.
  const LevelData* CurrentLevelData = nullptr;
  Template LevelPref;
  int UserCurrentLevelOrder = 0;
  int UserCurrentSpecialLevelOrder = 0;
  bool Replay = false;
  UserFlow CurrentUserFlow = UserFlow::SESSION_START;
  int UserRetention = 0;  // days since the first start
  int SessionLevelPlayed = 0;

 protected:
  void OnLoaded() override;

 private:
  UserData& Record();
  template <class T>
  const T& ReadOrAdd(UserData::Map<T>& map, std::string_view key, T missing);
  void StartRecord();
  void ReadRecord();
  static std::optional<UserData> PreviousRecord();
  void KeepUnlockingConsistent();
  int LevelCount() const { return static_cast<int>(_levelOrder.Data.size()); }

  FIELD(std::string, _catalogueFolder, "levels");
  FIELD(int, _levelCountInBlock, 6);

  LevelCatalogue _catalogue;
  LevelListData _normalLevelData;
  LevelListData _specialLevelData;
  ListIntData _levelOrder;
  std::vector<int> _newLevels;
  std::optional<UserData> _userData;
  CurrencyEvent _currencyEvent;
};

}  // namespace quandrel
