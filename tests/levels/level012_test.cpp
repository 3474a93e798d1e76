#include "core/game_data_manager.h"
#include "core/open_level.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

class Level012 : public LevelFixture<12> {
 protected:
  Ref<GameplayManager> game = GameplayManager::Instance();
};

// The bar starts a second after the level does and loses only once it has counted past ten.
TEST_F(Level012, HoldingItInLosesJustAfterTenSecondsOnTheBar) {
  Play("wait 10.8\nexpect not animation girl idle_fart");
  Play("wait 0.5\nexpect animation girl idle_fart");
}

TEST_F(Level012, ARightThingGivesABreatherAndTenSecondsMore) {
  Play(R"(wait 8
          drag dgYogaBall girlArea
          expect step yoga_ball
          wait 10.5
          expect not animation girl idle_fart
          wait 1.2
          expect animation girl idle_fart)");
}

// What covers her makes him stop and shrug, and then he is back on his beat; the bar runs down
// in sight meanwhile.
TEST_F(Level012, HeShrugsOffTheNoiseAndWalksOn) {
  Play(R"(wait 6
          drag dgTrashBin girlArea
          expect animation killer shrug and shown trashBinDoingFart
          wait 1.3
          expect animation killer move and shown trashBinFart)");
}

// Her own clock stands still while a hint is read.
TEST_F(Level012, TheBarWaitsWhileAHintIsRead) {
  Play("wait 5");
  game->Level()->ShowHint();
  Play("wait 12\nexpect shown popupHint and not animation girl idle_fart");
}

// A full-screen advert stops her clock as it stops the game's.
TEST_F(Level012, TheBarWaitsBehindAnAdvert) {
  Play(R"(wait 5
          tap moreTimeButton
          wait-until shown advertRewarded within=15
          wait 10
          expect not animation girl idle_fart
          tap advertClose
          wait-until animation girl idle_fart within=8)");
}

TEST_F(Level012, HintsNameOnlyWhatIsLeftAndNeverATrap) {
  EXPECT_EQ(PossibleHints().size(), 8u);
  Play(R"(each item in dgTrashBin dgPant dgBottle dgWaterTree dgYogaBall dgTree dgPoster
            wait-until animation girl idle
            drag $item girlArea
          end)");
  EXPECT_EQ(PossibleHints(), std::set<std::string>{"lv12_hint_08"});
}

TEST_F(Level012, ASkipWinsAtOnceAndStopsBothClocks) {
  Play("wait 9");
  const int remaining = game->RemainingTime();
  game->SkipLevel();
  Play("wait 15\nexpect shown popupWin and not animation girl idle_fart");
  EXPECT_EQ(game->RemainingTime(), remaining);
}

// Entered again by Replay, the level takes the flag up so that it does not reach a later level.
// In the red a clock ticks and she says she can't hold it; help stops it, and so does being caught.
TEST_F(Level012, InTheRedAClockTicksUntilSheIsHelpedOrCaught) {
  Play("wait 8.5\nexpect shown chat and animation girl idle2");
  ASSERT_TRUE(Playing("clock-loop"));
  Play("drag dgYogaBall girlArea\nwait 0.2");
  EXPECT_FALSE(Playing("clock-loop"));
  Play("wait 9\nexpect not animation girl idle_fart");
  ASSERT_TRUE(Playing("clock-loop"));
  Play("wait-until animation girl idle_fart within=3");
  EXPECT_FALSE(Playing("clock-loop"));
}

// The ending follows the last right thing, whichever it is: here the fan goes first.
TEST_F(Level012, TheLastRightThingBringsThePoliceWhicheverItIs) {
  Play(R"(double-tap fanTouch
          each item in dgTrashBin dgPant dgBottle dgWaterTree dgYogaBall dgTree dgPoster
            wait-until animation girl idle
            drag $item girlArea
          end
          wait-until animation killer run within=5
          expect animation girl idle
          wait 1.5
          expect animation girl bliss)");
}

TEST_F(Level012, AReplayUsesUpTheReplayFlag) {
  ASSERT_TRUE(EnterAsReplay());
  EXPECT_FALSE(GameDataManager::Instance()->Replay);
}

TEST_F(Level012, LeavingTheLevelSilencesTheTrumpet) {
  Play("drag dgTrumpet girlArea");
  ASSERT_TRUE(Playing("trumpet"));
  game->Level()->GetObject().SetActive(false);
  EXPECT_FALSE(Playing("trumpet"));
}

TEST_F(Level012, LeavingTheLevelSilencesTheLongFart) {
  Play("wait-until animation girl idle_fart within=12");
  ASSERT_TRUE(Playing("fart-long"));
  game->Level()->GetObject().SetActive(false);
  EXPECT_FALSE(Playing("fart-long"));
}

}  // namespace
}  // namespace quandrel::playtest
