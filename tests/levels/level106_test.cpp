#include <fstream>
#include <iterator>

#include "engine/base/files.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

class Level106 : public LevelFixture<106> {
 protected:
  // Jack, Luna and Annie led away, the paddle still on the bridge: it is Liam's turn.
  void UpToLiam() {
    Play(R"(wait-until shown jackBubble within=5
            drag jack doorArea
            double-tap window
            wait-until shown lunaBubble within=5
            drag luna windowArea
            wait-until shown annieBubble within=5
            drag annie treeArea
            wait-until shown liamBubble within=5)");
  }

  Ref<GameplayManager> game = GameplayManager::Instance();
};

// The boat waits for both; taken by the ghost while it waits, Liam sails off for nothing, and the
// paddle that sends him does not end Albert's turn.
TEST_F(Level106, TheBoatSailsWithTheSecondOfLiamAndThePaddle) {
  UpToLiam();
  Play(R"(drag liam waterArea
          expect step liam_on_boat and not step liam_paddle
          drag paddle waterArea
          expect step liam_paddle)");
}

TEST_F(Level106, ALostFriendEndsNobodyElsesTurn) {
  UpToLiam();
  Play(R"(drag liam waterArea
          wait-until shown liamStun within=16
          wait-until shown albertBubble within=3
          wait 2
          drag paddle waterArea
          expect not step liam_paddle
          double-tap carKeyBushTch
          wait 0.6
          drag carKey carArea
          wait 1.2
          expect text albertBubble "Albert: My keys! Get me into my car!"
          drag albert carArea
          expect step albert_car)");
}

// Once the ghost has them, they stay where it left them: Jack's late rescue is no rescue, and
// Luna keeps her turn.
TEST_F(Level106, AFriendTakenByTheGhostCannotBeLedAwayAfterwards) {
  Play(R"(wait-until shown jackStun within=20
          wait-until shown lunaBubble within=3
          drag jack doorArea
          expect not step jack_house
          double-tap window
          wait 1.2
          expect text lunaBubble "Luna: The window's open! Help me through it!"
          drag luna windowArea
          expect step luna_window)");
}

// Carried over a place that would cost him, a friend says so, and can still be taken elsewhere;
// by the tree at the stage's edge the ghost keeps to his other side.
TEST_F(Level106, AFriendHeldOverATrapSaysSoBeforeTheDrop) {
  Play(R"(wait-until shown jackBubble within=5
          press jack
          move treeArea
          wait 1.5
          expect text jackBubble "Jack: I can't climb that!"
          expect left-of ghost jack
          move waterArea
          wait 1.5
          expect text jackBubble "Jack: I can't swim!"
          move @0,-300
          release
          wait 1
          expect not step jack_tree and not step jack_water
          drag jack doorArea
          expect step jack_house)");
}

// After the last rescue Leo has the last word: the ghost is soaked and tangled, and Leo has run
// off, before the result shows.
TEST_F(Level106, LeoSoaksTheGhostBeforeTheResult) {
  std::ifstream file(ContentFile("levels/106/win.play"));
  std::string win{std::istreambuf_iterator<char>(file), {}};
  win = win.substr(0, win.rfind("wait-until shown popupWin"));
  ASSERT_FALSE(win.empty());
  Play(win + R"(wait-until shown ghostTangled within=4
                expect shown ghostDrips and hidden ghostChains and hidden popupWin
                wait-until hidden leo within=3
                expect hidden popupWin
                wait-until shown popupWin within=8)");
}

// A skip in the breather between two turns starts no more of them.
TEST_F(Level106, NoTurnComesAfterASkip) {
  Play("wait-until shown jackBubble within=5\ndrag jack doorArea\nexpect step jack_house");
  game->SkipLevel();
  Play(R"(wait 2.5
          expect hidden lunaBubble
          wait 30
          expect shown popupWin and not shown popupLose and hidden lunaStun
          expect hidden ghostTangled)");
}

// Reading a hint holds the ghost; the hint is the current friend's, and none is left at the end.
TEST_F(Level106, HintsFollowTheTurnsAndHoldTheClock) {
  Play("wait 3");
  game->Level()->ShowHint();
  Play("wait 1\nexpect shown popupHint\nwait 30\nexpect shown popupHint\nexpect hidden jackStun");
  Play("tap textHintContinueBtn\nwait-until hidden popupHint");
  EXPECT_EQ(TakeHint(session), "lv106_hint_jack");
  Play("drag jack doorArea\nexpect step jack_house\nwait 0.5");
  EXPECT_EQ(TakeHint(session), "lv106_hint_luna");
  Play("wait-until shown popupLose within=140");
  EXPECT_EQ(TakeHint(session), "");
}

TEST_F(Level106, LeavingTheLevelStopsTheCarEngine) {
  Play(R"(double-tap carKeyBushTch
          wait 0.6
          drag carKey carArea
          expect step get_car_key)");
  ASSERT_TRUE(Playing("engine-loop"));
  game->Level()->GetObject().SetActive(false);
  EXPECT_FALSE(Playing("engine-loop"));
}

}  // namespace
}  // namespace quandrel::playtest
