#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

constexpr std::string_view kCalmHer = R"(double-tap upperCabinetDoor
drag broomstick dummyArea
wait-until shown dummy
wait 3
drag dummy girlArea
wait 0.5)";

constexpr std::string_view kPutOnTheUniform = R"(double-tap bottomCabinetDoor
drag nurseUniform mannequinArea
wait 0.5)";

constexpr std::string_view kDressTheMannequin = R"(double-tap bottomCabinetDoor
drag nurseUniform mannequinArea
drag paintBucket mannequinArea
wait 0.5)";

// The four right pictures, each tapped once its question has faded in.
constexpr std::string_view kAnswerAll = R"(tap girlTouch
wait 0.6
tap slot1Touch
wait 0.8
tap slot2Touch
wait 0.8
tap slot3Touch
wait 0.8
tap slot3Touch
wait 0.5)";

class Level018 : public LevelFixture<18> {
 protected:
  void SetUp() override { Play("tap popupWarning/continueBtn\nwait 0.5"); }
  Ref<GameplayManager> game = GameplayManager::Instance();
};

// The hint keeps to what can be done next: the doll before all else, the paint and the questions
// only once the uniform is on, only the first unanswered question, and a last word when nothing is
// left.
TEST_F(Level018, TheHintOffersOnlyWhatCanBeDoneNext) {
  EXPECT_EQ(PossibleHints(), std::set<std::string>{"lv18_hint_doll"});
  Play(kCalmHer);
  EXPECT_EQ(PossibleHints(), (std::set<std::string>{"lv18_hint_nurse_uniform", "lv18_hint_stone"}));
  Play(kPutOnTheUniform);
  Play("tap girlTouch\nwait 0.6\ntap slot1Touch\nwait 0.8");
  EXPECT_EQ(PossibleHints(),
            (std::set<std::string>{"lv18_hint_stone", "lv18_hint_paint", "lv18_hint_option_2"}));
  Play("drag paintBucket mannequinArea\ndrag stone bulbArea\nwait 0.5");
  Play("tap slot2Touch\nwait 0.8\ntap slot3Touch\nwait 0.8");
  EXPECT_EQ(PossibleHints(), std::set<std::string>{"lv18_hint_option_4"});
}

// Eight steps make the win, whichever comes last: a costume without the light broken is not
// enough, nor a broken light and a dressed mannequin with a question still open.
TEST_F(Level018, EveryStepIsNeededForTheWin) {
  Play(kCalmHer);
  Play(kDressTheMannequin);
  Play(kAnswerAll);
  Play("wait 2\nexpect hidden popupWin and hidden jumpScareNurse");
  Play(
      "drag stone bulbArea\nwait-until shown jumpScareNurse within=3\nexpect shown fleeingProwler "
      "and "
      "shown girl\nwait-until shown popupWin within=8");
}

TEST_F(Level018, AQuestionLeftOpenKeepsTheLevelGoing) {
  Play("drag stone bulbArea\nwait 0.5");
  Play(kCalmHer);
  Play(kDressTheMannequin);
  Play(
      "tap girlTouch\nwait 0.6\ntap slot1Touch\nwait 0.8\ntap slot2Touch\nwait 0.8\ntap "
      "slot3Touch");
  Play(
      "wait 3\nexpect hidden popupWin and hidden popupLose and step 3_knife and not step "
      "4_injection_needle");
}

// Before the doll the woman only begs for help, and before the uniform she asks for it; once the
// mannequin wears it, a tap opens the quiz.
TEST_F(Level018, TheQuizWaitsForTheDollAndTheUniform) {
  Play(R"(tap girlTouch
          wait 0.3
          expect text girlDialog "Shh! In this light he'll see us! Help me!"
          tap girlTouch
          wait 2.5
          expect not step touch_girl and not reachable slot1Touch)");
  Play(kCalmHer);
  Play(R"(tap girlTouch
          wait 0.3
          expect text girlDialog "Dress her first!"
          wait 2
          expect not step touch_girl and not reachable slot1Touch)");
  Play(kPutOnTheUniform);
  Play("tap girlTouch\nwait 0.6\nexpect step touch_girl and reachable slot1Touch");
}

// A wrong picture held up makes her say so while it is still in the hand, and puts nothing on
// when let go; one chosen is put on, laughed at from the shop floor, and loses.
// Dressed and painted, she is shown to be tapped; the tap that opens the questions takes the hand
// away.
TEST_F(Level018, ThePaintedMannequinAsksToBeTapped) {
  Play(kCalmHer);
  Play(kPutOnTheUniform);
  Play("expect hidden tapCue");
  Play(R"(drag paintBucket mannequinArea
          wait 0.3
          expect shown tapCue and text girlDialog "Now the details! Tap her."
          tap girlTouch
          wait 0.6
          expect hidden tapCue and reachable slot1Touch)");
}

TEST_F(Level018, AWrongPictureIsNamedWhileHeldAndLosesWhenChosen) {
  Play(kCalmHer);
  Play(kPutOnTheUniform);
  Play(R"(tap girlTouch
          wait 0.6
          press slot3Touch
          move @0,300
          wait 0.3
          expect text girlDialog "Not that! Look at the poster!"
          release
          wait 0.5
          expect hidden helmet and hidden popupLose and not step 1_motorbike_helmet
          tap slot3Touch
          wait 1
          expect text windowDialog "Ha! A nurse in a helmet?" and hidden popupLose
          wait-until shown popupLose within=10
          expect step 1_motorbike_helmet)");
}

// A second picture tapped while the first one's answer fades out is not taken for an answer.
TEST_F(Level018, APictureTappedDuringTheFadeIsIgnored) {
  Play(kCalmHer);
  Play(kPutOnTheUniform);
  Play("tap girlTouch\nwait 0.6\ntap slot1Touch rest=0.05\ntap @250,10");
  Play(
      "wait 1\nexpect step 1_nurse_hat and not step 1_motorbike_helmet and not step 2_zombie_feet "
      "and hidden popupLose");
}

// Held over the mannequin, a picture is chosen while the finger is still down, and goes home.
TEST_F(Level018, APictureHeldOverTheMannequinIsChosenBeforeItIsLetGo) {
  Play(kCalmHer);
  Play(kPutOnTheUniform);
  Play(R"(tap girlTouch
          wait 0.6
          press slot1Touch
          move mannequinArea
          wait 0.3
          expect step 1_nurse_hat
          release
          wait 1
          expect near slot1Touch slot1 5)");
}

// A skip wins at once, with no scare, and leaves the clock stopped for good.
TEST_F(Level018, ASkipWinsWithoutTheScareAndTheClockStaysStopped) {
  Play(kCalmHer);
  const int remaining = game->RemainingTime();
  game->Level()->ForceWin();
  Play("wait-until shown popupWin within=5\nexpect hidden jumpScareNurse");
  Play("wait 3");
  EXPECT_EQ(game->RemainingTime(), remaining);
  EXPECT_EQ(game->State, GameState::END);
}

// A wrong picture as the clock runs low still ends as a wrong answer, with its whole ending: the
// ending does not run on the clock.
TEST_F(Level018, AWrongAnswerNearTheEndOfTheClockLosesByTheAnswer) {
  Play(kCalmHer);
  Play(kPutOnTheUniform);
  Play("tap girlTouch\nwait 0.6");
  ASSERT_TRUE(session.WaitUntil([&] { return game->RemainingTime() <= 3; }, 260));
  Play(
      "tap slot3Touch\nwait-until shown jumpScareBadGuy within=8\nwait-until shown popupLose "
      "within=6");
  Play("expect hidden popupTimeOut and step 1_motorbike_helmet");
}

// The ambience stops when the woman is calmed, and nothing the level started plays on after it.
TEST_F(Level018, TheAmbienceStopsWithTheCalmAndWithTheLevel) {
  EXPECT_TRUE(Playing("drone-loop"));
  Play(kCalmHer);
  EXPECT_FALSE(Playing("drone-loop"));
  ASSERT_TRUE(EnterAgain());
  Play("tap popupWarning/continueBtn\nwait 0.5");
  EXPECT_TRUE(Playing("drone-loop"));
  OpenLevel(1);
  Play("wait 2");
  EXPECT_FALSE(Playing("drone-loop"));
}

}  // namespace
}  // namespace quandrel::playtest
