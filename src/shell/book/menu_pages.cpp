// The book menu's tiles, and the turning of its pages.
#include "core/game_data_manager.h"
#include "shell/book/menu.h"

namespace quandrel {

void Menu::InitLevel() {
  GameDataManager& data = *GameDataManager::Instance();
  // Tiles are built once; a later call keeps them and only looks up the page again.
  if (_levelList.empty()) {
    const int levelCount = static_cast<int>(data.NormalLevelData().Data.size());
    for (const MenuSlot& slot : BookSlots(levelCount, !GameServiceManager::IsCheat()))
      AddTile(slot);
    _nativeAdManager->IsInitialized = true;
  }
  // By the level, as the order also counts special levels and the book does not.
  const LevelData* current = data.GetLevelDataByOrder(data.UserCurrentLevelOrder);
  const auto tile = std::ranges::find(_levelList, current, [](const auto& t) { return t->Data(); });
  // The tile at offset kTilesOnBookPage is the first of page 2, and the one before it the last of
  // page 1. A level without a tile opens the book at page 1.
  _currentPage = tile == _levelList.end() ? 1 : (tile - _levelList.begin()) / kTilesOnBookPage + 1;
  RefreshPage();
}

// Makes two tiles for a slot, one for the menu's own page and a twin for the page that turns,
// added in the same order so that the two lists match. A slot without a level takes its position
// in the list as its index.
void Menu::AddTile(const MenuSlot& slot) {
  const Ref<LevelUI> tile = Clone(_levelUITemplate, _levelContainer);
  const Ref<LevelUI> twin = Clone(_levelUITemplate, _bookPage->LevelContainer());
  const bool advert = slot.kind == SlotKind::Advert;
  const LevelData* level = slot.kind == SlotKind::Normal
                               ? GameDataManager::Instance()->NormalLevelData().Data[slot.level]
                               : nullptr;
  const int index = level ? slot.level : static_cast<int>(_levelList.size());
  tile->Init(level, index, advert, false);
  twin->Init(level, index, false, advert);
  if (advert) _nativeAdManager->AddNativeAdUI(tile->AdvertView(), twin);
  tile->onLockedClick.Add(this, [this](const LevelData& data, int at) { UnlockLevel(data, at); });
  _levelList.push_back(tile);
  _bookPage->AddLevel(twin);
}

void Menu::RefreshPage() {
  _prevButton->SetActive(_currentPage > 1);
  _nextButton->SetActive(_currentPage < PageCount());
  _pageNavText->SetText(fmt::format("{}/{}", _currentPage, PageCount()));
  ShowBookPage(_levelList, _currentPage);
  _bookPage->SyncWithMenu(_currentPage, PageCount());
}

void Menu::OnNextClick() {
  const auto uncoverNextPage = [this] {
    ++_currentPage;
    RefreshPage();
  };
  // Turn gets the page still showing, and the number goes up only as the turn starts: from page 2
  // it is given 2, then the tiles of page 3 are set out.
  Turn(_currentPage, {.backward = true, .recapture = true, .onStart = uncoverNextPage});
}

// Here the number drops first: from page 3 Turn is given 2, and the menu's own tiles change only
// when the turn has ended.
void Menu::OnPrevClick() { Turn(--_currentPage, {}); }

void Menu::Turn(int page, BookPageAnimation::TurnOptions options) {
  const auto allowTurning = [this](bool allow) {
    _prevButton->SetInteractable(allow);
    _nextButton->SetInteractable(allow);
  };
  // Both arrows stay dead until the callback, as a second click would move _currentPage in the
  // middle of a turn.
  allowTurning(false);
  options.callback = [this, allowTurning] {
    allowTurning(true);
    RefreshPage();
  };
  _bookPage->PageTurn(page, std::move(options));
}

void Menu::EnableNavigateButton(bool enable) {
  // A fade-in still running would raise the alpha again after it is set to 0 below.
  KillTweens(_navigateArea);
  _navigateArea->SetBlocksHits(enable);
  if (enable) {
    Fade(_navigateArea, 1, 0.5f).SetEase(Ease::OutQuad).SetUnscaled();
  } else {
    _navigateArea->SetAlpha(0);
  }
}

void Menu::EnableLevelLayout(bool enable) {
  _levelContainer->SetActive(enable);
  _blockRaycastGO->SetActive(!enable);
}

}  // namespace quandrel
