#include "engine/render/label.h"
#include "engine/tween/tweener.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

class Level091 : public LevelFixture<91> {
 protected:
  static Ref<Object> Find(std::string_view name) { return Engine::Canvas().Find(name); }
  static std::string Count() { return Find("timeCounter")->Get<Label>()->Text(); }

  void DismissWarning() { Play("tap popupWarning/continueBtn\nwait 0.5"); }

  void CloseGuide() {
    DismissWarning();
    Play(R"(wait-until reachable closeGuidePopup within=6
            tap closeGuidePopup
            wait-until hidden guidePaper within=3)");
  }

  // Holds a mouse where it is, or sets it down with its mouth on a place, so that it cannot
  // wander off.
  static void Hold(std::string_view mouse, std::optional<Vec2> mouthAt = {}) {
    const Ref<Object> it = Find(mouse);
    Tweener::KillTweens(it);
    const Vec2 mouth = it->Find(fmt::format("mouseArea{}", mouse.back()))->Position();
    if (mouthAt) it->SetPosition(it->Position() + *mouthAt - mouth);
  }
  static Vec2 At(std::string_view name) { return Find(name)->Position(); }

  Ref<GameplayManager> game = GameplayManager::Instance();
};

// A mouse takes only what the player has brought out, and only what no other mouse has taken:
// otherwise one running off with its food through another's path would cost a task, or the level.
TEST_F(Level091, AMouseTakesOnlyFoodBroughtOutAndNeverFoodAlreadyTaken) {
  CloseGuide();
  Hold("mouse1");
  Hold("mouse2", At("jam"));        // shut in its cupboard
  Hold("mouse3", At("chocolate"));  // on the shelf
  Play("wait 0.5");
  EXPECT_TRUE(Find("mouse2")->IsActiveSelf() && Find("mouse3")->IsActiveSelf());
  Play("expect not step jam and not step chocolate");

  Hold("mouse3", At("walk3c"));
  Play("drag chocolate mouseArea1\nexpect step chocolate 1");
  // The second mouse follows the first as it runs off with the chocolate.
  for (int frame = 0; frame < 40 && Find("mouse1")->IsActiveSelf(); ++frame) {
    Hold("mouse2", At("chocolate"));
    Play("wait 0.05");
  }
  Play("wait 5");
  EXPECT_FALSE(Find("mouse1")->IsActiveSelf());
  EXPECT_EQ(Find("chocolate")->Parent()->Name(), "mouseFood1");
  EXPECT_FALSE(game->State == GameState::END);
  Play("expect step chocolate 1 and not step chocolate_fail");
}

// The count may reach zero with a task still being done: mom turns only half a second later.
// Once she looks, the same task loses.
TEST_F(Level091, TheCountReachingZeroIsSafeUntilMomTurns) {
  CloseGuide();
  Play(R"(press broom
          move @300,-300
          wait-until text timeCounter "0" within=12
          move rubbishArea time=0.1
          wait-until step clean_floor within=0.3
          release
          expect not step clean_floor_fail
          wait-until shown headLookForward within=2
          drag scissors ropeArea
          expect step cut_rope_fail)");
  EXPECT_EQ(game->Level()->IsInteractable(), false);
}

// The candle is the last task: over the garden it does nothing until all others are done, and
// the hints keep it back as long as another remains.
TEST_F(Level091, TheGardenWaitsForEveryOtherTaskAndSoDoTheHints) {
  CloseGuide();
  std::set<std::string> hints = PossibleHints();
  EXPECT_EQ(hints.size(), 5u);
  EXPECT_FALSE(hints.contains("lv91_hint_burn_garden"));
  Play(R"(double-tap window
          drag candle gardenArea
          wait 1
          expect not step burn_garden and shown candle and not over gardenArea candle)");
}

TEST_F(Level091, OnceTheGardenIsAllThatIsLeftItIsTheHintAndThenTheWayOut) {
  CloseGuide();
  Play(R"(drag scissors ropeArea
          drag broom rubbishArea
          double-tap cabinet
          double-tap window
          wait-until shown headLookForward within=14
          wait-until shown headLookBackward within=5
          drag chocolate @460,-300 mouseArea3
          drag jam @-480,-300 mouseArea1
          drag key lockArea
          wait-until reachable unlockedCabinet within=3
          double-tap unlockedCabinet
          wait-until shown headLookForward within=14
          wait-until shown headLookBackward within=5
          drag cream mouseArea2
          expect step cream and shown runWaiting)");
  EXPECT_EQ(PossibleHints(), std::set<std::string>{"lv91_hint_burn_garden"});
  Play(R"(wait-until shown headLookBackward within=14
          drag candle gardenArea
          expect step burn_garden and shown runWaiting
          wait-until hidden runWaiting within=2
          expect shown runButton)");
  EXPECT_EQ(PossibleHints(), std::set<std::string>{"lv91_hint_default"});
}

// Caught, the thing she was at stays where she held it and mom says she has seen; a run for the
// door with mom still there shows her caught at it.
TEST_F(Level091, ACatchShowsWhatSheWasCaughtAt) {
  CloseGuide();
  Play(R"(wait-until shown headLookForward within=14
          drag broom rubbishArea
          expect step clean_floor_fail
          wait 1
          expect shown broom and over rubbishArea broom and shown momDialog)");
  EXPECT_EQ(Find("momDialog")->Find("messageText")->Get<Label>()->Text(), "Caught you!");
}

TEST_F(Level091, RunningTooSoonIsCaughtAtTheDoor) {
  CloseGuide();
  Play(R"(drag scissors ropeArea
          wait-until reachable runButton within=3
          expect shown runWaiting
          tap runButton
          expect step run_fail and shown girlCaughtAtDoor and hidden girlSeated and shown headLookForward)");
}

// A replay skips the guide and its pause; the sheet on the wall still opens it, while the clock
// runs on.
TEST_F(Level091, AReplayStartsAtOnceAndTheGuideStillOpensFromTheWall) {
  CloseGuide();
  ASSERT_TRUE(EnterAsReplay());
  DismissWarning();
  Play(R"(wait 0.2
          expect hidden guidePaper
          wait 1.2)");
  EXPECT_EQ(Count(), "9");
  EXPECT_GE(GameplayManager::Instance()->GetPlayedTime(), 1);
  Play(R"(tap paperOnWall
          wait-until reachable closeGuidePopup within=2
          expect step open_guide
          tap closeGuidePopup
          wait-until hidden guidePaper within=2
          expect step close_guide)");
}

// The guide opens only once the scare's warning has gone, and holds the clock until it closes.
TEST_F(Level091, TheGuideWaitsForTheWarningAndHoldsTheClockUntilItCloses) {
  Play("wait 20\nexpect hidden guidePaper");
  DismissWarning();
  Play(R"(expect shown guidePaper
          wait 5)");
  EXPECT_EQ(game->GetPlayedTime(), 0);
  EXPECT_EQ(Count(), "10");
  Play(R"(tap closeGuidePopup
          wait 2.5
          expect hidden guidePaper)");
  EXPECT_GE(game->GetPlayedTime(), 2);
  EXPECT_EQ(Count(), "8");
}

// Skipped while the guide is open, the level wins at once and starts neither clock.
TEST_F(Level091, ASkipDuringTheGuideWinsWithoutAnEscapeOrAClock) {
  DismissWarning();
  Play("wait 1");
  game->SkipLevel();
  Play("wait 8\nexpect shown popupWin and hidden girlRunner and hidden guidePaper");
  EXPECT_EQ(game->GetPlayedTime(), 0);
  EXPECT_EQ(Count(), "10");
}

// Mom's clock stands still while a hint is read, and stops for good once time is up.
TEST_F(Level091, MomsClockRunsOnlyWhileTheLevelIsPlayed) {
  CloseGuide();
  Play("wait 1.5");
  game->Level()->ShowHint();
  const std::string before = Count();
  Play("wait 3");
  EXPECT_EQ(Count(), before);
  Play(R"(tap textHintContinueBtn
          wait-until hidden popupHint
          wait-until shown popupTimeOut within=200
          tap popupTimeOut/giveUpBtn
          wait 1)");
  ASSERT_EQ(game->State, GameState::END);
  const std::string atTheEnd = Count();
  Play("wait 15");
  EXPECT_EQ(Count(), atTheEnd);
  EXPECT_FALSE(Playing("alarm-clock"));
}

TEST_F(Level091, LeavingTheLevelSilencesTheAlarm) {
  CloseGuide();
  Play("wait-until shown headLookForward within=14");
  ASSERT_TRUE(Playing("alarm-clock"));
  game->Level()->GetObject().SetActive(false);
  EXPECT_FALSE(Playing("alarm-clock"));
}

}  // namespace
}  // namespace quandrel::playtest
