/*
 * Makes the chosen level the current one in GameDataManager, then starts a routine on that manager
 * which loads the level's template and, once it is there, the scene.
 */
#include "core/open_level.h"

#include "core/game_data_manager.h"
#include "core/resources_manager.h"
#include "engine/scene/scenes.h"

namespace quandrel {
namespace {

Routine LoadAndOpen(Ref<GameDataManager> store) {
  co_await ResourcesManager::Instance()->LoadLevel(store->CurrentLevelData->LevelPref);
  if (!store->TryGetLevelPref()) co_return;  // the loader has said why
  const std::shared_ptr<SceneLoad> scene = Scenes::Load("QuirloLevel");
  co_await Until([&] { return scene->done; });
}

}  // namespace

RoutineHandle OpenLevel(int levelID) {
  const Ref<GameDataManager> store = GameDataManager::Instance();
  const std::optional<int> order = store->OrderOf(levelID);
  // Checked before the store is touched, so an unknown ID leaves the current level as it was.
  if (!order) throw std::invalid_argument(fmt::format("level {} is not in order.xml", levelID));
  if (!store->IsUserDataLoaded()) store->LoadUserData();
  store->OnEnterLevel(*order, store->GetLevelDataByOrder(*order));
  return store->StartTask(LoadAndOpen(store));
}

}  // namespace quandrel
