#include "engine/base/files.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

class Level102 : public LevelFixture<102> {
 protected:
  Ref<GameplayManager> game = GameplayManager::Instance();
};

// The door opens a second after the level starts: until then the clock and the player wait.
TEST_F(Level102, TheClockAndThePlayerWaitForTheDoorOnlyAsLongAsItTakes) {
  EXPECT_FALSE(game->Level()->IsInteractable());
  EXPECT_EQ(game->GetPlayedTime(), 0);
  Play("wait-until shown monsterProfile within=3\nwait 3");
  EXPECT_TRUE(game->Level()->IsInteractable());
  EXPECT_GE(game->GetPlayedTime(), 2);
}

// A skip while the door is opening (what the skip button calls once its advert is over) wins, and
// nothing starts the clock again or lifts the cover.
TEST_F(Level102, ASkipBeforeTheDoorOpensWinsAndLeavesTheClockStopped) {
  const int remaining = game->RemainingTime();
  game->Level()->ForceWin();
  Play("wait 8\nexpect shown popupWin and hidden monsterProfile");
  EXPECT_EQ(game->RemainingTime(), remaining);
  EXPECT_EQ(game->State, GameState::END);
  EXPECT_FALSE(game->Level()->IsInteractable());
}

// Marked as a scare, the level waits behind the warning, and its cover comes down after it.
TEST_F(Level102, BehindAWarningTheDoorWaitsAndTheCoverComesDownAfter) {
  ASSERT_TRUE(EnterBehindAWarning());
  Play("wait 10\nexpect shown popupWarning and hidden monsterProfile");
  Play("tap popupWarning/continueBtn\nwait 3\nexpect shown monsterProfile");
  EXPECT_TRUE(GameplayManager::Instance()->Level()->IsInteractable());
  EXPECT_GE(GameplayManager::Instance()->GetPlayedTime(), 1);
}

TEST_F(Level102, ReplayedItOpensTheDoorAtOnceWithTheClockRunning) {
  ASSERT_TRUE(EnterAsReplay());
  Play("wait 3\nexpect shown monsterProfile");
  EXPECT_TRUE(GameplayManager::Instance()->Level()->IsInteractable());
  EXPECT_GE(GameplayManager::Instance()->GetPlayedTime(), 2);
}

// The werewolf stands at the door from the first frame, so the hint speaks of him at once; it says
// to wait only while the door is empty between visitors.
TEST_F(Level102, TheHintNamesTheVisitorAtTheDoorAndSaysWaitOnlyWhenNoneIsThere) {
  EXPECT_EQ(TakeHint(session), "lv102_werewolf_hint");
  Play("wait-until shown monsterProfile");
  EXPECT_EQ(TakeHint(session), "lv102_werewolf_hint");
  Play("drag comb werewolfArea\nwait-until shown wolf0/button");
  Play(
      "if shown wolf0/right\ntap wolf0/button\nend\nif shown wolf1/right\ntap wolf1/button\nend\n"
      "if shown wolf2/right\ntap wolf2/button\nend\nwait-until hidden wolfQuestion/monster");
  EXPECT_EQ(TakeHint(session), "lv102_hint_default");
  Play("wait-until shown swordsmanQuestion/monster");
  EXPECT_EQ(TakeHint(session), "lv102_swordsman_hint");
}

// The first visitor's boxes are on the mat as the level opens, as the objective says.
TEST_F(Level102, TheFirstBoxesStandOnTheMatFromTheStart) {
  Play(
      "expect shown wolf0 and shown wolf2 and near wolf0 in0 1 and near wolf1 in1 1 and near wolf2 "
      "in2 1");
}

// A box tapped before the visitor is calmed only gets "calm me down first"; a wrong box once he is
// calmed is what says it is not what he loves, and loses.
TEST_F(Level102, ABoxTooEarlyAsksForCalmAndAWrongBoxAfterLoses) {
  Play(R"(wait-until shown monsterProfile
          tap wolf1/closed
          wait 0.3
          expect text calmFirstDialog "Calm me down first!"
          expect not step lv102_wrong_werewolf and not shown popupLose
          drag comb werewolfArea
          wait-until shown wolf0/button
          wait 2.2)");
  Play("if shown wolf0/wrong\ntap wolf0/button\nelse\ntap wolf1/button\nend\nwait 0.3");
  Play(R"(expect step lv102_wrong_werewolf
          expect text leftDialog "That's not what I love!" or text rightDialog "That's not what I love!")");
}

// The remote counts only for the snow woman.
TEST_F(Level102, ToolsCountOnlyForTheirOwnVisitor) {
  Play(R"(wait-until shown monsterProfile
          drag remote airConditionerArea
          wait 1
          expect not step drag_remote and hidden wolf0/button and shown remote)");
}

TEST_F(Level102, ASwordPulledDownAndRightIsNoSwordTaken) {
  Play(R"(wait-until shown monsterProfile
          drag comb werewolfArea
          wait-until shown wolf0/button)");
  Play(
      "if shown wolf0/right\ntap wolf0/button\nend\nif shown wolf1/right\ntap wolf1/button\nend\n"
      "if shown wolf2/right\ntap wolf2/button\nend");
  Play(R"(wait-until shown swordsmanQuestion/monster
          wait 1.6
          swipe swordL 150 -150
          wait 1.5
          expect hidden sword0/button
          swipe swordR up 200
          wait-until shown sword0/button within=2)");
}

// The finale of the last visitor runs on the clock, and a knowing player still has most of it left.
TEST_F(Level102, AKnowingWinLeavesMoreThanHalfTheTime) {
  Interpreter(session).Play(LoadScript(ContentRoot() + "/levels/102/win.play"));
  Play("wait-until shown popupWin");
  EXPECT_GT(game->RemainingTime(), game->Level()->Data().Duration / 2);
}

TEST_F(Level102, LeavingTheLevelSilencesWhatItPlays) {
  Play("wait-until shown monsterProfile\ndrag comb werewolfArea\nwait 0.9");
  Play("if shown wolf0/wrong\ntap wolf0/button\nelse\ntap wolf1/button\nend\nwait 0.1");
  ASSERT_TRUE(Playing("mystery"));
  game->Level()->GetObject().SetActive(false);
  EXPECT_FALSE(Playing("mystery"));
}

}  // namespace
}  // namespace quandrel::playtest
