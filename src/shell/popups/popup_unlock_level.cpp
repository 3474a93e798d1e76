/*
 * Offers a locked level, or progress towards all of them, for rewarded adverts. Init must supply
 * the level before a button is pressed. Both offers pass through RequestAdvert, which runs the
 * reward only after a watched advert, and OnClosing uses the flag set there to decide on an
 * interstitial.
 */
#include "shell/popups/popup_unlock_level.h"

#include "core/game_data_manager.h"
#include "services/game_service_manager.h"
#include "shell/loading_screen.h"
#include "shell/popups/popup_support.h"

namespace quandrel {
namespace {

constexpr std::string_view kMrecSwitch = "enableMREC_popupUnlockLevel";

}  // namespace

REGISTER_COMPONENT(PopupUnlockLevel);

void PopupUnlockLevel::Init(const LevelData& levelData, int index) {
  const GameDataManager& data = *GameDataManager::Instance();
  // Keeps the address and not a copy, so the level data must outlive the popup's use of it.
  _levelData = &levelData;
  // Entering the level needs its place in the level order, which can differ from its number in the
  // menu. That number serves only if the order does not hold the ID.
  _realIndex = data.OrderOf(levelData.ID).value_or(index);
  _hot->SetActive(data.IsLevelHot(levelData.ID) && !levelData.SpecialLevel);
  _special->SetActive(levelData.SpecialLevel);
  ShowThumbnail(*_levelThumbnail, levelData.ThumbnailSprite);
  // Index 4 shows as "05".
  _levelTxt->UpdateParam(fmt::format("{:02}", index + 1));
  Refresh();
}

void PopupUnlockLevel::Refresh() { _adCountTxt->SetText(UnlockAllProgressText()); }

void PopupUnlockLevel::OnCreate() {
  openAction = [this] {
    UseNoAdLayoutIf(GameServiceManager::IsCheat() || !RemoteSwitch(kMrecSwitch));
  };
  openCompleteAction = [this] {
    if (RemoteSwitch(kMrecSwitch)) ShowMrec();
  };
  closeAction = [this] { OnClosing(); };
  CloseOnClick(_closeButton);
  OnClick(_unlockLevelButton,
          [this] { RequestAdvert("unlock_level", [this] { UnlockAndEnter(); }); });
  OnClick(_unlockAllLevelButton, [this] {
    RequestAdvert("unlock_all_level_24h", [this] { CountTowardsUnlockingAll(); });
  });
}

void PopupUnlockLevel::OnClosing() {
  GameServiceManager::HideMrec();
  // A player who has watched a rewarded advert here gets no interstitial on closing.
  if (_watchedAdvert || !RemoteSwitch("enableInter_popupUnlock")) return;
  GameServiceManager::ShowInterstitialAd(this, "close_UnlockLevel",
                                         [] { TrackInterstitial("menu"); });
}

void PopupUnlockLevel::RequestAdvert(const char* location, Action reward) {
  GameServiceManager::ShowRewardedAdInMenu(this, location, [this, reward](bool watched) {
    if (!watched) return;
    GameServiceManager::HideMrec();
    // Set before the reward runs, as the reward may close the popup and OnClosing reads the flag.
    _watchedAdvert = true;
    reward();
  });
}

void PopupUnlockLevel::UnlockAndEnter() {
  GameDataManager& data = *GameDataManager::Instance();
  data.UnlockLevelByAd(_levelData->ID);
  data.OnEnterLevel(_realIndex, _levelData);
  LoadingScreen::Instance()->LoadScene(GameScene::GAMEPLAY, LoadingScreen::kUsualDuration,
                                       _levelData->LevelPref);
}

void PopupUnlockLevel::CountTowardsUnlockingAll() {
  GameDataManager& data = *GameDataManager::Instance();
  data.UnlockAllLevelByAd(AdvertsToUnlockAll());
  Refresh();
  onAdCounted.Raise();
  // Until the day begins the popup stays open for the next advert. The advert that completes the
  // count raises both events, onAdCounted first.
  if (!data.UnlockAllLevelForDay()) return;
  Close();
  onAllUnlocked.Raise();
}

}  // namespace quandrel
