/*
 * Leaves the level for the menu, by way of an interstitial if the remote switch is on and directly
 * if not.
 */
#include "shell/popups/popup_quit.h"

#include "core/game_data_manager.h"
#include "services/game_service_manager.h"
#include "shell/popups/popup_support.h"

namespace quandrel {

REGISTER_COMPONENT(PopupQuit);

void PopupQuit::OnCreate() {
  ShowAdvertWhileOpen();
  OnClick(_quitBtn, [this] { OnQuitClick(); });
  CloseOnClick(_continueBtn);
}

void PopupQuit::OnQuitClick() {
  if (!RemoteSwitch("enableInter_popupQuit")) return Quit();
  // Closing and loading wait for this callback, so the popup stays up until the advert service
  // answers.
  GameServiceManager::ShowInterstitialAd(this, "quit", [this] {
    TrackInterstitial(LevelOrderName(GameDataManager::Instance()->UserCurrentLevelOrder));
    Quit();
  });
}

void PopupQuit::Quit() {
  Close();
  LoadMenu();
}

}  // namespace quandrel
