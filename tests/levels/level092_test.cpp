#include "engine/base/files.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

class Level092 : public LevelFixture<92> {
 protected:
  void SetUp() override { Play("tap popupWarning/continueBtn\nwait-until shown girlRightFigure"); }

  void Use(std::string_view gesture) {
    Play(fmt::format("{}\nwait-until shown leftBtn and still chooseBtn", gesture));
  }
  // Presses the button under the real girl of this round, or under the ghost.
  void Answer(std::string_view ghostShowsOnTheLeft, bool right) {
    const std::string_view onLeft = right ? "rightBtn" : "leftBtn";
    const std::string_view onRight = right ? "leftBtn" : "rightBtn";
    Play(fmt::format("if {}\n  tap {}\nelse\n  tap {}\nend\nwait 0.2", ghostShowsOnTheLeft, onLeft,
                     onRight));
  }
  void NextRound() { Play("wait-until shown girlRightFigure and hidden savedGirl"); }

  Ref<GameplayManager> game = GameplayManager::Instance();
};

// The reading is one picture, ice cold on the left: whatever side was drawn, the right button
// saves a girl. Entered again with more rounds before it each time, so that both sides come up.
TEST_F(Level092, TheThermometerAlwaysShowsTheGhostOnTheLeft) {
  const std::pair<std::string_view, std::string_view> before[] = {
      {"drag mirror wellArea", "hidden girlLeftReflection"},
      {"drag cat wellArea", "animation girlLeftCatFigure react"},
      {"drag tv wellArea", "animation girlLeftFigure dizzy"}};
  for (int entry = 0; entry <= std::ssize(before); ++entry) {
    if (entry > 0) {
      ASSERT_TRUE(EnterAgain());
      Play("tap popupWarning/continueBtn\nwait-until shown girlRightFigure");
    }
    Play("double-tap door\nwait-until reachable thermometer");
    for (int round = 0; round < entry; ++round) {
      Use(before[round].first);
      Answer(before[round].second, true);
      NextRound();
    }
    Use("drag thermometer wellArea");
    Play("expect shown readings\ntap rightBtn\nwait-until shown savedGirl within=1");
  }
}

// A test item let go away from the girls goes home and the round stays open.
TEST_F(Level092, AnItemLetGoAwayFromTheGirlsReturnsAndUsesNoRound) {
  Play(
      "drag mirror crossArea\nwait 1.5\nexpect hidden chooseBtn and shown mirror and not step "
      "mirror");
  Use("drag mirror wellArea");
  Play("expect hidden mirror");
}

TEST_F(Level092, AWrongButtonLosesAndTheClockStandsStill) {
  Use("drag cat wellArea");
  Answer("animation girlLeftCatFigure react", false);
  const int remaining = game->RemainingTime();
  Play("wait-until shown popupLose within=8");
  EXPECT_EQ(game->RemainingTime(), remaining);
  Play("expect event level_fail");
}

// The switch works once; before it the lantern cannot be carried off its hook.
TEST_F(Level092, TheLanternTakesTheSwitchAndTheSwitchWorksOnce) {
  Play("double-tap curtains\nwait-until reachable lightSwitch\ndrag lantern wellArea\nwait 1");
  Play("expect hidden chooseBtn and shown lantern and hidden lanternOn");
  Play("double-tap lightSwitch\nwait 0.5\ndouble-tap lightSwitch\nwait 0.5");
  Play("expect step switch_lantern_on 1 and shown lanternOn");
  Use("drag lantern wellArea");
  Play("expect step switch_lantern_on 1");
}

// A round that is won takes its item's hint out of those the button can show; none is left to
// show once all six are won, and the saved girl of the last round walks off alone.
TEST_F(Level092, HintsNameOnlyRoundsNotYetWonAndTheSixthAnswerWins) {
  EXPECT_EQ(PossibleHints().size(), 6u);
  Use("drag mirror wellArea");
  Answer("hidden girlLeftReflection", true);
  const std::set<std::string> left = PossibleHints();
  EXPECT_EQ(left.size(), 5u);
  EXPECT_FALSE(left.contains("lv92_hint_mirror"));
  Play("expect shown round1 and hidden round2");
  NextRound();
  Play(ReadFile(ContentFile("levels/092/win.play"))
           .value()
           .substr(ReadFile(ContentFile("levels/092/win.play"))
                       .value()
                       .find("wait-until reachable cat")));
  Play("wait 3\nexpect hidden girlLeftFigure and hidden girlRightFigure and shown round6");
  Play("wait-until shown lonelyGhost within=4");
  EXPECT_EQ(TakeHint(session), "");
  Play("wait-until shown popupWin within=10");
}

// Skipped while a saved girl walks off, the level wins with the same ending and the girls stay
// away.
TEST_F(Level092, ASkipDuringTheRescueWinsAndStopsTheClock) {
  Use("drag mirror wellArea");
  Answer("hidden girlLeftReflection", true);
  game->Level()->ForceWin();
  const int remaining = game->RemainingTime();
  Play("wait-until shown savedGirls within=6\nwait-until shown popupWin within=6");
  EXPECT_EQ(game->RemainingTime(), remaining);
  Play("expect event level_complete");
}

// A knowing player wins in well under half the time limit, and the ending runs on a stopped clock.
TEST_F(Level092, TheTimeLimitIsTwiceAKnowingPlayersTime) {
  Play(ReadFile(ContentFile("levels/092/win.play")).value());
  Play("wait-until shown popupWin within=10");
  EXPECT_GE(game->RemainingTime(), game->GetPlayedTime());
}

// Behind the scare warning the twins already stand on their marks, but the clock waits for it.
class Level092BehindTheWarning : public LevelFixture<92> {};

TEST_F(Level092BehindTheWarning, TheGirlsAndTheClockWaitForTheWarning) {
  const Ref<GameplayManager> game = GameplayManager::Instance();
  const int full = game->RemainingTime();
  Play("wait 3\nexpect shown popupWarning and shown girlLeftFigure and shown girlRightFigure");
  EXPECT_EQ(game->RemainingTime(), full);
  Play("tap popupWarning/continueBtn\nwait 2");
  EXPECT_LT(game->RemainingTime(), full);
}

}  // namespace
}  // namespace quandrel::playtest
