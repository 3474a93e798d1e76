#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

class Level051 : public LevelFixture<51> {
 protected:
  void WaitForIntro() { Play("wait 4"); }
  void BrewAndHoldUntilTheFlask() {
    Play(R"(double-tap bubbleTouch
            drag wigDg flaskArea
            drag voiceDg flaskArea
            wait 0.5)");
  }

  Ref<GameplayManager> game = GameplayManager::Instance();
};

// A first touch, even a double tap, only has a girl wonder whether he would laugh, and her line
// stays up to be read; a double tap after it asks him, and he answers each girl with her own line,
// in the bubble beside her.
struct Asking {
  const char* girl;
  const char* cue;     // her bubble and what it says at a single tap
  const char* answer;  // his bubble and what it says to her
};

class Level051Asking : public Level051, public testing::WithParamInterface<Asking> {};

TEST_P(Level051Asking, AFirstTouchWarnsAndALaterDoubleTapHasHimLaughAtHer) {
  const std::string girl = GetParam().girl;
  WaitForIntro();
  Play("double-tap " + girl + "\nwait 1.5\ndouble-tap " + girl + "\nwait 0.6\nexpect text " +
       GetParam().cue + " and not event level_fail\nwait 1");
  Play("double-tap " + girl + "\nwait 4.5\nexpect text " + GetParam().answer);
  Play("wait-until shown popupLose within=10\nexpect not step drag_hair");
}

INSTANTIATE_TEST_SUITE_P(
    Level051, Level051Asking,
    testing::Values(Asking{"mermaidTouch", "mermaidBubble \"Sigh... he'd only laugh at me.\"",
                           "princeBubble \"A fish? Ha! Go back to your rock!\""},
                    Asking{"girlATouch",
                           "girlABubble \"He's cute, but so stuck-up... would he laugh at me?\"",
                           "princeBubble \"You? Ha ha! I only walk with royalty!\""},
                    Asking{"girlBTouch",
                           "girlBBubble \"He's cute, but so stuck-up... would he laugh at me?\"",
                           "princeBubble2 \"Ha! Come back when you're a princess!\""}));

TEST_F(Level051, NothingAnswersWhileThePrinceBoasts) {
  Play(R"(wait 0.5
          double-tap girlATouch
          double-tap bubbleTouch
          drag wigDg flaskArea
          wait 0.5
          expect not step tap_bubble and not step drag_hair)");
  WaitForIntro();
  Play("wait 5\nexpect not event level_fail");
}

// With his wig off he is no catch any more: the girls stop answering, so no tap can lose.
TEST_F(Level051, OnceTheWigIsOffTheGirlsNoLongerAnswer) {
  WaitForIntro();
  Play(R"(drag wigDg girlATouch
          expect step drag_hair
          double-tap girlATouch
          double-tap mermaidTouch
          double-tap girlBTouch
          wait 8
          expect not event level_fail and hidden popupLose)");
  BrewAndHoldUntilTheFlask();
  Play("drag flaskDg mermaidArea\nexpect step drag_flask_to_mermaid");
}

// The flask is only hers once she has come; his voice shows only once the wig is off, but may go
// in first.
TEST_F(Level051, TheBrewWaitsForTheWitchAndTheVoiceForTheWig) {
  WaitForIntro();
  Play(R"(expect hidden voiceDg
          drag wigDg flaskArea
          expect step drag_hair and not step drop_hair_into_flask
          wait 1
          expect shown wigDg
          double-tap bubbleTouch
          wait 0.6
          drag voiceDg flaskArea
          expect step drop_mouth_into_flask and not step drop_hair_into_flask
          drag flaskDg mermaidArea
          expect not step drag_flask
          drag wigDg flaskArea
          expect step drop_hair_into_flask
          wait 0.5
          drag flaskDg mermaidArea
          expect step drag_flask and step drag_flask_to_mermaid)");
}

// The story says itself: she wishes for legs after his boast, and the witch says when the brew is
// ready and for whom.
TEST_F(Level051, TheMermaidWishesForLegsAndTheWitchSaysWhenTheBrewIsReady) {
  Play(R"(wait 3.6
          expect text mermaidBubble "If only I had legs to walk on the beach...")");
  BrewAndHoldUntilTheFlask();
  Play(R"(wait 1
          expect text witchBubble "Done! Take it to the one who wants legs!")");
}

TEST_F(Level051, TheHintMovesOnOnceTheWitchHasCome) {
  EXPECT_EQ(TakeHint(session), "lv51_hint_1");
  WaitForIntro();
  EXPECT_EQ(TakeHint(session), "lv51_hint_1");
  Play("double-tap bubbleTouch\nexpect step tap_bubble");
  EXPECT_EQ(TakeHint(session), "lv51_hint_2");
}

// A skip in the middle of his boast wins at once, and the wig never comes loose after it.
TEST_F(Level051, ASkipDuringTheIntroWinsAndLeavesTheClockStopped) {
  Play("wait 1");
  game->SkipLevel();
  const int remaining = game->RemainingTime();
  Play(R"(wait-until shown popupWin within=4
          wait 3
          expect not step drag_hair)");
  EXPECT_EQ(game->RemainingTime(), remaining);
  EXPECT_EQ(game->State, GameState::END);
}

// She has her say, then runs along the beach, some ten seconds after the drop; a drop made with the
// last seconds on the clock still wins, for the clock stops at the drop.
TEST_F(Level051, AWinInTheLastSecondsPlaysItsWholeStory) {
  WaitForIntro();
  BrewAndHoldUntilTheFlask();
  ASSERT_TRUE(session.WaitUntil([&] { return game->RemainingTime() <= 2; }, 200));
  Play(R"(drag flaskDg mermaidArea
          expect step drag_flask_to_mermaid
          wait 3
          expect text mermaidBubble "Now who's not good enough?"
          wait 2.5
          expect shown mermaidRun
          wait-until shown popupWin within=12
          expect not shown popupLose)");
  EXPECT_GT(game->RemainingTime(), 0);
}

TEST_F(Level051, LeavingTheLevelSilencesTheSea) {
  Play("wait 1");
  ASSERT_TRUE(Playing("sea-loop"));
  game->Level()->GetObject().SetActive(false);
  EXPECT_FALSE(Playing("sea-loop"));
}

}  // namespace
}  // namespace quandrel::playtest
