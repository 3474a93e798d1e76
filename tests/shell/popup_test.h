/*
 * Starts the managers with a small level catalogue and gives tests shortcuts to enter a level,
 * open a popup and sit through an advert. The helpers advance the engine themselves, so a test can
 * check the result straight after the call.
 */
#pragma once

#include "core/open_level.h"
#include "services/services_test.h"
#include "shell/loading_screen.h"
#include "shell/popups/base_popup.h"

namespace quandrel {

// The managers, the workshop's levels, and a stand-in for the menu.
class PopupTest : public ServicesTest {
 protected:
  static constexpr int kFirstLevel = 901, kLastLevel = 902;
  static constexpr const char* kMenu = "workshop/room.xml";
  static constexpr float kPopupSeconds = 0.4f, kSceneChangeSeconds = 3.2f;

  PopupTest() {
    Load(fmt::format("<Managers catalogue='workshop/levels' menu='{}'/>", kMenu));
    Data().LoadUserData();
    Start();
    SetRemote("activeInterstitial", "false");
  }

  static GameDataManager& Data() { return *GameDataManager::Instance(); }
  static void SetRemote(std::string_view key, std::string text) {
    Facade::RemoteConfigValue().Get(key).SetData(std::move(text));
  }
  // Review mode is on while the remote versionReview equals the version of the running app.
  static void EnterReviewMode() { SetRemote("versionReview", Device::AppVersion()); }

  void Enter(int level) {
    OpenLevel(level);
    Step(4);
  }

  void Open(std::string_view popup) {
    Find<BasePopup>(popup)->Show();
    RunFor(kPopupSeconds);
  }

  // The advert has to run its time before its close button is tapped. The last second lets the
  // game react.
  void WatchToTheEnd() {
    RunFor(30);
    Tap("advertClose");
    RunFor(1);
  }
};

}  // namespace quandrel
