#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

class Level052 : public LevelFixture<52> {
 protected:
  void WaitForIntro() { Play("wait-until shown windowTouch within=10"); }

  Ref<GameplayManager> game = GameplayManager::Instance();
};

// Nothing can be tried while the prince speaks: neither a poke nor the window.
TEST_F(Level052, NothingCountsWhileThePrinceSpeaks) {
  Play(R"(wait 1
          tap witchTouch
          tap princessTouch
          wait 1
          expect hidden slipperDg and hidden windowTouch
          expect not step interact_witch and not step interact_princess)");
  WaitForIntro();
  Play("expect shown slipperDg and not step interact_witch");
}

// A try that is no step leaves everything as it was: a single tap on the window, a slipper let go
// where nobody stands.
TEST_F(Level052, ASingleTapOrAMissedDropChangesNothing) {
  WaitForIntro();
  Play(R"(tap windowTouch
          wait 1
          expect shown windowTouch and not step open_Window
          drag slipperDg leftWindowTarget
          wait 1
          expect shown slipperDg and near slipperDg slipperDg 1 and not event level_fail
          expect text birdsCue "Tap tap! Tweet! We know whose it is!"
          drag slipperDg princessArea
          expect step slipper_princess)");
}

TEST_F(Level052, TheHintPointsAtTheWindowUntilItIsOpen) {
  EXPECT_EQ(TakeHint(session), "lv52_hint");
  WaitForIntro();
  EXPECT_EQ(TakeHint(session), "lv52_hint");
  Play("double-tap windowTouch\nexpect step open_Window");
  EXPECT_EQ(TakeHint(session), "");
}

TEST_F(Level052, SlidingTheWindowAsideOpensItToo) {
  WaitForIntro();
  Play("swipe windowTouch left 300\nwait-until step open_Window within=2\nexpect shown windowOpen");
}

// A skip in the middle of the prince's words must not leave them playing over the birds' story,
// nor bring the slipper out afterwards.
TEST_F(Level052, ASkipDuringTheIntroEndsItAndPlaysTheWinStory) {
  Play("wait 2.5\nexpect shown princeBubble");
  game->SkipLevel();
  Play(R"(wait 0.6
          expect hidden princeBubble and shown windowOpen
          wait 5
          expect hidden slipperDg and hidden windowTouch
          wait-until shown popupWin within=30)");
  EXPECT_FALSE(game->Level()->IsInteractable());
}

// A skip while a wrong try plays wins at once, and that try's story stops where it stands.
TEST_F(Level052, ASkipDuringAWrongTryWinsAndStopsIt) {
  WaitForIntro();
  Play("tap princessTouch\nwait 0.5\nexpect step interact_princess");
  game->SkipLevel();
  Play(R"(wait 4
          expect hidden princessArmed and hidden windowOpen and not event level_fail
          wait-until shown popupWin within=5)");
}

// The birds' punch line: the slipper is her hat, so it comes down on her head, not at her feet; and
// at the wedding the couple stand alone, with nobody showing faded through the veil.
TEST_F(Level052, TheSlipperLandsOnHerHeadAndOnlyTheCoupleIsLeftAtTheWedding) {
  WaitForIntro();
  Play(R"(double-tap windowTouch
          wait-until shown birdRedBubble within=5
          wait 1
          expect text birdRedBubble "That's no slipper, it's her hat!"
          wait-until shown birdYellowBubble within=5
          expect hidden birdRedBubble
          wait-until shown princessHatted within=15
          expect hidden princess and hidden slipperDg and hidden slipperDrop
          wait-until shown groom within=15
          wait 1
          expect hidden prince and hidden princessHatted and hidden witch and hidden cat and hidden birdRed)");
}

// A line that comes hushes the one before at once: the birds' cue at the window does not linger
// faded over what the prince says, nor his words over the witch's.
TEST_F(Level052, ANewLineLeavesNoFadedOneBehind) {
  WaitForIntro();
  Play(R"(drag slipperDg witchArea
          wait 0.2
          expect step slipper_witch and hidden birdsCue
          wait-until text princeBubble "Oh no... it fits HER?!" within=4
          wait-until shown witchLifts within=3
          expect hidden princeBubble)");
}

TEST_F(Level052, TheWitchCallsForTheDanceBeforeHerSpell) {
  WaitForIntro();
  Play(R"(tap witchTouch
          wait 1
          expect text witchBubble "Dance for me, prince!" and hidden princeSpellbound
          wait-until shown princeSpellbound within=2
          expect hidden witchBubble)");
}

TEST_F(Level052, AReplayUsesUpTheReplayFlag) {
  ASSERT_TRUE(EnterAsReplay());
  EXPECT_FALSE(GameDataManager::Instance()->Replay);
}

TEST_F(Level052, LeavingTheLevelSilencesWhatItPlays) {
  WaitForIntro();
  Play("double-tap windowTouch\nwait 1.3");
  ASSERT_TRUE(Playing("wings"));
  game->Level()->GetObject().SetActive(false);
  EXPECT_FALSE(Playing("wings"));
}

}  // namespace
}  // namespace quandrel::playtest
