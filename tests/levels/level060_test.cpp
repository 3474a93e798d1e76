#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

// What each floor asks of the player, top floor first: the line that ends the floor's chase and
// the things that can be touched only there.
struct Floor {
  const char* name;
  const char* save;
  std::vector<std::string> things;
};

const std::vector<Floor> kFloors = {
    {"things5",
     "double-tap bananaCover/handle/touch\ndrag bananaDg girlArea",
     {"bananaCover/handle/touch", "curtainCover/handle/touch"}},
    {"things4", "drag milkDg babeArea\ndrag shitDg girlArea", {"milkDg"}},
    {"things3", "drag maskDg girlArea", {"maskDg"}},
    {"things2",
     "double-tap pocketCover/handle/touch\ndrag eggDg1 girlArea\ndrag eggDg2 girlArea",
     {"pocketCover/handle/touch"}},
    {"things1", "drag dogFoodDg girlArea", {"dogFoodDg"}},
};

class Level060 : public LevelFixture<60> {
 protected:
  void DismissWarning() {
    Play("wait 0.5\nif shown popupWarning\n  tap popupWarning/continueBtn\nend\nwait 0.5");
  }

  // Through the opening, and then floor by floor until she is up on the floor of that index.
  void ReachFloor(size_t index) {
    DismissWarning();
    for (size_t floor = 0;; ++floor) {
      Play("wait-until reachable " + kFloors[floor].things[0] + " within=20");
      if (floor == index) return;
      Play(kFloors[floor].save);
    }
  }

  static std::vector<std::string> LiveFloors() {
    std::vector<std::string> live;
    for (const Floor& floor : kFloors)
      if (Engine::Canvas().Find(floor.name)->IsActiveInHierarchy()) live.push_back(floor.name);
    return live;
  }

  Ref<GameplayManager> game = GameplayManager::Instance();
};

// Behind the warning nothing runs; the opening holds the clock until the first chase begins.
TEST_F(Level060, TheOpeningWaitsForTheWarningAndHoldsTheClockUntilTheChase) {
  Play("wait 20\nexpect shown girlToiletIntro and hidden manToiletIntro and not shown popupLose");
  DismissWarning();
  Play("wait-until shown manToiletIntro within=4\nexpect hidden countDownUI");
  Play("wait-until reachable bananaCover/handle/touch within=15");
  EXPECT_EQ(game->GetPlayedTime(), 0);
  Play("wait 3\nexpect shown countDownUI and shown killer5");
  EXPECT_GE(game->GetPlayedTime(), 2);
}

// One area takes every floor's gift, so only the floor she is on may be live: on each, nothing
// of another floor can be touched.
TEST_F(Level060, OnlyTheFloorSheIsOnCanBeTouched) {
  DismissWarning();
  Play("wait 3");
  EXPECT_TRUE(LiveFloors().empty());
  for (size_t index = 0; index < kFloors.size(); ++index) {
    Play("wait-until reachable " + kFloors[index].things[0] + " within=20");
    EXPECT_EQ(LiveFloors(), std::vector<std::string>{kFloors[index].name});
    for (size_t other = 0; other < kFloors.size(); ++other)
      if (other != index)
        for (const std::string& thing : kFloors[other].things)
          Play("expect not reachable " + thing);
    Play(kFloors[index].save);
  }
  Play("wait-until shown popupWin within=20");
}

// A hint names the first step not yet done, whether or not she has drawn the curtain, and
// nothing once the level is decided.
TEST_F(Level060, HintsNameTheFirstStepNotYetDone) {
  ReachFloor(0);
  EXPECT_EQ(TakeHint(session), "lv60_hint_peel");
  Play("swipe curtainCover/handle/touch left\nexpect step curtain");
  EXPECT_EQ(TakeHint(session), "lv60_hint_peel");
  Play("double-tap bananaCover/handle/touch");
  EXPECT_EQ(TakeHint(session), "lv60_hint_banana");
  Play("drag bananaDg girlArea\nwait-until reachable milkDg within=10");
  EXPECT_EQ(TakeHint(session), "lv60_hint_milk");
  Play("drag milkDg babeArea\nwait-until reachable shitDg within=3");
  EXPECT_EQ(TakeHint(session), "lv60_hint_dropping");
  Play("drag shitDg girlArea\nwait-until reachable maskDg within=10");
  EXPECT_EQ(TakeHint(session), "lv60_hint_mask");
  Play("drag maskDg girlArea\nwait-until reachable pocketCover/handle/touch within=10");
  EXPECT_EQ(TakeHint(session), "lv60_hint_pocket");
  Play("double-tap pocketCover/handle/touch\ndrag eggDg1 girlArea");
  EXPECT_EQ(TakeHint(session), "lv60_hint_eggs");
  Play("drag eggDg2 girlArea\nwait-until reachable dogFoodDg within=10");
  EXPECT_EQ(TakeHint(session), "lv60_hint_dog_food");
  Play("drag dogFoodDg girlArea\nwait-until shown popupWin within=20\nwait 1");
  EXPECT_EQ(TakeHint(session), "");
}

TEST_F(Level060, NoHintOnceHeHasCaughtHer) {
  ReachFloor(0);
  Play("wait-until shown popupLose within=25");
  EXPECT_EQ(TakeHint(session), "");
}

// The chase clock stands still while a hint is read, and runs on from where it stood.
TEST_F(Level060, TheChaseWaitsWhileAHintIsRead) {
  ReachFloor(0);
  Play("wait 9");
  game->Level()->ShowHint();
  const Ref<Object> killer = Engine::Canvas().Find("killer5");
  Play("wait 1");
  const float x = killer->LocalPosition().x;
  Play("wait 20\nexpect shown popupHint and not shown popupLose");
  EXPECT_EQ(killer->LocalPosition().x, x);
  Play(R"(tap textHintContinueBtn
          wait-until hidden popupHint
          wait 3.5
          expect not shown popupLose
          wait-until shown popupLose within=10)");
  EXPECT_GT(killer->LocalPosition().x, x);
}

// Once he is at her stall he bangs on its door while she shrieks, and nothing given then saves her.
TEST_F(Level060, HeBangsOnHerDoorBeforeSheIsLost) {
  ReachFloor(0);
  Play(R"(double-tap bananaCover/handle/touch
          wait-until animation killer5Figure bang within=16
          expect animation girl5 crouch and not reachable bananaDg and not shown popupLose
          wait 1
          expect not shown popupLose
          wait-until shown popupLose within=10)");
}

// The banana given a second and a half before he gets there saves her all the same.
TEST_F(Level060, AKeyStepAtTheLastMomentSavesHer) {
  ReachFloor(0);
  Play(R"(double-tap bananaCover/handle/touch
          wait 11.5
          drag bananaDg girlArea
          expect step banana_girl
          wait 5
          expect not shown popupLose and reachable milkDg)");
}

// The hint sends the peel in front of him, so it works there as well as given to her.
TEST_F(Level060, ThePeelWorksDroppedInFrontOfHim) {
  ReachFloor(0);
  Play(R"(double-tap bananaCover/handle/touch
          drag bananaDg peelArea
          expect step banana_girl and shown peelOnFloor
          wait-until reachable milkDg within=10)");
}

// Each trick stops him its own way; as she goes down the pipe he gets up and runs for the
// stairs, so the floor she has left is empty and only one of him is ever seen.
TEST_F(Level060, EveryProwlerIsStoppedByHisTrickAndThenLeavesTheFloor) {
  const std::vector<std::string> stopped = {
      "animation killer5Figure collapse", "animation killer4Figure collapse and shown stinkOnHim",
      "animation killer3Figure startle", "animation killer2Figure collapse and shown eggSplat"};
  ReachFloor(0);
  for (size_t floor = 0; floor < stopped.size(); ++floor) {
    SCOPED_TRACE(kFloors[floor].name);
    Play(kFloors[floor].save);
    Play("wait-until " + stopped[floor] + " within=3");
    Play("wait-until reachable " + kFloors[floor + 1].things[0] + " within=20");
    Play("expect hidden killer" + std::to_string(5 - floor) + " and shown killer" +
         std::to_string(4 - floor));
  }
  Play(R"(drag dogFoodDg girlArea
          wait 2
          expect animation killer1Figure collapse and shown dogLick and not shown popupWin)");
}

// Half a floor's work does not stop him: the milk alone, or one egg of two.
TEST_F(Level060, HalfAFloorsWorkDoesNotStopHim) {
  struct Case {
    size_t floor;
    const char* half;
  };
  for (const Case& half : {Case{1, "drag milkDg babeArea\nexpect step milk_baby"},
                           Case{3,
                                "double-tap pocketCover/handle/touch\ndrag eggDg1 girlArea\n"
                                "expect step egg_girl1"}}) {
    SCOPED_TRACE(half.half);
    ASSERT_TRUE(EnterAsReplay());
    ReachFloor(half.floor);
    Play(half.half);
    Play("wait-until shown popupLose within=25");
  }
}

// A skip in a chase, or in the opening, wins: the chase and the clock stay stopped behind it.
TEST_F(Level060, ASkipWinsAndNothingRunsOutBehindIt) {
  for (const bool inTheOpening : {true, false}) {
    SCOPED_TRACE(inTheOpening ? "in the opening" : "in a chase");
    ASSERT_TRUE(EnterAsReplay());
    game = GameplayManager::Instance();
    if (inTheOpening) {
      DismissWarning();
      Play("wait 2");
    } else {
      ReachFloor(0);
      Play("wait 12");
    }
    const int remaining = game->RemainingTime();
    game->SkipLevel();
    Play("wait 25\nexpect shown popupWin and not shown popupLose");
    EXPECT_EQ(game->RemainingTime(), remaining);
  }
}

TEST_F(Level060, LeavingTheLevelSilencesWhatItPlays) {
  DismissWarning();
  Play("wait 0.2");
  ASSERT_TRUE(Playing("woman-scream"));
  game->Level()->GetObject().SetActive(false);
  EXPECT_FALSE(Playing("woman-scream"));
}

}  // namespace
}  // namespace quandrel::playtest
