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

TEST_F(Level022, LeavingTheLevelSilencesItsSounds) {
  Play("drag trashCan areaMan rest=0");
  ASSERT_TRUE(Playing("wood-drop"));
  GameplayManager::Instance()->Level()->GetObject().SetActive(false);
  EXPECT_FALSE(Playing("wood-drop"));
}

}  // namespace
}  // namespace quandrel::playtest
