/*
 * Gathers small steps that several popups share: showing a thumbnail, reporting an interstitial,
 * wording the unlock progress and going to the menu. They keep no state and ask the managers
 * afresh at each call.
 */
#include "shell/popups/popup_support.h"

#include "core/game_data_manager.h"
#include "engine/ui/fitters.h"
#include "services/game_service_manager.h"
#include "shell/loading_screen.h"

namespace quandrel {

void ShowThumbnail(Image& image, const Sprite& thumbnail) {
  image.SetActive(static_cast<bool>(thumbnail));
  // An empty sprite hides the image but leaves its old picture and ratio, and its size is not
  // divided.
  if (!thumbnail) return;
  image.SetSprite(thumbnail);
  image.SetNativeSize();
  // A sprite of 400 by 200 gives a ratio of 2.
  image.Get<AspectFitter>()->aspectRatio = thumbnail.Size().x / thumbnail.Size().y;
}

std::string LevelOrderName(int order) { return fmt::format("lv_{}", order); }

// Takes text, not a number, as a caller outside a level passes a word such as "menu".
void TrackInterstitial(const std::string& levelOrder) {
  GameDataManager& data = *GameDataManager::Instance();
  GameServiceManager::LogEvent("track_inter",
                               {{"level_order", levelOrder},
                                {"active_day", fmt::format("day_{}", data.UserRetention)},
                                {"max_level", LevelOrderName(data.UserMaxUnlockLevel())}});
}

int AdvertsToUnlockAll() {
  return GameServiceManager::RemoteConfigValue().Get("unlockAllLevel_AdCount").IntValue();
}

std::string UnlockAllProgressText() {
  return fmt::format("{}/{}", GameDataManager::Instance()->UnlockAllLevelByAdCount(),
                     AdvertsToUnlockAll());
}

void LoadMenu() { LoadingScreen::Instance()->LoadScene(GameScene::MENU); }

}  // namespace quandrel
