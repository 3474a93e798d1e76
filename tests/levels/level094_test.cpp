#include "engine/skeleton/skeleton_graphic.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

class Level094 : public LevelFixture<94> {
 protected:
  void DismissWarning() { Play("tap popupWarning/continueBtn\nwait 0.5"); }
  void SitThroughTheJoke() {
    DismissWarning();
    Play("wait-until shown breathBar within=12");
  }

  void GiveTheFirstThreeBreaths() {
    Play(R"(double-tap ant
            wait-until hidden antsDig within=6
            drag straw girlArea
            wait-until hidden strawIn within=6
            drag worm poolArea
            drag fish girlArea
            wait-until hidden fishBlows within=6)");
  }
  void GiveTheOxygen() {
    Play(R"(drag fabricOxygen carbonDioxideArea
            wait-until shown oxygen within=4
            drag oxygen girlArea
            wait-until hidden oxygenOn within=6)");
  }

  static bool Gasping() {
    const auto& worn = Engine::Canvas().Find("girl")->Get<SkeletonGraphic>()->Worn();
    return std::ranges::find(worn, "face-dizzy") != worn.end();
  }

  Ref<GameplayManager> game = GameplayManager::Instance();
};

// Behind the warning nothing runs; the joke holds the clock, and the clock runs once it is told.
TEST_F(Level094, TheJokeWaitsForTheWarningAndTheClockRunsOnceItEnds) {
  Play("wait 20\nexpect hidden manDialog and hidden breathBar and not shown popupLose");
  DismissWarning();
  Play(R"(wait 1.2
          expect shown manDialog and hidden countDownUI and hidden breathBar
          wait-until shown breathBar within=8)");
  EXPECT_EQ(game->GetPlayedTime(), 0);
  Play("wait 3\nexpect shown countDownUI and shown objectiveText");
  EXPECT_GE(game->GetPlayedTime(), 2);
}

TEST_F(Level094, AReplaySkipsTheJokeAndTheBarRunsAtOnce) {
  SitThroughTheJoke();
  ASSERT_TRUE(EnterAsReplay());
  Play(R"(wait 0.5
          if shown popupWarning
            tap popupWarning/continueBtn
          end
          wait 0.5
          expect shown breathBar and shown countDownUI and hidden manDialog
          wait 14
          expect not shown popupLose
          wait-until shown popupLose within=8)");
}

// The bar that runs out while the ants are still digging waits for her breath, and that breath
// gives her a full fifteen seconds again. Her face shows the last of her air, and the breath clears
// it.
TEST_F(Level094, ABreathOnItsWayAtTheLastMomentSavesHerAndFillsTheBar) {
  SitThroughTheJoke();
  Play("wait 9");
  EXPECT_FALSE(Gasping());
  Play(R"(wait 5.3
          double-tap ant
          expect step ant)");
  EXPECT_TRUE(Gasping());
  Play(R"(wait 3.5
          expect not shown popupLose)");
  EXPECT_FALSE(Gasping());
  Play(R"(wait 14
          expect not shown popupLose
          wait-until shown popupLose within=8)");
}

TEST_F(Level094, TheWormBringsUpTheFish) {
  SitThroughTheJoke();
  Play(R"(expect hidden fish
          drag worm poolArea
          expect step get_fish and reachable fish)");
}

// Once wiped, the can is oxygen and the carbon dioxide is gone for good.
TEST_F(Level094, TheWipedCanIsOxygenAndHarmless) {
  SitThroughTheJoke();
  Play(R"(drag fabricOxygen carbonDioxideArea
          wait-until reachable oxygen within=4
          expect hidden carbonDioxide
          drag oxygen girlArea
          expect step oxygen and not step carbon_dioxide)");
}

// The breath hints first; with all four given, the shovel; once dug out, the sheet.
TEST_F(Level094, HintsNameTheBreathsThenTheShovelThenTheSheet) {
  SitThroughTheJoke();
  EXPECT_EQ(PossibleHints(), (std::set<std::string>{"lv94_hint_fish", "lv94_hint_straw",
                                                    "lv94_hint_ant", "lv94_hint_oxygen"}));
  GiveTheFirstThreeBreaths();
  EXPECT_EQ(PossibleHints(), (std::set<std::string>{"lv94_hint_oxygen"}));
  GiveTheOxygen();
  EXPECT_EQ(PossibleHints(), (std::set<std::string>{"lv94_hint_shovel"}));
  Play("wait 5\ndrag shovel groundArea\nwait-until shown girlStand within=5");
  EXPECT_EQ(PossibleHints(), (std::set<std::string>{"lv94_hint_fabric"}));
}

// Heard after they have gone, they come straight back to her heap and tip more sand on her.
TEST_F(Level094, APhoneAfterTheyHaveGoneBringsThemBackToBuryHerDeeper) {
  SitThroughTheJoke();
  GiveTheFirstThreeBreaths();
  GiveTheOxygen();
  Play("wait 5");
  const Ref<Object> friends = Engine::Canvas().Find("friends");
  ASSERT_GT(friends->LocalPosition().x, 600);
  Play(R"(drag phone girlArea
          expect step phone
          wait 2.5)");
  EXPECT_LT(friends->LocalPosition().x, 0);
  Play("expect shown scare and not shown popupWin\nwait-until shown popupLose within=8");
}

// A skip during the joke wins: the clock is not started again and the cover stays.
TEST_F(Level094, ASkipDuringTheJokeWinsAndLeavesTheClockStopped) {
  DismissWarning();
  Play("wait 2");
  const int remaining = game->RemainingTime();
  game->SkipLevel();
  Play("wait 12\nexpect shown popupWin and hidden breathBar and not shown popupLose");
  EXPECT_EQ(game->RemainingTime(), remaining);
  EXPECT_EQ(game->State, GameState::END);
}

// A skip in play stops her breath running out behind the win.
TEST_F(Level094, ASkipStopsTheBarAndTheClock) {
  SitThroughTheJoke();
  Play("wait 13");
  game->Level()->ForceWin();
  Play("wait 6\nexpect shown popupWin and not shown popupLose");
  EXPECT_FALSE(Playing("choke"));
}

TEST_F(Level094, LeavingTheLevelSilencesWhatItPlays) {
  DismissWarning();
  Play("wait 4.1");
  ASSERT_TRUE(Playing("woman-help"));
  game->Level()->GetObject().SetActive(false);
  EXPECT_FALSE(Playing("woman-help"));
}

}  // namespace
}  // namespace quandrel::playtest
