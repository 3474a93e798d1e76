/*
 * Runs the popups that end an attempt, and the warning that comes before some levels. The win and
 * lose popups build on ResultPopup::OnCreate and then set hooks of their own. Their buttons go
 * through Leave, which shows an interstitial, closes, reports and only then moves on. PopupWarning
 * stands apart: it holds a callback that starts the level, and runs or drops it.
 */
#include "shell/popups/result_popups.h"

#include "core/game_data_manager.h"
#include "core/sound/sound_manager.h"
#include "services/game_service_manager.h"
#include "shell/loading_screen.h"
#include "shell/popups/popup_support.h"
#include "shell/widgets/flourishes.h"

namespace quandrel {
namespace {

constexpr float kVerdictDelay = 0.5f;

bool ShowsNoAdverts() {
  return GameServiceManager::IsCheat() || GameServiceManager::IsReviewMode();
}

void EnterHighestUnlockedLevel() {
  GameDataManager& data = *GameDataManager::Instance();
  // The highest unlocked level counts from 1 and the order from 0, so level 5 has order 4.
  const int order = data.UserMaxUnlockLevel() - 1;
  const LevelData* level = data.GetLevelDataByOrder(order);
  if (!level) return LoadMenu();
  data.OnEnterLevel(order, level);
  LoadingScreen::Instance()->LoadScene(GameScene::GAMEPLAY, LoadingScreen::kUsualDuration,
                                       level->LevelPref);
}

}  // namespace

REGISTER_COMPONENT(PopupWin);
REGISTER_COMPONENT(PopupLose);
REGISTER_COMPONENT(PopupWarning);

void ResultPopup::Init(const Sprite& thumbnailSprite) {
  ShowThumbnail(*_levelThumbnail, thumbnailSprite);
  // Special levels have an order of their own. The value is taken here, so Init must run before a
  // button reports it.
  _levelOrder =
      _specialLevel ? GameDataManager::Instance()->UserCurrentSpecialLevelOrder : CurrentOrder();
}

int ResultPopup::CurrentOrder() { return GameDataManager::Instance()->UserCurrentLevelOrder; }

void ResultPopup::OnCreate() {
  openAction = [this] { UseNoAdLayoutIf(ShowsNoAdverts()); };
  closeAction = GameServiceManager::HideMrec;
  OnClick(_replayBtn, [this] { OnReplayClick(); });
}

void ResultPopup::Leave(const char* adLocation, int levelOrder, Action next) {
  GameServiceManager::ShowInterstitialAd(this, adLocation, [=, this] {
    // A second tap may have asked too, before the advert covered the button.
    if (!IsOpen()) return;
    // Closing comes before next, so a later answer from the advert service fails the check above
    // and neither reports nor leaves again.
    Close();
    TrackInterstitial(LevelOrderName(levelOrder));
    next();
  });
}

void ResultPopup::OnReplayClick() {
  Leave("end_level_replay", _levelOrder, [this] {
    GameDataManager::Instance()->Replay = true;
    LoadingScreen::Instance()->LoadScene(GameScene::GAMEPLAY, LoadingScreen::kUsualDuration, {},
                                         _specialLevel);
  });
}

void PopupWin::OnCreate() {
  ResultPopup::OnCreate();
  // Replaces the hook that the base has just set, so it must repeat the layout step.
  openAction = [this] {
    UseNoAdLayoutIf(ShowsNoAdverts());
    SoundManager::PlayLevelCompleted();
  };
  openCompleteAction = [this] { OnOpened(); };
  OnClick(_homeBtn, [this] { OnHomeClick(); });
  OnClick(_continueBtn, [this] { OnContinueClick(); });
}

void PopupWin::OnOpened() {
  ShowMrec();
  const bool wasLastLevel = GameDataManager::Instance()->IsCurrentLevelMaxLevel();
  _continueBtn->SetActive(!wasLastLevel);
  // After the last level there is nothing to continue to, so the home button is the way on, except
  // in review mode. After other levels its state is left as it was.
  if (wasLastLevel) _homeBtn->SetActive(!GameServiceManager::IsReviewMode());
  _stampIcon->Show();
}

void PopupWin::OnHomeClick() { Leave("end_level_menu", _levelOrder, LoadMenu); }

void PopupWin::OnContinueClick() {
  // Reports the ordinary level order, even after a special level, where _levelOrder holds the
  // special one.
  Leave("end_level_menu", CurrentOrder(),
        [] { GameServiceManager::IsReviewMode() ? EnterHighestUnlockedLevel() : LoadMenu(); });
}

void PopupLose::OnCreate() {
  ResultPopup::OnCreate();
  openCompleteAction = [this] {
    ShowMrec();
    // Unscaled time lets the verdict appear even if the game's clock has been stopped.
    After(kVerdictDelay, [this] { RevealVerdict(); }).SetUnscaled();
  };
  OnClick(_giveUpBtn, [this] { OnGiveUpClick(); });
  // Lets Back press this button, though it closes through Leave and not through CloseOnClick.
  TakeAsWayOut(_giveUpBtn);
}

void PopupLose::RevealVerdict() {
  _replayBtn->Show();
  if (GameServiceManager::IsReviewMode()) {
    for (const Ref<Sway>& attention : _replayBtn->GetAllInChildren<Sway>())
      attention->SetEnabled(false);
  }
  _stampIcon->Show();
}

void PopupLose::PlayStampSfx() {
  SoundManager::PlaySfx(_stampSfx, false, 0, {this, SoundManager::PlayLevelLose});
}

void PopupLose::OnGiveUpClick() { Leave("end_level_menu", CurrentOrder(), LoadMenu); }

void PopupWarning::OnCreate() {
  ShowAdvertWhileOpen();
  OnClick(_continueBtn, [this] { OnContinueClick(); });
  OnClick(_giveUpBtn, [this] { OnGiveUpClick(); });
  TakeAsWayOut(_giveUpBtn);
}

void PopupWarning::OnContinueClick() {
  // Empties the field before the call, so a second press cannot start the level twice, and a
  // callback set during the call is not wiped.
  if (const Action start = std::exchange(_continueCallback, nullptr)) start();
  Close();
}

void PopupWarning::OnGiveUpClick() {
  // Dropped first, so that the level cannot be started once the player has given up.
  _continueCallback = nullptr;
  const GameDataManager& data = *GameDataManager::Instance();
  // Reads CurrentLevelData without a check, so it must be set before this popup can be declined.
  GameServiceManager::LogEvent("level_giveup",
                               {{"level_order", LevelOrderName(data.UserCurrentLevelOrder)},
                                {"level_id", fmt::format("id_{}", data.CurrentLevelData->ID)}});
  LoadMenu();
  Close();
}

}  // namespace quandrel
