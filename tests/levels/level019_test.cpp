#include <string>
#include <vector>

#include "engine/base/files.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class Level019 : public LevelFixture<19> {
 protected:
  void DismissWarning() { Play("tap popupWarning/continueBtn\nwait 0.5"); }

  // The lines of one of the level's own walkthroughs, such as the way up to a floor.
  void PlayWalkthrough(std::string_view name) {
    if (Engine::Canvas().Find("popupWarning")->IsActiveInHierarchy()) DismissWarning();
    Interpreter(session).Play(
        LoadScript(ContentRoot() + "/levels/019/" + std::string(name) + ".play"));
  }

  // What a speech bubble says now.
  static std::string Says(std::string_view bubble) {
    return Engine::Canvas().Find(bubble)->Find("messageText")->Get<Label>()->Text();
  }

  // The steps logged as mistakes, in their order.
  std::vector<std::string> WrongSteps() const {
    std::vector<std::string> steps;
    for (const LoggedEvent& event : session.Events()) {
      if (event.name == "finish_action" && event.type == "wrong_step") steps.push_back(event.step);
    }
    return steps;
  }
};

// What the door check finds missing when it is opened on a floor half done.
struct HalfDoneFloor {
  std::string reach;  // the walkthrough to the floor, if it is not the first
  std::string done;
  std::string door;
  std::vector<std::string> missing;
};

class Level019Door : public Level019, public testing::WithParamInterface<HalfDoneFloor> {};

TEST_P(Level019Door, LogsWhatIsMissingAndTheShotLoses) {
  const HalfDoneFloor& floor = GetParam();
  if (floor.reach.empty()) {
    DismissWarning();
  } else {
    PlayWalkthrough(floor.reach);
  }
  Play(floor.done);
  Play(fmt::format("tap {0}\nwait 1\ntap {0}\nwait-until event level_fail within=8", floor.door));
  EXPECT_THAT(WrongSteps(), ElementsAreArray(floor.missing));
}

INSTANTIATE_TEST_SUITE_P(
    Floors, Level019Door,
    testing::Values(
        HalfDoneFloor{"",
                      "wait 1.2\ndrag hat alienHeadArea\ndrag glass alienHeadArea",
                      "door1",
                      {"1_missing_chemical"}},
        HalfDoneFloor{"to-floor2", "", "door2", {"2_missing_rope", "2_missing_dress"}},
        HalfDoneFloor{
            "to-floor3",
            "double-tap bathroomDoor3F\nwait 0.8\ndrag alien3Drag alien3FTargetArea\nwait 0.9",
            "door3",
            {"3_missing_cover_human_skin"}},
        HalfDoneFloor{"to-floor4", "", "door4", {"4_missing_tie", "4_missing_cut_mask"}}));

// The hand points at the door only once the disguise is whole; a press before that is answered
// by the alien's whisper of what still shows, and only a second press lets him look.
TEST_F(Level019, AHalfDoneFloorIsWhisperedBeforeHeLooks) {
  PlayWalkthrough("to-floor2");
  Play(R"(
    expect shown doorButton2 and hidden doorHand2
    drag rope alien2FArea
    tap doorButton2
    wait 0.3
    expect hidden doorOpen2
    expect shown remarkDialog and not step 2_missing_dress)");
  EXPECT_EQ(Says("remarkDialog"), "Psst! My tail\nstill shows!");
  Play(R"(
    drag dress alien2FArea
    wait 0.1
    expect shown doorHand2
    tap doorButton2
    wait-until shown doorButton3
    expect not event level_fail)");
}

TEST_F(Level019, WokenHalfAsleepHeSaysWhyBeforeTheRay) {
  PlayWalkthrough("to-floor4");
  Play(R"(
    drag chain alien4Area
    drag scissor alien4Area
    wait-until shown doorButton4
    tap doorButton4
    wait 0.3
    expect hidden doorOpen4
    expect shown remarkDialog
    tap doorButton4
    wait 0.5)");
  EXPECT_EQ(Says("remarkDialog"), "Zzz... wha?");
  EXPECT_EQ(Says("dialog"), "An ALIEN!");
  Play("wait-until event level_fail within=8");
}

// He speaks of a hat only when the first alien wears one.
class Level019FirstLine : public Level019,
                          public testing::WithParamInterface<std::pair<std::string, std::string>> {
};

TEST_P(Level019FirstLine, FitsWhatHeSees) {
  const auto& [headwear, line] = GetParam();
  DismissWarning();
  Play(fmt::format(
      "wait 1.2\n{}\ndouble-tap cabinet1F\ndrag chemical1F alien1FArea\ntap doorButton1\nwait 0.6",
      headwear));
  EXPECT_EQ(Says("dialog"), line);
}

INSTANTIATE_TEST_SUITE_P(
    Headwear, Level019FirstLine,
    testing::Values(std::pair{"drag hat alienHeadArea", "Just a nice man in a hat.\nNext floor!"},
                    std::pair{"drag glass alienHeadArea", "Just a nice man.\nNext floor!"}));

TEST_F(Level019, HeKnocksOnlyOncePlayBeginsBehindTheWarning) {
  Play("wait 3\nexpect hidden doorButton1");
  DismissWarning();
  Play("wait-until shown doorButton1 within=1");
  Play("wait 1");
  EXPECT_GE(GameplayManager::Instance()->GetPlayedTime(), 1);
}

TEST_F(Level019, TheMilkWaitsForTheBlanket) {
  PlayWalkthrough("to-floor4");
  Play(R"(
    double-tap firstAidKit
    drag hypodermicNeedle alien4Area
    expect not step 4_inject and shown hypodermicNeedle
    drag chain alien4Area
    drag hypodermicNeedle alien4Area
    expect step 4_inject)");
}

TEST_F(Level019, TheGrowingFlaskDoesNothingOnceTheCoatIsOn) {
  PlayWalkthrough("to-floor3");
  Play(R"(
    double-tap bathroomDoor3F
    wait 0.8
    drag alien3Drag alien3FTargetArea
    wait 0.9
    drag humanSkin alien3FTargetArea
    drag chemical3F alien3FArea
    wait 3
    expect not step 3_chemical_scale_up and not event level_fail and shown doorButton3)");
}

TEST_F(Level019, HatAndGlassesNoLongerFitOnceThePotionMadeHimHuman) {
  DismissWarning();
  Play(R"(
    wait 1.2
    double-tap cabinet1F
    drag chemical1F alien1FArea
    drag hat alienHeadArea
    expect not step 1_hat and shown hat)");
}

// While he walks and the floors slide, neither his door nor the next one opens.
TEST_F(Level019, DoorsStayShutWhileHeClimbs) {
  DismissWarning();
  Play(R"(
    wait 1.2
    double-tap cabinet1F
    drag chemical1F alien1FArea
    tap doorButton1
    wait 1.5
    expect hidden doorButton1 and hidden doorButton2
    tap door2
    wait-until shown doorButton2
    expect hidden doorOpen2 and not event level_fail)");
}

TEST_F(Level019, HintsFollowTheFloorHeSearches) {
  DismissWarning();
  EXPECT_THAT(PossibleHints(), ElementsAre("lv19_hint_0"));
  PlayWalkthrough("to-floor4");
  EXPECT_THAT(PossibleHints(), ElementsAre("lv19_hint_3"));
}

// The skip wins at once, even while the ray is on its way: no shot is counted after it.
TEST_F(Level019, ASkipDuringATrapWinsWithoutTheShotOrTheScare) {
  PlayWalkthrough("to-floor2");
  Play("double-tap cabinet2F\nwait-until shown saw\ndrag saw alienTail2FArea\nwait 0.5");
  GameplayManager::Instance()->Level()->ForceWin();
  Play(R"(
    wait 5
    expect event level_complete and not event level_fail and hidden jumpScare)");
}

TEST_F(Level019, APlayedWinEndsOnTheScareAndTheClockLeavesRoomForTwoSearches) {
  const Ref<GameplayManager> game = GameplayManager::Instance();
  PlayWalkthrough("win");
  const int played = game->GetPlayedTime();
  Play("wait-until shown jumpScare within=6");
  Play("wait-until event level_complete");
  EXPECT_GE(game->RemainingTime(), played);
}

TEST_F(Level019, LeavingTheLevelSilencesWhatItPlays) {
  DismissWarning();
  Play("wait 1.2\ntap door1\nwait 1\ntap door1");
  for (int step = 0; step < 40 && !Playing("door-open"); ++step) Play("wait 0.05");
  ASSERT_TRUE(Playing("door-open"));
  GameplayManager::Instance()->Level()->GetObject().SetActive(false);
  EXPECT_FALSE(Playing("door-open"));
}

}  // namespace
}  // namespace quandrel::playtest
