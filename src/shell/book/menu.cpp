/*
 * Runs the book menu, with CurrentUserFlow deciding whether the book is closed or open and which
 * controls are ready. OnCreate wires the buttons; Open waits for the service manager, then fills
 * the screen through Refresh and places the books through UpdateBookLayout. Tapping to play and
 * going back set the flow before they animate, so a Refresh in the meantime draws the matching
 * book. During both animations _blockGO is shown, and their completion hides it.
 */
#include "shell/book/menu.h"

#include "core/game_data_manager.h"
#include "core/resources_manager.h"
#include "core/sound/sound_manager.h"
#include "shell/back_key.h"
#include "shell/menu/menu_support.h"
#include "shell/popups/popup_support.h"

namespace quandrel {
namespace {

constexpr float kEdgeMargin = 24;
constexpr float kBackButtonAway = -200;
constexpr float kClosedBookDip = -4;
// With an advert at the top, both books sit lower.
constexpr Vec2 kLowClosedBookPosition{13, -48};
constexpr float kLowClosedBookDip = -28;
constexpr Vec2 kLowBookPosition{0, 205};

}  // namespace

REGISTER_COMPONENT(Menu);

void Menu::OnCreate() {
  Singleton::OnCreate();
  // A duplicate menu stops here, before it subscribes to anything or offers its back button to
  // BackKey.
  if (!IsTheInstance()) return;
  _tapToPlayButton->onClick.Add(this, [this] { OnTapToPlayClick(); });
  _backButton->onClick.Add(this, [this] { OnBackClick(); });
  BackKey::Answer(_backButton);
  _prevButton->onClick.Add(this, [this] { OnPrevClick(); });
  _nextButton->onClick.Add(this, [this] { OnNextClick(); });
  _settingButton->onClick.Add(this, [this] { _popupSetting->Show(); });
  _unlockForOneDayButton->onClick.Add(this, [this] { OnUnlockAllByAdClick(); });
  _specialEventButton->onClick.Add(this, [this] {
    _popupGoldeLevel->Init();
    _popupGoldeLevel->Show();
  });
  _popupUnlock->onAdCounted.Add(this, [this] { UpdateAdCount(); });
  _popupUnlock->onAllUnlocked.Add(this, [this] { UnlockAllLevelAnimation(); });
}

Routine Menu::Open() {
  co_await Until([] { return GameServiceManager::Instance(); });
  // The layout depends on remote values that may arrive before or after this point. The
  // subscription covers a late arrival, the direct call below an early one.
  GameServiceManager::Instance()->OnRemoteConfigFetched.Add(this, [this] { UpdateBookLayout(); });
  Refresh();
  UpdateBookLayout();
  co_await PromptForRating(_popupRate);
}

void Menu::UpdateBookLayout() {
  const bool advert = NativeAdManager::WantsTopAdvert();
  // The old bob has no end of its own and would go on moving the book away from the position set
  // next.
  _closedBookBob.Kill();
  _closeBook->SetLocalPosition(advert ? kLowClosedBookPosition : kClosedBookPosition);
  _closedBookBob = MoveAnchoredY(_closeBook, advert ? kLowClosedBookDip : kClosedBookDip, 1)
                       .SetEase(Ease::Linear)
                       .SetLoops(kEndless, LoopType::Yoyo);
  if (!advert) return;
  // Stretches the page along its parent's bottom edge and puts the pivot at its bottom middle, so
  // the 205 below is the height of the page's lower edge above that of the parent.
  _bookPage->SetAnchors({{0, 0}, {1, 0}});
  _bookPage->SetPivot({0.5f, 0});
  _bookPage->SetAnchoredPosition(kLowBookPosition);
}

void Menu::Refresh() {
  _tapToPlayButton->Show();
  ShowMenuBanner();
  HideFinishedEvent();
  _topRightExpandLayout->UpdateRect();

  const UserFlow flow = GameDataManager::Instance()->CurrentUserFlow;
  ShowBook(flow == UserFlow::LEVEL_PLAYED);
  _tapToPlayButton->SetInteractable(flow != UserFlow::SESSION_START);
  // Until the first load is done there is just the closed book, with no caption and a button that
  // does not react. Levels, music and the sliding controls wait for a Refresh under a later flow.
  if (flow == UserFlow::SESSION_START) {
    _tapToPlayCaption->SetAlpha(0);
    return;
  }

  InitLevel();
  SoundManager::PlayBgm(_music);
  _unlockForOneDayButton->SetActive(!GameDataManager::Instance()->UserUnlockFull());
  UpdateAdCount();
  SlideTo(_topRightExpandLayout, -kEdgeMargin, 1, Ease::OutCubic);
  if (flow == UserFlow::LEVEL_PLAYED) {
    _tapToPlayCaption->SetAlpha(1);
    SlideTo(_backButton, kEdgeMargin, 1, Ease::OutCubic);
    ResourcesManager::Instance()->CheckReleaseLevel();
  } else {
    Fade(_tapToPlayCaption, 1, 1).SetEase(Ease::InCubic).SetUnscaled();
  }
  ResourcesManager::Instance()->PreloadLevel();
}

void Menu::HideFinishedEvent() {
  const auto lastDay = SpecialEventLastDay();
  // The event's last day still counts: with the 10th as last day, the button goes on the 11th.
  // Without a date the button is left as it is.
  if (lastDay && lastDay->time_since_epoch() < Clock::Today().time_since_epoch())
    _specialEventButton->Hide();
}

void Menu::ShowBook(bool open) {
  _openBook->SetActive(open);
  _closeBook->SetActive(!open);
}

Tween Menu::SlideTo(Ref<Node> control, float x, float seconds, Ease ease) {
  return MoveAnchoredX(control, x, seconds).SetEase(ease).SetUnscaled();
}

void Menu::OnTapToPlayClick() {
  GameDataManager::Instance()->CurrentUserFlow = UserFlow::LEVEL_PLAYED;
  _closedBookBob.Kill();
  // A slide out begun by OnBackClick may still be running, and two tweens would then both set the
  // button's x.
  KillTweens(_backButton, true);
  // The press effect stays off until the book is open and comes back in the callback, together
  // with the removal of the block.
  _backButton->Get<ButtonEffect>()->SetEnabled(false);
  SlideTo(_backButton, kEdgeMargin, 1, Ease::InSine);
  _blockGO->Show();
  _bookPage->OpenBook([this] {
    _blockGO->Hide();
    _backButton->Get<ButtonEffect>()->SetEnabled(true);
  });
}

void Menu::OnBackClick() {
  GameDataManager::Instance()->CurrentUserFlow = UserFlow::FIRST_LOAD_DONE;
  _blockGO->Show();
  KillTweens(_backButton, true);
  SlideTo(_backButton, kBackButtonAway, 0.5f, Ease::OutCubic).OnComplete([this] {
    _blockGO->Hide();
  });
  ShowBook(false);
  // OnTapToPlayClick stopped the closed book's bob, so it has to be started again here.
  UpdateBookLayout();
}

void Menu::UnlockLevel(const LevelData& data, int index) {
  _popupUnlock->Init(data, index);
  _popupUnlock->Show();
}

void Menu::UpdateAdCount() { _unlockAdCount->SetText(UnlockAllProgressText()); }

void Menu::OnUnlockAllByAdClick() {
  GameServiceManager::ShowRewardedAdInMenu(this, "unlock_all_level_24h", [this](bool watched) {
    // An advert that was not watched to its end leaves the count and the screen alone.
    if (!watched) return;
    GameDataManager& data = *GameDataManager::Instance();
    data.UnlockAllLevelByAd(AdvertsToUnlockAll());
    // Comes after the advert has been counted, so that the progress text and the unlock button
    // show the new state.
    Refresh();
    if (data.UnlockAllLevelForDay()) UnlockAllLevelAnimation();
  });
}

void Menu::UnlockAllLevelAnimation() {
  _unlockForOneDayButton->Hide();
  for (const Ref<LevelUI>& tile : _levelList) tile->Refresh();
  if (_popupGoldeLevel->IsActiveSelf()) _popupGoldeLevel->Refresh();
  // The turning pages are photographs, so they would go on showing the locked tiles until taken
  // again.
  _bookPage->RefreshLevel();
}

}  // namespace quandrel
