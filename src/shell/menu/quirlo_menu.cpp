/*
 * Builds the scrolling level list from the slots that ListBlocks works out, and ties its tiles to
 * the popups, the adverts and the scroll position. Opening waits for the services and then calls
 * Refresh, which fills the tiles; later refreshes fill the same tiles again and clone only those
 * that are missing. Tiles and slots share one index, so each tile has to be cloned from the
 * pattern that suits its slot.
 */
#include "shell/menu/quirlo_menu.h"

#include "core/game_data_manager.h"
#include "core/resources_manager.h"
#include "core/sound/sound_manager.h"
#include "core/ui_extensions.h"
#include "shell/menu/menu_support.h"

namespace quandrel {
namespace {

constexpr float kRoomForHeader = 170;
constexpr float kRoomForHeaderAndAdvert = 350;

}  // namespace

REGISTER_COMPONENT(QuirloMenu);

void QuirloMenu::OnCreate() {
  Singleton::OnCreate();
  if (!IsTheInstance()) return;
  _settingButton->onClick.Add(this, [this] { _popupSetting->Show(); });
  _unlockForOneDayButton->onClick.Add(this, [this] { _popupUnlockAll->Show(); });
  _goToLevelBtn->onClick.Add(this, [this] { OnGoToLevelClick(); });
  _scrollRect->onScroll.Add(this,
                            [this] { _goToLevelArrow->SetScale({1, IsNearTop() ? 1.f : -1.f}); });
  _popupUnlock->onAllUnlocked.Add(this, [this] { OnAllUnlocked(); });
  _popupUnlockAll->onAllUnlocked.Add(this, [this] { OnAllUnlocked(); });
}

Routine QuirloMenu::Open() {
  co_await Until([] { return GameServiceManager::Instance(); });
  // The remote config has a say in whether the top advert is wanted, so the room for it is worked
  // out again when the config arrives.
  GameServiceManager::Instance()->OnRemoteConfigFetched.Add(this, [this] { UpdateBookLayout(); });
  Refresh();
  UpdateBookLayout();
  co_await PromptForRating(_popupRate);
}

void QuirloMenu::Refresh() {
  ShowMenuBanner();
  InitLevel();
  SoundManager::PlayBgm(_music);
  _unlockForOneDayButton->SetActive(!GameDataManager::Instance()->UserUnlockFull());
  ResourcesManager::Instance()->PreloadLevel();
  ResourcesManager::Instance()->CheckReleaseLevel();
}

void QuirloMenu::UpdateBookLayout() {
  // These are the conditions on which NativeAdManager shows its top view. The two must agree, or
  // the advert would cover the list or leave a gap.
  const bool advert = NativeAdManager::WantsTopAdvert() && !GameServiceManager::IsCheat();
  const float above = advert ? kRoomForHeaderAndAdvert : kRoomForHeader;
  const float below = _levelLayoutRect->AnchoredPosition().y;
  // Without the advert and with the bottom edge at 40, the height delta is -170 - 40 = -210.
  _levelLayoutRect->SetSizeDelta({_levelLayoutRect->SizeDelta().x, -above - below});
}

void QuirloMenu::UnlockLevel(const LevelData& data, int index) {
  _popupUnlock->Init(data, index);
  _popupUnlock->Show();
}

void QuirloMenu::OnAllUnlocked() {
  Refresh();
  UnlockAllLevelAnimation();
}

void QuirloMenu::UnlockAllLevelAnimation() {
  _unlockForOneDayButton->Hide();
  for (const Ref<LevelUI>& tile : _levelList) tile->Refresh();
}

void QuirloMenu::InitLevel() {
  const GameDataManager& data = *GameDataManager::Instance();
  LogDebug("init level");
  LogDebug("level count block {}", data.LevelCountInBlock());
  const ListBlocks blocks(data.LevelCountInBlock());
  std::vector<MenuSlot> slots =
      blocks.Slots(std::ssize(data.NormalLevelData().Data),
                   std::ssize(data.SpecialLevelData().Data), !GameServiceManager::IsCheat());
  // The list ends with word of more to come.
  if (blocks.IsSpecialSlot(std::ssize(slots))) slots.push_back({SlotKind::Hidden});
  // A block's last slot has a special tile, so the spare is kept off it by a hidden slot. With
  // blocks of 6 and 11 slots so far, slot 11 is hidden and the spare gets slot 12.
  slots.push_back({SlotKind::Spare});

  PlaceTiles(blocks, std::ssize(slots));
  // Whole rows, or an earlier and longer layout, can leave more tiles than slots. The padding
  // gives each of those tiles a slot too.
  slots.resize(_levelList.size(), {SlotKind::Spare});
  for (int i = 0; i < std::ssize(slots); ++i) InitTile(i, slots[i]);
  // InitTile adds the advert views, so this comes after the loop; the waiting routine starts to
  // load once it is set.
  _nativeAdManager->IsInitialized = true;
  StartTask(ScrollToCurrentLevel());
}

// In whole rows. Only the first layout finds any missing.
void QuirloMenu::PlaceTiles(const ListBlocks& blocks, int slotCount) {
  const auto atBlockEnd = [&] { return blocks.IsSpecialSlot(std::ssize(_levelList)); };
  const auto add = [this](Ref<LevelUI> tile) {
    tile->onLockedClick.Add(this,
                            [this](const LevelData& data, int index) { UnlockLevel(data, index); });
    _levelList.push_back(tile);
  };
  while (std::ssize(_levelList) < slotCount) {
    if (atBlockEnd()) {
      add(Clone(_specialPattern, _scrollRect->Content()));
      continue;
    }
    // With blocks of 6 and rows of 3, two rows give slots 0 to 4, the last tile of the second row
    // is hidden, and slot 5 comes from the special pattern. Hidden tiles stay out of the list, so
    // they do not shift the slots.
    for (const Ref<LevelUI>& tile : Clone(_rowPattern, _scrollRect->Content())->LevelList) {
      if (atBlockEnd()) {
        tile->Hide();
      } else {
        add(tile);
      }
    }
  }
}

void QuirloMenu::InitTile(int index, const MenuSlot& slot) {
  const GameDataManager& data = *GameDataManager::Instance();
  LevelUI& tile = *_levelList[index];
  tile.SetActive(slot.kind != SlotKind::Hidden);
  switch (slot.kind) {
    case SlotKind::Normal:
      LogDebug("normal level real index {}", index);
      // The order counts levels alone, so the numbers on the tiles run on across adverts and
      // fillers.
      tile.Init(data.NormalLevelData().Data[slot.level], slot.order);
      break;
    case SlotKind::Special:
      LogDebug("special level real index {}", index);
      tile.Init(data.SpecialLevelData().Data[slot.level], slot.order);
      break;
    case SlotKind::Advert:
      LogDebug("native ad real index {}", index);
      tile.Init(nullptr, index, true);
      _nativeAdManager->AddNativeAdUI(tile.AdvertView());
      break;
    case SlotKind::Spare:
    case SlotKind::Hidden: tile.Init(nullptr, index); break;
  }
}

Routine QuirloMenu::ScrollToCurrentLevel() {
  // The player's count starts at 1 and tile indices at 0: a count of 7 looks for index 6, whose
  // tile reads 07.
  const int current = GameDataManager::Instance()->UserMaxUnlockLevel() - 1;
  const auto found = std::ranges::find_if(
      _levelList, [current](const Ref<LevelUI>& tile) { return tile->LevelIndex() == current; });
  if (found == _levelList.end()) co_return;
  const Ref<LevelUI> tile = *found;
  // The rows have no places until they have been laid out.
  co_await NextFrame();
  co_await NextFrame();
  UIExtensions::ScrollToCenter(_scrollRect, tile);
}

void QuirloMenu::OnGoToLevelClick() {
  auto target = _levelList.begin();
  // From the upper half the button leads to the first visible spare, and from the lower half back
  // to the first tile. Hidden slots also count as spares, hence the test for being active.
  if (IsNearTop()) {
    target = std::ranges::find_if(_levelList, [](const Ref<LevelUI>& tile) {
      return tile->IsActiveSelf() && tile->IsSpare();
    });
    LogDebug("level {}", target - _levelList.begin());
  }
  if (target != _levelList.end()) UIExtensions::ScrollToCenter(_scrollRect, *target);
}

}  // namespace quandrel
