#include <cmath>

#include "engine/time.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

class Level038 : public LevelFixture<38> {
 protected:
  void PlaceFirstTurn() { Play("drag hipsA spot1L/middle\ndrag crouchB spot1R/middle"); }

  Ref<GameplayManager> game = GameplayManager::Instance();
};

// Behind a warning the level has not started: no wall may come, nor the clock run, until it ends.
TEST_F(Level038, NoWallComesBeforeTheLevelStarts) {
  ASSERT_TRUE(EnterBehindAWarning());
  Play("wait 12\nexpect hidden turn1 and not step \"Failed turn 0\"");
  EXPECT_EQ(GameplayManager::Instance()->GetPlayedTime(), 0);
  Play(R"(tap popupWarning/continueBtn
          wait-until shown turn1 within=1
          expect not step "Failed turn 0")");
}

// The first wall takes seven seconds to come and the whole turn is eased as one, so the check comes
// later than the wall would arrive unhurried; one of the pair left off its spot keeps it unhurried.
TEST_F(Level038, TheFirstWallArrivesAsTheEasedTurnSays) {
  const double start = Time::Now();
  Play("drag hipsA spot1L/middle\nwait-until step \"Failed turn 0\" within=8");
  EXPECT_NEAR(Time::Now() - start, std::sqrt(7 * 7.5), 0.3);
}

// Once the whole turn is on its spots the wall hurries to arrive within a few seconds; the pause
// after the check, and so the end of the turn, keep their own pace.
TEST_F(Level038, AWallHurriesOnceTheTurnStandsInItsHoles) {
  const double start = Time::Now();
  PlaceFirstTurn();
  const double placed = Time::Now() - start;
  Play("wait-until shown tick within=8");
  const double arrival = Time::Now() - start;
  // A drag ends a moment after its drop: the wall hurries from the drop.
  EXPECT_NEAR(arrival - placed, 2.5, 0.5);
  Play(
      "wait-until hidden tick within=1\nexpect shown turn2 and hidden turn1 and step \"Finished "
      "turn 0\"");
  EXPECT_NEAR(Time::Now() - start - arrival, 7.5 - std::sqrt(7 * 7.5), 0.1);
}

// Between walls the passed players jump down into the foam, off the next outlines, and the next
// run on; these are taken only once on their podiums, and the captain stays in his hole.
TEST_F(Level038, TheTeamTakesTurnsAtARun) {
  PlaceFirstTurn();
  Play(R"(wait-until shown turn2
          expect shown hipsA and not reachable sitC and not reachable crouchD
          wait 0.3
          expect below hipsA spot2L/middle@0,-150
          wait-until reachable sitC within=1.5
          expect hidden hipsA and hidden crouchB and near captain captainSpot/middle 1)");
}

// Exactly half a world unit (96 canvas units) from its spot is off it: the figure goes back, and a
// hazard ring marks where it was let go until it is taken again.
TEST_F(Level038, AFigureSnapsOnlyNearerThanHalfAUnit) {
  Play(R"(drag hipsA spot1L/middle@96,0
          wait 1
          expect not near hipsA spot1L/middle 200 and shown hipsAStand/hazard
          drag hipsA spot1L/middle@0,94
          wait 1
          expect near hipsA spot1L/middle 1 and not reachable hipsA and hidden hipsAStand/hazard)");
}

// A miss at the second wall is logged with its index; those on their spots stay, the others fall.
TEST_F(Level038, AFailedWallDropsOnlyTheMisplaced) {
  PlaceFirstTurn();
  Play(R"(wait-until shown turn2
          drag sitC spot2R/middle
          wait-until step "Failed turn 1"
          expect step "Finished turn 0" and not step "Finished turn 1"
          wait 1.5
          expect hidden crouchD and shown sitC and shown captain and near sitC spot2R/middle 1)");
}

// In its last second the wall is nearer than the podiums: those still waiting there go behind it,
// and stay behind it as it hits, while one already in its hole stays in front.
TEST_F(Level038, TheWaitingGoBehindTheWallInItsLastSecond) {
  const auto behindTheWall = [](const char* stand) {
    const Ref<Object> wall = Engine::Canvas().Find("mainWall");
    const Ref<Object> it = Engine::Canvas().Find(stand);
    return it->Parent() == wall->Parent() && it->SiblingIndex() < wall->SiblingIndex();
  };
  Play(R"(drag hipsA spot1L/middle
          wait-until shown countdown and text countdown "2" within=8)");
  EXPECT_FALSE(behindTheWall("crouchBStand"));
  Play(R"(wait-until shown countdown and text countdown "1" within=2)");
  EXPECT_TRUE(behindTheWall("crouchBStand"));
  EXPECT_FALSE(behindTheWall("hipsAStand"));
  // Hit, it falls behind the wall still.
  Play(R"(wait-until animation crouchB/figure fall within=2)");
  EXPECT_TRUE(behindTheWall("crouchBStand"));
}

// Dragged off its place, the captain must be put back before the wall, or the team loses.
TEST_F(Level038, TheCaptainLeftOffHisPlaceLosesTheTurn) {
  PlaceFirstTurn();
  Play(R"(drag captain @0,0
          wait-until step "Failed turn 0"
          expect hidden turn2)");
}

// The walls wait while the hint is read, or reading it would lose the turn.
TEST_F(Level038, TheWallWaitsWhileTheHintIsRead) {
  Play(R"(wait 1
          tap hintButton
          wait 12
          tap textHintContinueBtn
          wait-until hidden popupHint
          expect not step "Failed turn 0" and hidden tick)");
  PlaceFirstTurn();
  Play("wait-until step \"Finished turn 0\" within=6");
}

// The walls take well under the time limit, so the win, and its confetti, come with time to spare.
TEST_F(Level038, TheLastWallLeavesTimeOnTheClock) {
  PlaceFirstTurn();
  Play(R"(wait-until shown turn2
          drag sitC spot2R/middle
          drag crouchD spot2L/middle
          wait-until shown turn3
          drag hipsE spot3R/middle
          drag lieF spot3L/middle
          wait-until shown popupWin within=25
          expect step "Finished turn 2")");
  EXPECT_GE(game->RemainingTime(), 30);
}

TEST_F(Level038, ASkipStopsTheWallsAndTheLights) {
  Play("wait 3");
  game->SkipLevel();
  Play("wait 12\nexpect shown popupWin and not step \"Failed turn 0\" and hidden turn2");
  Play("expect hidden board/* and hidden bridge/*");
}

}  // namespace
}  // namespace quandrel::playtest
