/*
 * Plays the thirteenth level by script, from the warning through the phone call to the first
 * things given to the girl. The call starts once the warning is closed, and the clock once the
 * call ends, so a test that needs the scene must get past both.
 */
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

class Level013 : public LevelFixture<13> {
 protected:
  // Kept out of setup because the first test needs the warning left open.
  void DismissWarning() { Play("tap popupWarning/continueBtn\nwait 0.5"); }

  Ref<GameplayManager> game = GameplayManager::Instance();
};

TEST_F(Level013, TheCallWaitsForTheWarningAndTheClockRunsOnceItEnds) {
  Play("wait 20\nexpect hidden dialogCanvasGroup");
  DismissWarning();
  Play(R"(expect shown dialogCanvasGroup and hidden countDownUI and hidden objectiveText
          wait-until hidden dialogCanvasGroup within=12
          wait 0.1)");
  // Only a tenth of a second has passed since the call, so any time counted during it would show
  // here.
  EXPECT_EQ(game->GetPlayedTime(), 0);
  Play("wait 3\nexpect shown countDownUI and shown objectiveText");
  EXPECT_GE(game->GetPlayedTime(), 2);
}

TEST_F(Level013, EachTapEndsALineAndTheLastEndsTheCall) {
  DismissWarning();
  Play(R"(repeat 4
            tap continueBtn
          end
          wait-until hidden dialogCanvasGroup within=0.2
          expect shown objectiveText)");
}

// The call must not start the clock, nor lift the cover, of a level that has been decided.
TEST_F(Level013, ASkipDuringTheCallWinsAndLeavesTheClockStopped) {
  DismissWarning();
  Play("wait 3");
  const int remaining = game->RemainingTime();
  game->SkipLevel();
  // Fifteen seconds outlasts the call, which takes at most twelve, so its normal ending would have
  // come by now.
  Play("wait 15\nexpect hidden dialogCanvasGroup and shown popupWin");
  EXPECT_EQ(game->RemainingTime(), remaining);
  EXPECT_EQ(game->State, GameState::END);
  EXPECT_FALSE(game->Level()->IsInteractable());
}

TEST_F(Level013, TheNextThingWaitsUntilSheHasHadHerBreath) {
  DismissWarning();
  Play(R"(while shown dialogCanvasGroup
            tap continueBtn
          end
          drag bottle girlArea
          drag cup girlArea
          expect not step straw and text girlDialog "One breath at a time!"
          wait-until animation swimmer hold-breath within=4
          drag cup girlArea
          expect step straw)");
}

TEST_F(Level013, LeavingTheLevelSilencesWhatItPlays) {
  const auto ringing = [] { return Playing("phone-ring"); };
  Play("tap popupWarning/continueBtn");
  ASSERT_TRUE(ringing());
  game->Level()->GetObject().SetActive(false);
  EXPECT_FALSE(ringing());
}

}  // namespace
}  // namespace quandrel::playtest
