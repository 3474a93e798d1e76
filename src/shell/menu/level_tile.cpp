/*
 * Fills a menu tile from a level and keeps its lock, badges and click in step with the player's
 * progress. SetLevel has to come before RefreshLock, which reads the level through the stored
 * pointer. A click enters an open level, while a locked one is handed to the menu through
 * onLockedClick.
 */
#include "shell/menu/level_tile.h"

#include "core/game_data_manager.h"
#include "core/resources_manager.h"
#include "core/sound/sound_manager.h"
#include "engine/engine.h"
#include "platform/device.h"
#include "shell/loading_screen.h"
#include "shell/popups/popup_support.h"
#include "shell/toast.h"

namespace quandrel {

void LevelTile::OnCreate() {
  _button->onClick.Add(this, [this] { OnLevelClick(); });
}

void LevelTile::SetLevel(const LevelData& data, int index) {
  GameDataManager& player = *GameDataManager::Instance();
  // Only the address is kept, so the data must outlive the tile's use of it.
  _data = &data;
  _index = index;
  SetName(fmt::format("tile{}", index + 1));  // for walkthroughs
  _button->SetInteractable(true);
  _levelTitleTxt->UpdateParam(fmt::format("{:02}", index + 1));
  ShowThumbnail(*_thumbnail, data.ThumbnailSprite);
  _hot->SetActive(player.IsLevelHot(data.ID));
  _new->SetActive(player.IsLevelNew(data.ID));
  player.CheckHaveEverUnlockedAnimation(data.ID);
}

void LevelTile::RefreshLock() {
  GameDataManager& player = *GameDataManager::Instance();
  _unlock = player.IsLevelUnlock(_data->ID);
  // A level can be unlocked while its animation has yet to be recorded. The lock then stays
  // visible for this pass and the animation starts below; its end records it and comes back here.
  const bool lockGone = _unlock && player.IsLevelUnlockAnimation(_data->ID);
  const bool finished = _unlock && player.IsLevelFinish(_data->ID);
  _lock->SetActive(!lockGone);
  _lockAnimation->SetActive(!lockGone);
  _tick->SetActive(finished);
  _play->SetActive(lockGone && !finished);
  if (_unlock && !lockGone) PlayUnlockAnimation();
}

void LevelTile::PlayUnlockAnimation() {
  const auto finish = [this] {
    GameDataManager::Instance()->UnlockAnimationLevel(_data->ID);
    RefreshLock();
  };
  _lockAnimation->SetAnimation("unlocked", false, finish,
                               [this](std::string_view) { OnLockSprung(); });
}

void LevelTile::OnLockSprung() {
  // When every lock springs at once, one sound does for them all.
  static int64_t lastFrame = -1;
  const bool inView = Engine::Canvas().WorldBounds().Contains(Position());
  // The exchange stores this frame and returns the last one, so only the first visible lock of a
  // frame is heard. Testing the view first keeps an unseen lock from using up the frame.
  if (inView && std::exchange(lastFrame, Time::Frame()) != Time::Frame())
    SoundManager::PlaySfx(_unlockSound);
}

void LevelTile::OnLevelClick() {
  if (!_data) return;
  if (_unlock) {
    GoToLevel();
  } else {
    onLockedClick.Raise(*_data, _index);
  }
}

void LevelTile::GoToLevel() {
  LoadingScreen& curtain = *LoadingScreen::Instance();
  if (curtain.IsChanging()) return;
  if (!ResourcesManager::GetLevel(_data->LevelPref) && !Device::IsReachable()) {
    Toast::Instance()->ShowToastClose("toast_connect_internet");
    return;
  }
  GameDataManager& player = *GameDataManager::Instance();
  player.OnEnterLevel(player.OrderOf(_data->ID).value_or(_index), _data);
  curtain.LoadScene(GameScene::GAMEPLAY, LoadingScreen::kUsualDuration, _data->LevelPref,
                    _data->SpecialLevel);
}

}  // namespace quandrel
