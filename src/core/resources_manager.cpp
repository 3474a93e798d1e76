/*
 * Loads level templates and queues their keys, oldest first, so that CheckReleaseLevel can release
 * from the front.
 */
#include "core/resources_manager.h"

#include "core/game_data_manager.h"

namespace quandrel {
namespace {

Routine WaitFor(AssetLoader::Handle load) {
  co_await Until([&] { return load->done; });
}

}  // namespace

REGISTER_COMPONENT(ResourcesManager);

RoutineHandle ResourcesManager::LoadLevel(const AssetReference& key) {
  // A key that is already queued keeps its place, so the order is that of first request, not of
  // last use.
  if (std::ranges::find(_loadedLevel, key) == _loadedLevel.end()) _loadedLevel.push_back(key);
  return StartTask(WaitFor(AssetLoader::Load(key)));
}

RoutineHandle ResourcesManager::PreloadLevel() {
  const Ref<GameDataManager> data = GameDataManager::Instance();
  const LevelData* next = data->GetLevelDataByOrder(data->UserCurrentLevelOrder + 1);
  if (!next) next = data->GetLevelDataByOrder(data->UserCurrentLevelOrder);
  if (!next) return {};
  LogDebug("{}", GetLevel(next->LevelPref) ? "already loaded level!" : "loading level...");
  return LoadLevel(next->LevelPref);
}

void ResourcesManager::CheckReleaseLevel() {
  // With the defaults, five levels may stay; at six, the three oldest are released and three
  // remain.
  if (std::ssize(_loadedLevel) <= _maxLevelCountToRelease) return;
  for (int i = 0; i < _levelCountToRelease && !_loadedLevel.empty(); ++i) {
    AssetLoader::Release(_loadedLevel.front());
    _loadedLevel.pop_front();
  }
}

}  // namespace quandrel
