/*
 * Declares the menu that owns the level tiles and the popups they lead to. OnStart runs Open as a
 * routine, and Refresh rebuilds the contents whenever all levels are unlocked.
 */
#pragma once

#include "engine/scene/singleton.h"
#include "engine/ui/scroll_view.h"
#include "shell/menu/menu_slots.h"
#include "shell/menu/native_ad_manager.h"
#include "shell/popups/popup_unlock_all_level.h"
#include "shell/popups/popup_unlock_level.h"

namespace quandrel {

// The level-select menu: the whole catalogue as a scrolling list of tiles.
class QuirloMenu : public Singleton<QuirloMenu> {
 public:
  void Refresh();
  void UnlockAllLevelAnimation();
  // Only opens the unlock popup for this level. Locked tiles lead here through onLockedClick.
  void UnlockLevel(const LevelData& data, int index);
  // In slot order.
  const Refs<LevelUI>& LevelList() const { return _levelList; }

 private:
  void OnCreate() override;
  void OnStart() override { StartRoutine(Open()); }
  Routine Open();
  void UpdateBookLayout();
  void OnAllUnlocked();

  void InitLevel();
  void PlaceTiles(const ListBlocks& blocks, int slotCount);
  void InitTile(int index, const MenuSlot& slot);
  Routine ScrollToCurrentLevel();
  void OnGoToLevelClick();
  // The position is above one half in the upper part of the list; exactly one half counts as the
  // lower part.
  bool IsNearTop() const { return _scrollRect->NormalizedPosition().y > 0.5f; }

  FIELD(Ref<Button>, _settingButton);
  FIELD(Ref<Button>, _unlockForOneDayButton);
  FIELD(Ref<Button>, _goToLevelBtn);
  FIELD(Ref<Object>, _goToLevelArrow);
  FIELD(Ref<ScrollView>, _scrollRect);
  FIELD(Ref<Object>, _levelLayoutRect);  // its pivot is at the bottom
  FIELD(Ref<NormalLevelLayout>, _rowPattern);
  FIELD(Ref<LevelUI>, _specialPattern);
  FIELD(Ref<BasePopup>, _popupSetting);
  FIELD(Ref<BasePopup>, _popupRate);
  FIELD(Ref<PopupUnlockLevel>, _popupUnlock);
  FIELD(Ref<PopupUnlockAllLevel>, _popupUnlockAll);
  FIELD(Ref<NativeAdManager>, _nativeAdManager);
  FIELD(Sound, _music);

  // PlaceTiles only adds to it, so a refresh finds the earlier tiles with their click handlers in
  // place.
  Refs<LevelUI> _levelList;
};

}  // namespace quandrel
