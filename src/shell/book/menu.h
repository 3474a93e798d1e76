/*
 * Declares the single menu that spreads level tiles over the pages of a book, along with its
 * buttons and popups. OnStart launches Open as a routine. Paging rests on two shared values, the
 * tile list and the current page: InitLevel fills the one and sets the other, and RefreshPage
 * derives the arrows, the page text and the visible tiles from both. The arrows go through Turn,
 * which leaves the movement to BookPageAnimation and refreshes the page once that reports back.
 */
#pragma once

#include "engine/scene/singleton.h"
#include "shell/book/book_page_animation.h"
#include "shell/book/popup_golden_week_level.h"
#include "shell/menu/menu_slots.h"
#include "shell/menu/native_ad_manager.h"
#include "shell/popups/popup_unlock_level.h"
#include "shell/widgets/button_effect.h"
#include "shell/widgets/ui_expandable_layout.h"

namespace quandrel {

// A level-select menu in the shape of a book, which a scene may hold in place of the list.
class Menu : public Singleton<Menu> {
 public:
  static constexpr Vec2 kClosedBookPosition{13, 14};

  void Refresh();
  void UnlockLevel(const LevelData& data, int index);
  void UpdateAdCount();
  void EnableNavigateButton(bool enable);
  void EnableLevelLayout(bool enable);

 private:
  void OnCreate() override;
  void OnStart() override { StartRoutine(Open()); }
  Routine Open();
  void UpdateBookLayout();
  void HideFinishedEvent();
  void ShowBook(bool open);
  Tween SlideTo(Ref<Node> control, float x, float seconds, Ease ease);

  void OnTapToPlayClick();
  void OnBackClick();
  void OnUnlockAllByAdClick();
  void UnlockAllLevelAnimation();

  // The pages.
  void InitLevel();
  void AddTile(const MenuSlot& slot);
  void RefreshPage();
  void OnNextClick();
  void OnPrevClick();
  void Turn(int page, BookPageAnimation::TurnOptions options);
  // Rounds down, so the list has to hold whole pages: one tile short of two pages counts as one
  // page, and an empty list as none.
  int PageCount() const { return static_cast<int>(_levelList.size()) / kTilesOnBookPage; }

  FIELD(Ref<Button>, _tapToPlayButton);
  FIELD(Ref<Object>, _tapToPlayCaption);
  FIELD(Ref<Button>, _backButton);
  FIELD(Ref<UIExpandableLayout>, _topRightExpandLayout);
  FIELD(Ref<Button>, _settingButton);
  FIELD(Ref<Button>, _specialEventButton);
  FIELD(Ref<Button>, _unlockForOneDayButton);
  FIELD(Ref<Label>, _unlockAdCount);

  FIELD(Ref<Object>, _openBook);
  FIELD(Ref<Object>, _closeBook);
  FIELD(Ref<BookPageAnimation>, _bookPage);
  FIELD(Ref<Object>, _levelContainer);
  FIELD(Ref<LevelUI>, _levelUITemplate);
  FIELD(Ref<Object>, _navigateArea);
  FIELD(Ref<Button>, _prevButton);
  FIELD(Ref<Button>, _nextButton);
  FIELD(Ref<Label>, _pageNavText);
  FIELD(Ref<Object>, _blockRaycastGO);  // over the page while it has no tiles
  FIELD(Ref<Object>, _blockGO);         // over everything while the book opens or closes

  FIELD(Ref<BasePopup>, _popupSetting);
  FIELD(Ref<BasePopup>, _popupRate);
  FIELD(Ref<PopupUnlockLevel>, _popupUnlock);
  FIELD(Ref<PopupGoldenWeekLevel>, _popupGoldeLevel);
  FIELD(Ref<NativeAdManager>, _nativeAdManager);
  FIELD(Sound, _music);

  Refs<LevelUI> _levelList;
  // Counts from 1, so page p begins at tile (p - 1) * kTilesOnBookPage.
  int _currentPage = 1;
  Tween _closedBookBob;
};

}  // namespace quandrel
