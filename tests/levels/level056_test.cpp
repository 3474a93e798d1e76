#include "levels/quiz/level056.h"

#include "core/sound/sound_manager.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

class Level056 : public LevelFixture<56> {
 protected:
  void DismissWarning() { Play("tap popupWarning/continueBtn\nwait 0.5"); }

  void WinARound() {
    Play(R"(wait-until shown mia/button within=15
            tap mia/button)");
  }

  template <class T>
  static Ref<T> Find(std::string_view name) {
    return Engine::Canvas().Find(name)->Get<T>();
  }

  Ref<GameplayManager> game = GameplayManager::Instance();
};

TEST_F(Level056, TheIntroWaitsForTheWarningAndHoldsTheClockUntilItEnds) {
  Play("wait 20\nexpect hidden intro");
  DismissWarning();
  Play(R"(expect shown intro and hidden countDownUI and hidden objectiveText
          wait-until hidden intro within=8
          wait 0.1)");
  EXPECT_EQ(game->GetPlayedTime(), 0);
  Play("wait 3\nexpect shown countDownUI and shown objectiveText");
  EXPECT_GE(game->GetPlayedTime(), 2);
}

TEST_F(Level056, ATapOnTheCardStartsTheGameAtOnce) {
  DismissWarning();
  Play(R"(wait 1
          tap introCard
          wait-until hidden intro within=1
          wait-until shown mia/button within=5)");
}

// A skip ends the intro where it stands, and nothing starts the clock of the decided level after.
TEST_F(Level056, ASkipDuringTheIntroWinsAndLeavesTheClockStopped) {
  DismissWarning();
  Play("wait 2");
  const int remaining = game->RemainingTime();
  game->SkipLevel();
  Play("wait 12\nexpect hidden intro and hidden nightRound and shown popupWin");
  EXPECT_EQ(game->RemainingTime(), remaining);
  EXPECT_EQ(game->State, GameState::END);
}

TEST_F(Level056, NoRoundBeginsOnceTheLevelIsDecided) {
  DismissWarning();
  WinARound();
  game->SkipLevel();
  Play("wait 8\nexpect hidden partyRound and hidden mia/button");
}

// A round dealt as the clock runs out shows no buttons after it.
TEST_F(Level056, ARoundDealtAsTimeRunsOutOffersNoPick) {
  DismissWarning();
  Play("wait-until shown mia/button within=15");
  ASSERT_TRUE(session.WaitUntil([&] { return game->RemainingTime() <= 2; }, 130));
  Play(R"(tap mia/button
          wait-until shown partyRound within=3
          wait-until shown popupTimeOut within=8
          tap popupTimeOut/giveUpBtn
          wait 5
          expect hidden mia/button and hidden copyA/button and hidden copyB/button)");
  EXPECT_EQ(game->State, GameState::END);
}

// The hint names the round just answered until the next begins, and stays on the last round once
// every round is answered.
TEST_F(Level056, TheHintFollowsTheRoundsAndStopsAtTheLast) {
  DismissWarning();
  WinARound();
  EXPECT_EQ(TakeHint(session), "lv56_hint_1");
  Play("wait-until shown partyRound within=3");
  EXPECT_EQ(TakeHint(session), "lv56_hint_2");

  // A last round that can be answered rightly, with the real girl in its row.
  Find<level056::Level056_Question>("rainRound")->alwayLose = false;
  Find<level056::Level056_Girl>("copyC")->fake = false;
  WinARound();
  Play(R"(wait-until shown copyC/button within=12
          tap copyC/button
          expect step question_correct_3
          wait 3)");
  EXPECT_EQ(TakeHint(session), "lv56_hint_3");
  Play("expect not step question_wrong_3 and hidden popupLose");
}

TEST_F(Level056, EveryOneInTheLastRowIsACopy) {
  DismissWarning();
  WinARound();
  WinARound();
  Play(R"(wait-until shown copyC/button within=12
          expect hidden mia and shown peekingBow and hidden picture/lead
          tap copyA/button
          expect step question_wrong_3)");
}

// The gesture shows on the picture only once it is touched or the hint is taken, and never over
// the result.
TEST_F(Level056, ThePicturesGestureWaitsForATouchOrTheHintAndGoesWithTheResult) {
  DismissWarning();
  WinARound();
  WinARound();
  Play(R"(wait-until shown copyC/button within=12
          expect hidden picture/lead and hidden picture/badge
          tap picture
          wait 0.6
          expect shown picture/badge and not step tap_picture)");
  EXPECT_EQ(TakeHint(session), "lv56_hint_3");
  Play(R"(expect shown picture/lead
          tap copyA/button
          wait-until shown loseImage within=6
          expect hidden picture/lead and hidden picture/badge)");
}

// Her bow shows and the picture moves only from the last round on.
TEST_F(Level056, ThePictureMovesOnlyInTheLastRound) {
  DismissWarning();
  Play(R"(wait-until shown copyA/button within=15
          expect hidden peekingBow and hidden picture/lead
          double-tap picture
          wait 0.5
          expect shown picture and not step tap_picture)");
}

// The knowing player's run and the finale after it fit twice over in the time limit.
TEST_F(Level056, AKnowingPlayerWinsInHalfTheTime) {
  DismissWarning();
  WinARound();
  WinARound();
  Play(R"(wait-until shown copyC/button within=12
          swipe picture right
          tap hiddenMia
          wait-until shown popupWin within=10)");
  EXPECT_LE(game->GetPlayedTime() * 2, static_cast<int>(game->Level()->Data().Duration));
}

TEST_F(Level056, LeavingTheLevelSilencesWhatItPlays) {
  DismissWarning();
  Play("wait-until shown nightRound within=10\nwait 1.2");
  ASSERT_TRUE(Playing("whoosh"));
  game->Level()->GetObject().SetActive(false);
  EXPECT_FALSE(Playing("whoosh"));
}

// A player that the level used and freed may play someone else's sound by then: leaving the level
// does not stop that one.
TEST_F(Level056, LeavingTheLevelStopsOnlyItsOwnSounds) {
  DismissWarning();
  WinARound();
  Play("wait 1.5");
  ASSERT_FALSE(Playing("correct"));
  const SfxHandle other = SoundManager::PlaySfx(Sound::Find("rain-loop"), true);
  game->Level()->GetObject().SetActive(false);
  EXPECT_TRUE(other.IsPlaying());
  other.Stop();
}

}  // namespace
}  // namespace quandrel::playtest
