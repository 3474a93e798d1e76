#include "components/touchable_object.h"
#include "engine/base/files.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

class Level066 : public LevelFixture<66> {
 protected:
  // Until the first pair starts to float down.
  void SkipTheOpening() {
    Play("wait-until hidden intro within=8\nwait-until shown leftItem within=3");
  }

  Ref<GameplayManager> game = GameplayManager::Instance();
};

// The opening shows how they feel while the clock waits, and starts it when it is over.
TEST_F(Level066, TheClockWaitsForTheOpeningAndRunsOnceItEnds) {
  Play("wait 2\nexpect shown intro");
  EXPECT_EQ(game->GetPlayedTime(), 0);
  EXPECT_FALSE(game->Level()->IsInteractable());
  Play("wait-until hidden intro within=4\nwait 3");
  EXPECT_TRUE(game->Level()->IsInteractable());
  EXPECT_GE(game->GetPlayedTime(), 2);
}

// Behind a scare warning nothing of the level starts, neither the opening nor the clock, so the
// level cannot be lost before it is begun; it all starts once the warning is closed.
TEST_F(Level066, BehindAWarningTheOpeningAndTheClockWait) {
  ASSERT_TRUE(EnterBehindAWarning());
  Play(
      "wait 30\nexpect shown popupWarning and hidden intro and hidden leftItem and not step "
      "wrong_answer1");
  EXPECT_EQ(GameplayManager::Instance()->GetPlayedTime(), 0);
  Play("tap popupWarning/continueBtn\nwait 1\nexpect shown intro");
  EXPECT_EQ(GameplayManager::Instance()->GetPlayedTime(), 0);
  Play("wait-until shown leftItem within=8\nwait 2");
  EXPECT_GE(GameplayManager::Instance()->GetPlayedTime(), 1);
}

// A skip during the opening wins at once, with no win picture, and nothing starts the clock again.
TEST_F(Level066, ASkipDuringTheOpeningWinsAndLeavesTheClockStopped) {
  Play("wait 1");
  const int remaining = game->RemainingTime();
  game->Level()->ForceWin();
  Play("wait 8\nexpect shown popupWin and hidden win and hidden leftItem");
  EXPECT_EQ(game->RemainingTime(), remaining);
  EXPECT_EQ(game->State, GameState::END);
  EXPECT_FALSE(Playing("teeth-chatter") || Playing("pant"));
}

TEST_F(Level066, ReplayedTheFirstPairComesASecondAfterTheStartWithTheClockRunning) {
  ASSERT_TRUE(EnterAsReplay());
  Play("expect hidden intro\nwait-until shown leftItem within=1.5\nwait 2");
  EXPECT_GE(GameplayManager::Instance()->GetPlayedTime(), 2);
}

// Two taps within a swap's move swap once, and the next after it swaps again; a drag that goes on
// past the other guest swaps once too.
TEST_F(Level066, ASwapIsTakenOnceHoweverFastOrFarItIsAsked) {
  SkipTheOpening();
  const auto swapButton = Engine::Canvas().Find("swapButton")->Get<TouchableObject>();
  swapButton->onTap();
  swapButton->onTap();
  Play("wait 0.1\nexpect left-of man woman\nwait 0.3");
  swapButton->onTap();
  Play(R"(wait 0.3
          expect left-of woman man
          press woman/touch
          move woman/touch@100,0
          move woman/touch@400,0
          move woman/touch@500,0
          release
          wait 0.5
          expect left-of man woman
          wait-until step correct_answer_1 within=6)");
}

// The hint speaks of the pair under way.
TEST_F(Level066, TheHintNamesThePairUnderWay) {
  EXPECT_EQ(TakeHint(session), "lv66_hint_1");
  SkipTheOpening();
  Play(
      "tap swapButton\nwait-until step correct_answer_1 within=6\nwait-until shown leftItem "
      "within=6");
  EXPECT_EQ(TakeHint(session), "lv66_hint_2");
}

// Both blankets on her bed win the last round only while she sits there: a swap after the drop
// gives them to him.
TEST_F(Level066, BlanketsLaidOnHerBedGoToHimIfTheGuestsAreSwappedAfter) {
  Play(R"(wait-until hidden intro within=8
          wait-until shown leftItem
          tap swapButton
          wait-until step correct_answer_1 within=10
          wait-until step correct_answer_2 within=15
          tap swapButton
          wait-until step correct_answer_3 within=15
          tap swapButton
          wait-until step correct_answer_4 within=15
          wait-until step correct_answer_5 within=15
          tap swapButton
          wait-until step correct_answer_6 within=15
          tap swapButton
          wait-until step correct_answer_7 within=15
          wait-until reachable leftBlanket within=10
          drag leftBlanket rightItemArea
          expect step drag_left_blanket and shown rightBlankets and hidden rightBlanket
          wait 0.5
          tap swapButton
          wait-until step wrong_answer8 within=8
          expect not step correct_answer_8)");
}

// A knowing player wins with more than half of the time limit left, and the ending does not eat
// into what is left.
TEST_F(Level066, TheTimeLimitLeavesRoomForAKnowingPlayerAndTheEnding) {
  Play(ReadFile(ContentFile("levels/066/win.play")).value());
  Play("wait-until shown win within=3");
  const int remaining = game->RemainingTime();
  EXPECT_GT(remaining, GameDataManager::Instance()->CurrentLevelData->Duration / 2);
  Play("wait-until shown popupWin within=8");
  EXPECT_EQ(game->RemainingTime(), remaining);
}

TEST_F(Level066, LeavingTheLevelSilencesTheOpening) {
  Play("wait 1");
  ASSERT_TRUE(Playing("teeth-chatter") || Playing("pant"));
  game->Level()->GetObject().SetActive(false);
  EXPECT_FALSE(Playing("teeth-chatter") || Playing("pant"));
}

}  // namespace
}  // namespace quandrel::playtest
