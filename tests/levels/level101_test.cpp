#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

class Level101 : public LevelFixture<101> {
 protected:
  void DismissWarning() { Play("tap popupWarning/continueBtn\nwait 0.1"); }

  Ref<GameplayManager> game = GameplayManager::Instance();
};

// The intro waits behind the warning of the scare, with the clock and the objective on screen
// from the start, and the clock runs once it is over.
TEST_F(Level101, TheIntroWaitsForTheWarningAndTheClockRunsOnceItEnds) {
  Play("wait 5");
  const int full = game->RemainingTime();
  DismissWarning();
  EXPECT_FALSE(game->Level()->IsInteractable());
  Play("wait 0.8\nexpect shown countDownUI and shown objectiveText");
  EXPECT_EQ(game->RemainingTime(), full);
  Play("wait 0.4");
  EXPECT_TRUE(game->Level()->IsInteractable());
  const int remaining = game->RemainingTime();
  Play("wait 2.5\nexpect shown countDownUI and shown objectiveText");
  EXPECT_LT(game->RemainingTime(), remaining);
}

// A skip during the intro wins, and nothing starts the clock or lifts the cover afterwards.
TEST_F(Level101, ASkipDuringTheIntroWinsAndLeavesTheClockStopped) {
  DismissWarning();
  const int remaining = game->RemainingTime();
  game->SkipLevel();
  Play("wait 0.6");
  for (int tenth = 0; tenth < 15; ++tenth) {
    ASSERT_FALSE(game->Level()->IsInteractable()) << "0." << tenth + 6 << " s after the skip";
    Play("wait 0.1");
  }
  Play("wait 3\nexpect shown popupWin");
  EXPECT_EQ(game->RemainingTime(), remaining);
  EXPECT_EQ(game->State, GameState::END);
}

// One rung at a time: a thing held over the ladder during another's climb goes on once it ends.
// The mink's hole takes the sweet potato all the same.
TEST_F(Level101, ARungWaitsForTheClimbButTheHoleDoesNot) {
  DismissWarning();
  Play(R"(
    wait-until reachable swing
    drag swing ladderArea time=0.1
    press rope
    move ladderArea time=0.1
    expect step swing and not step rope
    wait-until step rope within=2
    release
    drag sweetPotato holeArea time=0.1
    expect step drag_sweet_potato and not still girl
    wait-until shown mink)");
}

// She turns the sweet potato down only when it is brought to her, never on its way to the hole.
TEST_F(Level101, SheRefusesTheSweetPotatoOnlyWhenItIsOfferedToHer) {
  DismissWarning();
  Play(R"(
    wait-until reachable sweetPotato
    press sweetPotato
    move holeArea time=0.3
    wait 0.5
    expect step drag_sweet_potato and hidden girlDialog
    release)");
}

// Once the sweet potato is in the hole, it cannot be fed to her.
TEST_F(Level101, ASweetPotatoInTheHoleIsNoLongerATrap) {
  DismissWarning();
  Play(R"(
    wait-until reachable sweetPotato
    drag sweetPotato holeArea
    wait 1
    expect not reachable sweetPotato and not step eat_sweet_potato)");
}

}  // namespace
}  // namespace quandrel::playtest
