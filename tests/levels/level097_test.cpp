#include <string>

#include "core/game_data_manager.h"
#include "core/gameplay_manager.h"

#include "engine/base/files.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

class Level097 : public LevelFixture<97> {
 protected:
  // The lines of one of the level's own walkthroughs, such as the way to a room.
  void PlayWalkthrough(std::string_view name) {
    Interpreter(session).Play(
        LoadScript(ContentRoot() + "/levels/097/" + std::string(name) + ".play"));
  }
};

// While the beams fire, a second test cannot be logged as a pass.
TEST_F(Level097, AFailedTestEndsThePlayersPart) {
  Play(R"(
    drag girlLevel1Dg post1Area
    tap catchTouch
    wait 0.3
    drag girlLevel1Dg post3Area
    expect near girlLevel1Dg pos1 30
    drag stoneDg post1Area
    expect hidden catchTouch and hidden rockGirl and not step rock_lv1
    wait-until event level_fail within=10
    expect step "lose_level01 girl_lateralrecumbent postion_pos1" and not step pass_level01)");
}

// After the sweep the guard's aim comes to rest on her body as she lies, below the middle of her
// post.
TEST_F(Level097, TheAimOfAFailedCheckLandsOnHer) {
  Play(R"(
    drag girlLevel1Dg post3Area
    tap catchTouch
    wait 0.5
    expect hidden aim
    wait-until shown aim within=3
    wait 1
    expect near aim pos3 150 and below aim pos3)");
}

TEST_F(Level097, TheRockHidesHerOnlyLyingOnTheLeftPost) {
  Play(R"(
    drag girlLevel1Dg post2Area
    drag stoneDg post1Area
    expect hidden rockGirl
    drag girlLevel1Dg post1Area
    tap girlLevel1Dg
    wait 0.6
    drag stoneDg post1Area
    expect hidden rockGirl and not step rock_lv1
    tap girlLevel1Dg
    wait 0.6
    tap girlLevel1Dg
    wait 0.6
    drag stoneDg post1Area
    expect shown rockGirl and step rock_lv1)");
}

TEST_F(Level097, SeatedOnTheRightPostSheHidesInTheJarAndAnotherPoseBringsHerOut) {
  PlayWalkthrough("to-room2");
  Play(R"(
    drag girlLevel2Dg post3Area
    tap girlLevel2Dg
    wait 0.6
    tap girlLevel2Dg
    expect shown girlInJar and hidden girlLevel2Skeleton
    wait 0.6
    tap girlLevel2Dg
    expect hidden girlInJar and shown girlLevel2Skeleton)");
}

TEST_F(Level097, TheHintFollowsTheRoomAndStopsOnceTheLevelIsDecided) {
  EXPECT_EQ(TakeHint(session), "lv97_level1_hint1");
  Play("drag girlLevel1Dg post1Area");
  EXPECT_EQ(TakeHint(session), "lv97_level1_hint2");
  Play("drag stoneDg post1Area");
  EXPECT_EQ(TakeHint(session), "lv97_can_check");
  Play(R"(
    tap catchTouch
    wait-until shown girlLevel2Dg within=12
    wait-until hidden fadeCanvas within=6)");
  EXPECT_EQ(TakeHint(session), "lv97_level2_hint1");
}

// A passed check says so, and the room counter moves on only once she is out of the door.
TEST_F(Level097, APassedCheckIsMarkedSafeAndTheCounterFollowsTheRoom) {
  Play(R"(
    expect text roomCounter "1/3"
    drag girlLevel1Dg post1Area
    drag stoneDg post1Area
    tap catchTouch
    wait-until shown passedMark within=3
    expect text passedMark "Safe!" and text roomCounter "1/3"
    wait-until shown girlLevel2Dg within=12
    expect text roomCounter "2/3"
    drag girlLevel2Dg post2Area
    tap girlLevel2Dg
    wait 0.6
    tap girlLevel2Dg
    drag bambooBasketDg girlHideLevel2Area
    tap catchTouch
    wait-until shown girlLevel3Dg within=12
    expect text roomCounter "3/3")");
}

// A skip in the middle of a check wins at once: she is not walked to the next room behind the win,
// nor fired at.
TEST_F(Level097, ASkipDuringACheckWinsWithoutTheRestOfIt) {
  const Ref<GameplayManager> game = GameplayManager::Instance();
  Play(R"(
    drag girlLevel1Dg post1Area
    drag stoneDg post1Area
    tap catchTouch
    wait 2)");
  game->SkipLevel();
  Play(R"(
    wait 8
    expect shown popupWin and shown containerLevel1 and hidden containerLevel2
    expect hidden fadeCanvas and not event level_fail)");
}

TEST_F(Level097, ASkipDuringAFailingCheckWinsWithoutTheBeams) {
  Play("drag girlLevel1Dg post2Area\ntap catchTouch\nwait 1");
  GameplayManager::Instance()->SkipLevel();
  Play("wait 6\nexpect shown popupWin and shown girlLevel1Dg and not event level_fail");
}

// The last check plays out its walk-off on the level's clock, with time to spare for a player
// who takes twice as long as one who knows the way.
TEST_F(Level097, TheLastCheckEndsWellWithinTheTimeLimit) {
  PlayWalkthrough("win");
  Play("wait-until event level_complete within=12");
  const Ref<GameplayManager> game = GameplayManager::Instance();
  EXPECT_LE(2 * game->GetPlayedTime(), game->GetPlayedTime() + game->RemainingTime());
}

// The level takes over the replay flag as every level does, so that the next entry is no replay.
TEST_F(Level097, TakesOverTheReplayFlag) {
  ASSERT_TRUE(EnterAsReplay());
  EXPECT_FALSE(GameDataManager::Instance()->Replay);
  Play("drag girlLevel1Dg post1Area\nexpect shown catchTouch");
}

// Held near the hungry plant she is warned while there is still time to take her back; once it is
// fed, the same way says nothing and it hides her.
TEST_F(Level097, TheHungryPlantGrowlsBeforeItCanEatHerAndSleepsOnceFed) {
  PlayWalkthrough("to-room3");
  Play(R"(
    press girlLevel3Dg
    move plantNearArea
    wait 0.3
    expect shown plantDialog
    expect text plantDialog "That plant looks hungry! Feed it first?"
    move pos3
    release
    wait 3
    expect not event level_fail and hidden plantDialog
    drag mushroomDg post2Area
    wait 2
    expect shown plantZzz and hidden mushroomDg
    drag girlLevel3Dg post2Area
    expect shown plantGirl and hidden plantDialog and shown catchTouch)");
}

// The last check passes with a beat of its own: the guard gives up and she is burped out.
TEST_F(Level097, TheGuardShrugsAndThePlantBurpsHerOutBeforeTheWin) {
  PlayWalkthrough("win");
  Play(R"(
    wait-until shown guardDialog within=8
    expect text guardDialog "Nobody here..." and not event level_complete
    wait-until hidden plantGirl within=4
    expect shown girlLevel3Skeleton and not event level_complete
    wait-until event level_complete within=8)");
}

// The unfed plant eats her at once: the level is lost with no test and no step.
TEST_F(Level097, TheHungryPlantDecidesTheLevelWithoutATest) {
  PlayWalkthrough("to-room3");
  Play("drag girlLevel3Dg post2Area");
  EXPECT_EQ(TakeHint(session), "");
  Play(R"(
    expect hidden catchTouch
    wait-until event level_fail within=10
    expect not step "lose_level03 girl_lateralrecumbent postion_pos2")");
}

}  // namespace
}  // namespace quandrel::playtest
