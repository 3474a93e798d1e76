#include "engine/screen.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "level_fixture.h"
#include "levels/kit/pressure_bar.h"
#include "levels/kit/task_hint.h"

namespace quandrel::playtest {
namespace {

class Level057 : public LevelFixture<57> {
 protected:
  static Ref<PressureBar> Bar() { return Engine::Canvas().Find("progressBar")->Get<PressureBar>(); }
  static void Call(std::string_view operation) {
    GameplayManager::Instance()->Level()->FindOperation(operation)();
  }
  Ref<GameplayManager> game = GameplayManager::Instance();
};

TEST_F(Level057, TheCrocodilesClockStartsTwoSecondsInAndBitesWhenItIsFull) {
  Play("wait 1.9");
  EXPECT_EQ(Bar()->Elapsed(), 0);
  Play("wait 2");
  EXPECT_NEAR(Bar()->Elapsed(), 1.9f, 0.05f);
  Play(R"(wait-until animation croc bite within=10.5
          expect not step lose_fish
          wait-until shown popupLose within=2.1)");
}

// A step in the first two seconds starts the clock itself; the start that was due must not start
// a second one on top.
TEST_F(Level057, AStepBeforeTheClockStartsLeavesOneClockAtOneSpeed) {
  Play("drag socksDg crocArea\nexpect step socks");
  const float afterSocks = Bar()->Elapsed();
  Play("wait 4");
  EXPECT_NEAR(Bar()->Elapsed() - afterSocks, 4, 0.05f);
}

TEST_F(Level057, ARestartCountsFromEmptyAndAHoldFreezesTheBarButNotTheLevelClock) {
  Play("wait 8");
  Call("ContinueCouting");
  EXPECT_EQ(Bar()->Elapsed(), 0);
  Play("wait 3");
  Call("ResetCountDown");
  const int remaining = game->RemainingTime();
  Play("wait 20\nexpect not animation croc bite");
  EXPECT_NEAR(Bar()->Elapsed(), 3, 0.05f);
  EXPECT_EQ(game->RemainingTime(), remaining - 20);
}

TEST_F(Level057, TheBarWaitsWhileAHintIsRead) {
  Play("wait 3");
  game->Level()->ShowHint();
  Play("wait 15\nexpect shown popupHint and not animation croc bite");
  EXPECT_NEAR(Bar()->Elapsed(), 1, 0.05f);
}

TEST_F(Level057, HintsNameWhatTheNextStepWaitsForThenTheStepItself) {
  EXPECT_EQ(TakeHint(session), "lv57_hint_socks");
  Play("drag socksDg crocArea");
  EXPECT_EQ(TakeHint(session), "lv57_hint_pepper");
}

// Her warning ends on a space that does not break, before "me!".
TEST_F(Level057, ThePepperTooSoonReturnsWithARemarkAndTheFishWarnsWhenPickedUp) {
  Play(R"(drag pepperDg crocArea
          expect not step pepper and text girlDialog "Its jaws are shut tight. Make it gasp first!"
          wait 3
          press fishDg
          move @-300,100
          expect text girlDialog "A snack? That'll just make it hungry for the main course: me!"
          release
          expect not step lose_fish)");
}

// Its bite is told by the bar's jaws and by the crocodile itself: both close in as the bar fills,
// and back off when its clock starts again.
TEST_F(Level057, TheBitesComingShowsInTheBarsJawsAndInHowCloseTheCrocodileCreeps) {
  Play(
      "expect text girlDialog \"It's sniffing for me… if only I could block its nose with "
      "something\u00a0smelly!\"");
  const Ref<Object> croc = Engine::Canvas().Find("croc");
  const Ref<Object> jaw = Engine::Canvas().Find("badgeJaw");
  const float home = croc->LocalPosition().x;
  Play("wait 8");
  const float crept = croc->LocalPosition().x - home;
  EXPECT_GT(crept, 25);
  EXPECT_LT(jaw->LocalRotation(), -12);  // open, snout up
  Play("drag socksDg crocArea\nwait 1");
  EXPECT_LT(croc->LocalPosition().x - home, crept / 2);
  EXPECT_GT(jaw->LocalRotation(), -12);
}

// While it only sizes her up, it and she move on a few frames a second and hold still in between,
// so that the swamp at rest is seldom drawn; its lunge runs on every frame.
TEST_F(Level057, WaitingMovesOnAFewFramesASecondAndTheLungeOnEveryOne) {
  const Ref<Object> croc = Engine::Canvas().Find("croc");
  const Ref<SkeletonGraphic> crocFigure = croc->Get<SkeletonGraphic>();
  const Ref<SkeletonGraphic> girlFigure = Engine::Canvas().Find("girl")->Get<SkeletonGraphic>();
  Play("wait 3");
  const int second = session.FramesIn(1);
  int crocSteps = 0, girlSteps = 0, creeps = 0;
  for (int frame = 0; frame < second; ++frame) {
    const float x = croc->LocalPosition().x;
    session.Frame();
    crocSteps += crocFigure->timeScale > 0;
    girlSteps += girlFigure->timeScale > 0;
    creeps += croc->LocalPosition().x != x;
  }
  for (const int moved : {crocSteps, girlSteps, creeps}) {
    EXPECT_GE(moved, 5);
    EXPECT_LE(moved, 12);
  }
  Play("wait-until animation croc bite within=15");
  for (int frame = 0; frame < second / 2; ++frame) {
    session.Frame();
    EXPECT_GT(crocFigure->timeScale, 0) << "frame " << frame << " of the lunge";
  }
}

// Its lunge ends on her, not past the edge of the stage.
TEST_F(Level057, TheBiteStaysInsideTheStage) {
  Play("wait-until animation croc bite within=15\nwait 1");
  const Ref<Object> croc = Engine::Canvas().Find("croc");
  const float right = croc->Position().x * kCanvasUnitsPerWorldUnit +
                      croc->Get<SkeletonGraphic>()->PoseBounds().max.x * croc->TotalScale().x;
  EXPECT_LT(right, kStageSize.x / 2 - 20);
}

// Skipped before its clock has started, it is won, and the clock never runs nor bites.
TEST_F(Level057, ASkipBeforeTheClockStartsWinsAndNothingBitesAfter) {
  Play("wait 1");
  game->SkipLevel();
  Play("wait 20\nexpect shown popupWin and not animation croc bite");
  EXPECT_EQ(Bar()->Elapsed(), 0);
}

TEST_F(Level057, LeavingInTheMiddleOfABiteSilencesItAndTheScreamToCome) {
  Play("wait-until animation croc bite within=15");
  ASSERT_TRUE(Playing("jaws-snap"));
  game->Level()->GetObject().SetActive(false);
  Play("wait 0.5");
  EXPECT_FALSE(Playing("jaws-snap") || Playing("woman-scream") || Playing("monster-growl"));
}

TEST_F(Level057, AReplayClearsTheReplayFlag) {
  ASSERT_TRUE(EnterAsReplay());
  EXPECT_FALSE(GameDataManager::Instance()->Replay);
}

// At two frames a second the clock's start and the lose test fall in the same frames; a clock that
// has not started yet reads as no time left, and must not lose.
class Level057AtTwoFramesASecond : public testing::Test {
 protected:
  ErrorTrap errors;
  Session session{{.fps = 2}};
  LevelRun run{session, 57};
};

TEST_F(Level057AtTwoFramesASecond, TheClockThatHasNotStartedNeverLoses) {
  session.Wait(6);
  EXPECT_EQ(GameplayManager::Instance()->State, GameState::PLAYING);
  EXPECT_NEAR(Engine::Canvas().Find("progressBar")->Get<PressureBar>()->Elapsed(), 4, 0.6f);
}

// What the hint names, for tasks laid out in a few small templates.
class TaskHintTest : public EngineTest {
 protected:
  std::string HintFor(std::string_view actions, std::initializer_list<std::string_view> done = {}) {
    const Ref<Object> root = Load(fmt::format("<Object>{}</Object>", actions));
    for (std::string_view name : done) root->Find(name)->Get<LevelAction>()->SetDone(true);
    return TaskHint(*root->Find("task")->Get<LevelTask>());
  }
};

constexpr std::string_view kMeal = R"(
  <LevelAction name="light" localizeHintKey="hint_light"/>
  <LevelAction name="cook" localizeHintKey="hint_cook" with="Requirement" actions="light"/>
  <LevelAction name="serve" localizeHintKey="hint_serve" with="Requirement" actions="cook"/>
  <LevelAction name="eat" localizeHintKey="hint_eat"/>
  <LevelTask name="task" actions="serve cook light eat" keyActions="eat"/>)";

TEST_F(TaskHintTest, FollowsWhatAStepWaitsForDownToWhatCanBeDoneNow) {
  EXPECT_EQ(HintFor(kMeal), "hint_light");
  EXPECT_EQ(HintFor(kMeal, {"light"}), "hint_cook");
  EXPECT_EQ(HintFor(kMeal, {"light", "cook"}), "hint_serve");
  EXPECT_EQ(HintFor(kMeal, {"light", "cook", "serve"}), "hint_eat");
}

TEST_F(TaskHintTest, NamesNothingWhereThereIsNothingToName) {
  // Only key actions.
  EXPECT_EQ(HintFor(R"(<LevelAction name="a" localizeHintKey="hint_a"/>
                       <LevelTask name="task" actions="a" keyActions="a"/>)"),
            "");
  // All done, and no key action to fall back on.
  EXPECT_EQ(HintFor(R"(<LevelAction name="a" localizeHintKey="hint_a"/>
                       <LevelTask name="task" actions="a"/>)",
                    {"a"}),
            "");
  // What is missing is a task of its own.
  EXPECT_EQ(HintFor(R"(<LevelAction name="b" localizeHintKey="hint_b"/>
                       <LevelTask name="other" actions="b"/>
                       <LevelAction name="a" localizeHintKey="hint_a" with="Requirement" tasks="other"/>
                       <LevelTask name="task" actions="a"/>)"),
            "");
}

TEST_F(TaskHintTest, ARequirementThatComesRoundOnItselfStillEnds) {
  const std::string hint = HintFor(R"(
    <LevelAction name="a" localizeHintKey="hint_a" with="Requirement" actions="b"/>
    <LevelAction name="b" localizeHintKey="hint_b" with="Requirement" actions="a"/>
    <LevelTask name="task" actions="a b"/>)");
  EXPECT_THAT(hint, testing::AnyOf("hint_a", "hint_b"));
}

}  // namespace
}  // namespace quandrel::playtest
