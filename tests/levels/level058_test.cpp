#include <string>

#include "engine/base/files.h"
#include "engine/render/label.h"
#include "level_fixture.h"
#include "shell/localization/text_key.h"

namespace quandrel::playtest {
namespace {

class Level058 : public LevelFixture<58> {
 protected:
  std::string SaidByMonster() {
    return Engine::Canvas().Find("dialog/messageText")->Get<Label>()->Text();
  }

  std::string SaidByFamily() {
    return Engine::Canvas().Find("familyDialog/messageText")->Get<Label>()->Text();
  }

  void DismissWarning() { Play("tap popupWarning/continueBtn\nwait 0.5"); }

  // The lines of one of the level's own walkthroughs, such as the climb to a floor.
  void PlayWalkthrough(std::string_view name) {
    if (Engine::Canvas().Find("popupWarning")->IsActiveInHierarchy()) DismissWarning();
    Interpreter(session).Play(
        LoadScript(ContentRoot() + "/levels/058/" + std::string(name) + ".play"));
  }
};

constexpr std::string_view kFirstFloorDressed = R"(
    wait 1.2
    drag alienEyeF1 girlAreaF1
    double-tap closetF1
    drag alienThornF1 girlAreaF1)";

TEST_F(Level058, TheFirstKnockWaitsForTheWarningAndNothingAnswersBeforeIt) {
  Play("wait 3\nexpect hidden doorButton1");
  Play("tap popupWarning/continueBtn\nwait-until shown doorButton1 within=1.5");
  EXPECT_GE(GameplayManager::Instance()->GetPlayedTime(), 1);
}

// Once she is wrapped up in the paper, the monster comes in: it does not also walk off upstairs.
TEST_F(Level058, ATrapRightAfterAPassedDoorEndsTheClimbBeforeItStarts) {
  DismissWarning();
  Play(kFirstFloorDressed);
  Play(R"(
    tap doorButton1
    wait 0.5
    drag toiletRollF1 girlAreaF1
    wait 8
    expect step f1_toilet_roll and hidden floor2 and shown floor1 and not shown doorButton2
    expect event level_fail and not event level_complete)");
}

// The hand points at the door only once she is dressed; a press before that is answered from
// inside and opens nothing, so finishing the costume still passes.
TEST_F(Level058, AHalfDressedPressIsAnsweredFromInsideAndTheDoorStaysShut) {
  DismissWarning();
  Play(R"(
    wait 1.2
    drag alienEyeF1 girlAreaF1
    expect hidden doorHand1
    tap doorButton1
    wait 0.5
    expect shown door1 and not step f1_open)");
  EXPECT_EQ(SaidByFamily(), Localized("lv58_not_ready"));
  Play(R"(
    double-tap closetF1
    drag alienThornF1 girlAreaF1
    expect shown doorHand1
    tap doorButton1
    wait 1)");
  EXPECT_EQ(SaidByMonster(), Localized("lv58_pass_dialog_1"));
  // The door swings open on its hinge: it is still there, seen edge-on.
  const Ref<Object> door = Engine::Canvas().Find("door1");
  EXPECT_TRUE(door->IsActiveInHierarchy());
  EXPECT_LT(door->Scale().x, 0.2f);
  Play("wait-until shown doorButton2 within=8");
}

TEST_F(Level058, TheZipsStickOnlyOnceTheGlueHasSpread) {
  PlayWalkthrough("to-floor3");
  Play(R"(
    double-tap closetDoorF3
    drag shortZipperF3 girlAreaF3
    drag longZipperF3 girlAreaF3
    expect hidden shortZipperGirlF3 and hidden longZipperGirlF3 and not step f3_short_zipper
    drag glueF3 girlAreaF3
    wait 1.6
    drag shortZipperF3 girlAreaF3
    drag longZipperF3 girlAreaF3
    expect shown shortZipperGirlF3 and shown longZipperGirlF3)");
}

TEST_F(Level058, TheArmsComeOutOnceTheOctopusIsOnAndTheVestIsOffInEitherOrder) {
  PlayWalkthrough("to-floor4");
  Play(R"(
    drag octopusF4 manAreaF4
    wait 0.5
    expect shown octopusHeadManF4 and hidden octopusTentaclesManF4 and step f4_octopus)");
  EXPECT_EQ(SaidByFamily(), Localized("lv58_vest_line"));
  Play(R"(
    double-tap vestF4
    expect shown octopusTentaclesManF4)");
}

TEST_F(Level058, TheFullMoonWakesTheOctopusInHim) {
  PlayWalkthrough("to-floor4");
  Play("double-tap moonF4\nwait 0.5\nexpect shown moonAfterF4");
  EXPECT_EQ(SaidByFamily(), Localized("lv58_moon_line"));
}

// The grab is the punch line: the monster hangs in the arms a good while before the result.
TEST_F(Level058, TheArmsHoldTheMonsterUpBeforeTheResult) {
  PlayWalkthrough("win");
  Play("wait-until shown tentacles within=4\nwait 2\nexpect not event level_complete");
  EXPECT_EQ(Engine::Canvas().Find("monster")->Parent(), Engine::Canvas().Find("tentacles"));
  Play("wait-until event level_complete within=8");
}

TEST_F(Level058, TheChemicalMakesAnAlienStillInHisVest) {
  PlayWalkthrough("to-floor4");
  Play(
      "drag chemicalF4 manAreaF4\nwait 3\nexpect shown alienF4 and hidden alienWithOutVestF4 and "
      "hidden manF4");
}

TEST_F(Level058, ASkipDuringTheClimbWinsAtOnceWithoutTheGrab) {
  DismissWarning();
  Play(kFirstFloorDressed);
  Play("tap doorButton1\nwait 3");
  GameplayManager::Instance()->Level()->ForceWin();
  Play(R"(
    wait 4
    expect event level_complete and not event level_fail and hidden tentacles)");
}

TEST_F(Level058, LeavingTheLevelSilencesWhatItPlays) {
  DismissWarning();
  Play(kFirstFloorDressed);
  Play("tap doorButton1");
  for (int step = 0; step < 40 && !Playing("door-open"); ++step) Play("wait 0.05");
  ASSERT_TRUE(Playing("door-open"));
  GameplayManager::Instance()->Level()->GetObject().SetActive(false);
  EXPECT_FALSE(Playing("door-open"));
}

// The limit leaves a knowing player twice the time of the whole house, the grab at the top
// included.
TEST_F(Level058, TheClockLeavesRoomForTwoClimbsOfTheWholeHouse) {
  const Ref<GameplayManager> game = GameplayManager::Instance();
  PlayWalkthrough("win");
  const int played = game->GetPlayedTime();
  Play("wait-until event level_complete");
  EXPECT_GE(game->RemainingTime(), played);
}

}  // namespace
}  // namespace quandrel::playtest
