// The catalogue, the level order and the level being played.
#include <fmt/format.h>

#include "core/constant_value.h"
#include "core/game_data_manager.h"
#include "core/resources_manager.h"
#include "platform/preferences.h"
#include "services/game_service_manager.h"

namespace quandrel {
namespace {

// Empty entries are dropped, so "3,1,,2," has three. The results are views into the text, which
// must outlive them.
std::vector<std::string_view> Entries(std::string_view text) {
  std::vector<std::string_view> entries = Split(text, ',');
  std::erase(entries, "");
  return entries;
}

// An entry that is not a number is skipped and the rest keep their order.
std::vector<int> ParseIds(std::string_view text) {
  std::vector<int> ids;
  for (const std::string_view entry : Entries(text)) {
    if (const std::optional<int> id = ParseInt(entry)) ids.push_back(*id);
  }
  return ids;
}

std::vector<int> KnownIds(std::string_view text, const LevelCatalogue& catalogue) {
  std::vector<int> ids = ParseIds(text);
  std::erase_if(ids, [&](int id) { return !catalogue.Find(id); });
  return ids;
}

// Leaves a comma at the end, which Entries ignores when the text is read back.
std::string EachWithComma(const std::vector<int>& ids) {
  std::string text;
  for (const int id : ids) text += fmt::format("{},", id);
  return text;
}

std::vector<int> Without(std::vector<int> ids, const std::vector<int>& others) {
  std::erase_if(ids, [&](int id) { return std::ranges::find(others, id) != others.end(); });
  return ids;
}

}  // namespace

void GameDataManager::OnLoaded() { SetCatalogue(LevelCatalogue::Load(_catalogueFolder)); }

void GameDataManager::SetCatalogue(LevelCatalogue catalogue) {
  _catalogue = std::move(catalogue);
  _levelOrder = _catalogue.order;
  // It can point into the catalogue that was just replaced, so it must not be kept.
  CurrentLevelData = nullptr;
  UpdateByLevelOrder();
}

void GameDataManager::UpdateByLevelOrder() {
  // Both lists hold pointers into _catalogue.levels. They are rebuilt from nothing here, and must
  // be whenever the catalogue changes.
  _normalLevelData = _specialLevelData = {};
  for (const LevelData& level : _catalogue.levels)
    (level.SpecialLevel ? _specialLevelData : _normalLevelData).Data.push_back(&level);
  _normalLevelData.UpdateByLevelOrder(_levelOrder);
  _specialLevelData.UpdateByLevelOrder(_levelOrder);
}

void GameDataManager::UpdateRemoteLevelOrder() {
  std::string remote = GameServiceManager::RemoteConfigValue().Get("levelOrder").StringValue();
  std::erase(remote, ' ');
  const std::string_view text = Trim(remote);
  LogDebug("remote level order {}", text);

  // It may name levels of a later version. The player could never get past their places.
  const std::vector<int> ids = KnownIds(text, _catalogue);
  // The length test counts the unknown levels too. Against an order of 10, a text with 12 entries
  // of which 1 is unknown is accepted, and the order becomes the 11 known ones. A shorter text is
  // turned down and the present order is stored instead.
  if (!ids.empty() && Entries(text).size() >= _levelOrder.Data.size()) {
    _levelOrder.Data = ids;
    UpdateByLevelOrder();
    // Stored with the unknown IDs still in it. UpdateLocalLevelOrder filters them out again when
    // it reads the text.
    Preferences::SetString(ConstantValue::LevelOrderKey, text);
  } else {
    Preferences::SetString(ConstantValue::LevelOrderKey, EachWithComma(_levelOrder.Data));
  }
  Preferences::Save();
}

void GameDataManager::UpdateLocalLevelOrder() {
  if (Preferences::HasKey(ConstantValue::LevelOrderKey)) {
    const std::string saved = Preferences::GetString(ConstantValue::LevelOrderKey);
    LogDebug("local level order {}", saved);
    const std::vector<int> local = KnownIds(saved, _catalogue);

    std::vector<int>& current = _levelOrder.Data;
    // With two orders of equal length, the new levels noted earlier stay as they are.
    std::string newLevels = Preferences::GetString(ConstantValue::NewLevelIDs);
    // The longer order wins, and what it has beyond the other is new. With 1,2,3 saved and 1,2,3,4
    // current, the current order stays and "4," is noted. With 1,2,3,4,5 saved and 1,2,3 current,
    // the saved one is taken and "4,5," is noted. Both differences must be worked out before
    // current is overwritten.
    if (local.size() < current.size()) newLevels = EachWithComma(Without(current, local));
    if (local.size() > current.size()) newLevels = EachWithComma(Without(local, current));
    if (local.size() >= current.size()) current = local;
    _newLevels = ParseIds(newLevels);
    Preferences::SetString(ConstantValue::NewLevelIDs, newLevels);
    LogDebug("new level to save : {}", newLevels);
  }
  // Also runs when nothing was saved before, which stores the current order. Its Preferences::Save
  // covers the new levels set above.
  SaveLevelOrder();
  UpdateByLevelOrder();
}

void GameDataManager::SaveLevelOrder() {
  const std::string text = fmt::to_string(fmt::join(_levelOrder.Data, ","));
  LogDebug("level order to save {}", text);
  Preferences::SetString(ConstantValue::LevelOrderKey, text);
  Preferences::Save();
}

// Places count from 0. A level that is not in the order has none.
std::optional<int> GameDataManager::OrderOf(int levelID) const {
  const auto found = std::ranges::find(_levelOrder.Data, levelID);
  if (found == _levelOrder.Data.end()) return std::nullopt;
  return static_cast<int>(found - _levelOrder.Data.begin());
}

const LevelData* GameDataManager::GetLevelDataByOrder(int order) const {
  // Null for a place outside the order, which OnEnterLevel answers with an exception.
  return order >= 0 && order < LevelCount() ? _catalogue.Find(_levelOrder.Data[order]) : nullptr;
}

bool GameDataManager::IsCurrentLevelMaxLevel() const {
  // With 50 levels the last place is 49.
  return UserCurrentLevelOrder + 1 == LevelCount();
}

void GameDataManager::OnEnterLevel(int order, const LevelData* data) {
  // Checked before anything is changed, so a failed call leaves the current level and the
  // session's count alone.
  if (!data) throw std::invalid_argument(fmt::format("there is no level at place {}", order));
  CurrentLevelData = data;
  UserCurrentLevelOrder = order;
  CurrentUserFlow = UserFlow::LEVEL_PLAYED;
  ++SessionLevelPlayed;
  // Reads CurrentLevelData, so it has to come after the assignment above.
  TryGetLevelPref();
  PlayedLevel(data->ID);
}

bool GameDataManager::TryGetLevelPref(bool) {
  LevelPref =
      CurrentLevelData ? ResourcesManager::GetLevel(CurrentLevelData->LevelPref) : Template();
  return static_cast<bool>(LevelPref);
}

}  // namespace quandrel
