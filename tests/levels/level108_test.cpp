#include "level_fixture.h"
#include "levels/kit/card_stack.h"

namespace quandrel::playtest {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class Level108 : public LevelFixture<108> {
 protected:
  int NotesLeft() { return Engine::Canvas().Find("moneys")->Get<CardStack>()->CardsLeft(); }

  Ref<GameplayManager> game = GameplayManager::Instance();
};

// The opening hold begins with play and ends a second later, with the clock running and the
// cover lifted, so that it cannot be left holding them.
TEST_F(Level108, TheOpeningHoldEndsWithTheClockRunningAndTheRoomOpen) {
  Play("wait 0.5");
  EXPECT_FALSE(game->Level()->IsInteractable());
  EXPECT_EQ(game->GetPlayedTime(), 0);
  Play("wait 3\nexpect shown objectiveText");
  EXPECT_TRUE(game->Level()->IsInteractable());
  EXPECT_GE(game->GetPlayedTime(), 2);
}

TEST_F(Level108, ASkipDuringTheHoldWinsAndLeavesTheClockStopped) {
  Play("wait 0.3");
  const int remaining = game->RemainingTime();
  game->SkipLevel();
  Play("wait 6\nexpect shown popupWin");
  EXPECT_EQ(game->RemainingTime(), remaining);
  EXPECT_EQ(game->State, GameState::END);
}

TEST_F(Level108, AReplayPlaysAtOnce) {
  ASSERT_TRUE(EnterAsReplay());
  game = GameplayManager::Instance();
  EXPECT_TRUE(game->Level()->IsInteractable());
  Play(
      "wait 0.2\nexpect shown objectiveText and text objectiveText \"Spend the money to make their "
      "home cosy!\"\ndrag note windowArea rest=0.5");
  EXPECT_EQ(NotesLeft(), 12);
}

// The wall lies behind everything: a note over the window buys the window, and over a window
// already bought it is not taken, neither by the window nor by the wall behind it. The floor is
// bought anywhere clear of the things on it, beside the bed too.
TEST_F(Level108, TheThingInFrontTakesTheNoteAndABoughtOneTakesNoMore) {
  Play("wait 1.5\ndrag note windowArea rest=0.5\nexpect step window and not step wall");
  EXPECT_EQ(NotesLeft(), 12);
  Play("drag note windowArea rest=0.8\nexpect not step wall");
  EXPECT_EQ(NotesLeft(), 12);
  Play("drag note wallArea@320,70\nexpect step wall");
  EXPECT_EQ(NotesLeft(), 11);
  Play("drag note floorByTheBed\nexpect step floor");
}

// The quilt lies on the bed: until the bed and the mother are both bought a note on it comes back
// with the mother's word, and buys nothing, neither the quilt nor the bed under it.
TEST_F(Level108, TheQuiltWaitsForTheBedAndTheMother) {
  Play(R"(wait 1.5
          drag note blanketArea rest=0.5
          expect not step blanket and not step bed
          expect text motherDialog "Fix the bed first, dear.")");
  EXPECT_EQ(NotesLeft(), 13);
  Play(R"(drag note bedArea rest=0.5
          drag note blanketArea rest=0.5
          expect not step blanket
          drag note womanArea rest=0.5
          drag note blanketArea rest=0.5
          expect step blanket)");
  EXPECT_EQ(NotesLeft(), 10);
}

// The daughter is outside until the door is opened, which is no step and can be done at once. A
// note brought to the shut door is not spent on the wall around it.
TEST_F(Level108, TheDaughterIsBoughtForOnlyOnceTheDoorIsOpen) {
  Play(R"(wait 1.5
          drag note door rest=0.5
          expect text womanDialog "Our girl is still out in the cold!")");
  EXPECT_EQ(NotesLeft(), 13);
  Play(R"(double-tap door
          expect shown girlAppearAnimation and not step door
          drag note girlArea
          expect step girl)");
}

// She calls within the first seconds, not only after the player has looked round for a while.
TEST_F(Level108, TheDaughterKnocksUntilSheIsLetIn) {
  const auto knocking = [] { return Playing("knock"); };
  EXPECT_TRUE(session.WaitUntil(knocking, 3.5f));
  Play("expect text girlDialog \"Mum? Dad? Let me in, it's freezing!\"");
  Play("wait 1\ndouble-tap door");
  EXPECT_FALSE(session.WaitUntil(knocking, 20));
}

// One tap on the shut door rattles it and she asks for another; a double tap only opens it.
TEST_F(Level108, OneTapOnTheShutDoorRattlesItAndSheAsksAgain) {
  Play("wait 4\ntap door\nwait 0.1");
  EXPECT_TRUE(Playing("door-rattle"));
  Play(R"(wait 0.7
          expect text girlDialog "Again! It's stuck!" and hidden girlAppearAnimation)");
  Play("wait 3\ndouble-tap door\nwait 0.8\nexpect shown girlAppearAnimation and hidden girlDialog");
}

TEST_F(Level108, LeavingTheLevelSilencesTheKnock) {
  const auto knocking = [] { return Playing("knock"); };
  ASSERT_TRUE(session.WaitUntil(knocking, 10));
  game->Level()->GetObject().SetActive(false);
  EXPECT_FALSE(knocking());
}

TEST_F(Level108, HintsNameWhatIsStillToBuyThenSayAllIsPaid) {
  Play("wait 1.5");
  EXPECT_THAT(PossibleHints(), SizeIs(13));
  Play("drag note windowArea rest=0.5");
  EXPECT_THAT(PossibleHints(), SizeIs(12));
  Play(R"(double-tap door
          each place in girlArea shelfArea candleArea foodArea tableArea fireArea manArea bedArea womanArea blanketArea wallArea@320,70
            drag note $place rest=0.4
          end
          drag note floorArea@-310,0 rest=0.1)");
  EXPECT_THAT(PossibleHints(), ElementsAre("lv108_hint_default"));
}

// The pile's tin goes with its last note, and the father's last pocket note reaches the piggy bank
// before the result is shown, with his words up long enough to read.
TEST_F(Level108, ThePunchLineComesBeforeTheResult) {
  Play(R"(double-tap door
          each place in girlArea windowArea shelfArea candleArea foodArea tableArea fireArea manArea bedArea womanArea blanketArea wallArea@320,70 floorArea@-310,0
            drag note $place rest=0.4
          end
          expect hidden tinBox and shown piggyBank
          wait-until text womanDialog "Oh! I had one left all along!"
          expect hidden popupWin and shown lastNote
          wait-until hidden lastNote
          expect hidden popupWin
          wait 1.2
          expect text womanDialog "Oh! I had one left all along!" and hidden popupWin
          wait-until shown popupWin)");
}

}  // namespace
}  // namespace quandrel::playtest
