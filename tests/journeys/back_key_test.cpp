// Escape, as a phone's Back key: the topmost popup's way out, else the screen's back button.
#include <optional>

#include "core/gameplay_manager.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "playtest/level/level_run.h"
#include "playtest/walkthrough/interpreter.h"
#include "shell/popups/base_popup.h"
#include "support/engine_test.h"

namespace quandrel::playtest {
namespace {

// Names of the open popups, separated by spaces, or an empty string when none is open.
std::string OpenPopups() {
  std::string names;
  for (const Ref<BasePopup>& popup : Engine::Canvas().GetAllInChildren<BasePopup>()) {
    if (popup->IsOpen()) names += (names.empty() ? "" : " ") + popup->Name();
  }
  return names;
}

class BackKey : public testing::Test {
 protected:
  void Play(std::string_view walkthrough) {
    Interpreter(*session).Play(ParseScript(walkthrough, "test.play"));
  }

  // Says what is open once it has settled.
  std::string PressEscape() {
    Input::PressKey(Key::Escape);
    session->Wait(1);
    return OpenPopups();
  }

  ErrorTrap errors;
  // Optional so that a test can replace it with one that begins in another scene. Declared after
  // the trap, it is destroyed first, and the trap is still there while the session closes.
  std::optional<Session> session{SessionOptions{}};
};

TEST_F(BackKey, InALevelAsksToQuitAndThenStays) {
  LevelRun run(*session, 47);
  session->Wait(1);
  EXPECT_EQ(PressEscape(), "popupQuit");
  // The second press closes the popup that the first one opened, and the level goes on.
  EXPECT_EQ(PressEscape(), "");
  EXPECT_EQ(GameplayManager::Instance()->State, GameState::PLAYING);
}

TEST_F(BackKey, DeclinesAnOfferOnlyOnceItsDeclineShowsAndLeavesTheResultAlone) {
  LevelRun run(*session, 47);
  // Nobody plays, so the level's clock runs out and brings up the offer.
  Play("wait-until shown popupTimeOut within=250");
  EXPECT_EQ(PressEscape(), "popupTimeOut") << "Give up shows after two seconds";
  // With the second already spent in PressEscape this makes three, past the two after which Give
  // up shows.
  session->Wait(2);
  EXPECT_EQ(PressEscape(), "");
  session->Wait(3);
  EXPECT_EQ(session->CountEvents("level_fail"), 1);
  // Escape must count as declining: one loss is logged, and no rewarded advert has been shown.
  EXPECT_EQ(session->CountEvents("ads_reward_show_success"), 0);
  // A lost level's popup leaves for the menu, as its Give up does.
  Play("wait-until reachable popupLose/giveUpBtn");
  PressEscape();
  Play("wait-until scene QuirloMenu within=10");
}

TEST_F(BackKey, DoesNothingOnAWonLevelsPopup) {
  EXPECT_EQ(LevelRun(*session, 47).Play("win"), LevelResult::won);
  // Still open after the press: winning leaves Escape nothing to do.
  EXPECT_EQ(PressEscape(), "popupWin");
}

TEST_F(BackKey, ClosesTheMenusPopupButLeavesTheListWhereItIs) {
  session.reset();
  session.emplace(SessionOptions{.firstScene = "workshop/list_menu.xml"});
  Play("wait 1\ntap settingButton\nwait-until shown popupSetting");
  EXPECT_EQ(PressEscape(), "");
  // With no popup left, a further press must neither open one nor leave the menu.
  EXPECT_EQ(PressEscape(), "") << "the list has no back button";
  Play("expect scene QuirloMenu");
}

}  // namespace
}  // namespace quandrel::playtest
