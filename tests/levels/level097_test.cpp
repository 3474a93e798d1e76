#include <string>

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
    drag girlLevel1Dg post3Area
    tap catchTouch
    wait 0.3
    drag girlLevel1Dg post1Area
    drag stoneDg post1Area
    expect hidden catchTouch and hidden rockGirl and not step rock_lv1
    wait-until event level_fail within=10
    expect step "lose_level01 girl_lateralrecumbent postion_pos3" and not step pass_level01)");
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
