#include "engine/base/files.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

class Level022 : public LevelFixture<22> {
 protected:
  void SetUp() override { Play("wait-until hidden introContainer within=4"); }

  static float ManY() { return Engine::Canvas().Find("manRect")->AnchoredPosition().y; }
  static bool Shown(std::string_view name) {
    return Engine::Canvas().Find(name)->IsActiveInHierarchy();
  }
};

// Each piece sinks 10 into the one below it, and the man rises by just what the pile gains.
TEST_F(Level022, ThePileLiftsTheManByEachPieceLessItsOverlap) {
  const float start = ManY();
  Play("drag trashCan areaMan\nwait 0.6");
  EXPECT_FLOAT_EQ(ManY(), start + 130 - 10);
  Play("drag moon areaMan\nwait 0.6");
  EXPECT_FLOAT_EQ(ManY(), start + 130 - 10 + 120 - 10);
  const auto top = Engine::Canvas().Find("pileMoon")->AnchoredPosition().y;
  EXPECT_FLOAT_EQ(top, start + 130 - 10);
}

TEST_F(Level022, TheHammerArmsHimAndStacksNothingYetCounts) {
  const float start = ManY();
  Play(R"(drag hammer areaMan
          expect step hammer and animation man idle2 and shown hammerInHand
          wait 0.6)");
  EXPECT_FLOAT_EQ(ManY(), start);
  EXPECT_EQ(PossibleHints().count("lv22_hint_2"), 0u);
}

// While a piece settles, a thing lying on him is not taken; it is once the pile stands still.
TEST_F(Level022, AThingOnHimWhileThePileSettlesIsTakenOnlyAfterwards) {
  Play("drag trashCan areaMan rest=0");
  const Ref<Node> moon = Engine::Canvas().Find("moon");
  moon->SetPosition(Engine::Canvas().Find("areaMan")->Position());
  Play("wait 0.2\nexpect not step moon");
  Play("wait 0.5\nexpect step moon");
}

// The glass breaks half a second after the throw, and the crash loses.
TEST_F(Level022, ABallThrownAtTheDownstairsWindowBreaksItAndLoses) {
  Play(R"(drag basketball areawindow2 rest=0
          expect step ball_window2 and hidden windowBroken2 and shown ballWindow2
          wait 0.6
          expect shown windowBroken2 and hidden ballWindow2
          wait-until shown popupLose within=8)");
}

// The hints are those of what is left; with nothing left the button shows nothing.
TEST_F(Level022, HintsNameOnlyWhatIsLeftAndNothingOnceAllIsGiven) {
  Play(R"(drag trashCan areaMan
          wait 0.6
          drag hammer areaMan)");
  const std::set<std::string> left = PossibleHints();
  EXPECT_EQ(left.size(), 7u);
  EXPECT_EQ(left.count("lv22_hint_1") + left.count("lv22_hint_2"), 0u);
}

TEST_F(Level022, AllNineWinAndAHintAskedForThenShowsNothing) {
  Interpreter(session).Play(LoadScript(ContentRoot() + "/levels/022/win.play"));
  EXPECT_EQ(GameplayManager::Instance()->State, GameState::END);
  GameplayManager::Instance()->Level()->ShowHint();
  Play("wait 0.5\nexpect hidden popupHint");
}

// The ending is seen before the result: he steps off the pile onto the roof, the monster is
// knocked out, and only then does the popup come.
TEST_F(Level022, TheWinShowsHimOnTheRoofOverTheKnockedOutMonsterBeforeTheResult) {
  ASSERT_TRUE(Playing("snore-loop"));
  Interpreter(session).Play(LoadScript(ContentRoot() + "/levels/022/win.play"));
  Play("expect near manRect roofSpot 5 and shown winContainer and hidden monster");
  EXPECT_FALSE(Playing("snore-loop"));
  Play("wait-until shown popupWin within=4");
}

// Each way to lose first shows what woke the monster: it is up and roaring on the roof, snore and
// sleep gone, while the street is still there to see.
class Level022Noise : public Level022, public testing::WithParamInterface<const char*> {};

TEST_P(Level022Noise, RousesTheMonsterBeforeItComesForHim) {
  Play(GetParam());
  Play(R"(wait 1.3
          expect animation monsterAsleep react and hidden zzz and hidden loseContainer)");
  EXPECT_FALSE(Playing("snore-loop"));
  Play("wait-until shown loseContainer within=2");
}

INSTANTIATE_TEST_SUITE_P(Level022, Level022Noise,
                         testing::Values("drag basketball areawindow1 rest=0",
                                         "drag dogHouse areaMan rest=0"));

// Glass-breakers make him speak up while still short of a window, but not on the way to him.
TEST_F(Level022, CarryingABrickTowardsAWindowWarnsBeforeItIsOverIt) {
  Play(R"(wait-until hidden dialog within=3
          press hammer
          move areaMan
          expect not shown dialog
          release
          double-tap wallTouch
          press brick
          move areawindow2@-100,-110
          expect shown dialog and not over areawindow2 brick
          release
          expect not step brick_window2)");
}

TEST_F(Level022, TakingTheMoonTakesItsGlowOutOfTheWindows) {
  Play("expect hidden moonless1 and hidden moonless3\ndrag moon areaMan");
  Play("expect shown moonless1 and shown moonless3");
}

TEST_F(Level022, LeavingTheLevelSilencesItsSounds) {
  Play("drag trashCan areaMan rest=0");
  ASSERT_TRUE(Playing("wood-drop"));
  GameplayManager::Instance()->Level()->GetObject().SetActive(false);
  EXPECT_FALSE(Playing("wood-drop"));
}

}  // namespace
}  // namespace quandrel::playtest
