#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

class Level050 : public LevelFixture<50> {
 protected:
  Ref<GameplayManager> game = GameplayManager::Instance();
};

constexpr const char* kHeadphonesOn = "drag headPhoneDg boyArea\nexpect step head_phone";

// Left alone she holds it for ten seconds, and not a frame more.
TEST_F(Level050, HoldingItInLosesJustAfterTenSeconds) {
  Play("wait 9.7\nexpect not animation girl fart and not animation man sick");
  Play("wait 0.6\nexpect animation girl fart and animation man sick and animation dog scared");
}

// Until he cannot hear, nothing covers her; the bar runs on meanwhile, and the hint says so.
TEST_F(Level050, NothingCountsBeforeTheHeadphones) {
  Play(R"(wait 3
          drag ballonDg girlArea
          drag bottleDg girlArea
          wait 1
          expect not step ballon and not step bottle_full and shown ballonDg and shown bottleDg)");
  EXPECT_EQ(TakeHint(session), "lv50_hint_headphone");
  Play("wait 6.5\nexpect animation girl fart");
}

TEST_F(Level050, EachRightThingGivesABreatherAndTenSecondsMore) {
  Play(std::string(kHeadphonesOn) + R"(
          wait 7
          drag ballonDg girlArea
          expect step ballon and text objectiveText "Hide her farts in the lift 1/11"
          wait 1.1
          expect text floorDisplay "2" and shown ballonFart
          wait 9.5
          expect not animation girl fart
          wait 0.8
          expect animation girl fart)");
}

// During her breather the next thing does not count, and comes back to be used later.
TEST_F(Level050, TheSprayTakesFourSecondsBeforeTheNextThingCounts) {
  Play(std::string(kHeadphonesOn) + R"(
          double-tap bagTouch
          expect step open_bag
          drag perfumeDg girlArea
          expect step perfume
          drag hatDg girlArea
          expect not step hat
          wait-until shown hatDg
          wait 2.5
          drag hatDg girlArea
          expect step hat)");
}

class Level050Bag : public Level050, public testing::WithParamInterface<const char*> {};

// Her handbag opens at any time, to a double tap or its flap slid either way, and only once.
TEST_P(Level050Bag, OpensToEveryGestureEvenBeforeTheHeadphones) {
  Play(GetParam());
  Play("wait 0.5\nexpect step open_bag 1 and shown perfumeDg and hidden bagCloseAnim");
}

INSTANTIATE_TEST_SUITE_P(Gestures, Level050Bag,
                         testing::Values("double-tap bagTouch", "swipe bagTouch up 150",
                                         "swipe bagTouch down 150"));

// The full bottle poured out comes back empty; given to her, the empty one brings out his bag.
TEST_F(Level050, TheBottleGoesFromFullToEmptyToHisBag) {
  Play(std::string(kHeadphonesOn) + R"(
          drag bottleDg trashArea
          expect step bottle_trash and hidden bottleEmptyDg
          wait-until shown bottleEmptyDg within=2
          expect hidden bagDg
          drag bottleEmptyDg girlArea
          expect step bottle
          wait 1.1
          drag bagDg girlArea
          expect step bag)");
}

TEST_F(Level050, AfterTheTightsEveryFartIsTheOtherOne) {
  Play(std::string(kHeadphonesOn) + R"(
          drag tightsDg girlArea
          expect step tights and animation girl fart2-holding
          wait 1.1
          double-tap fanTouch
          expect animation girl fart2
          wait 11.5
          expect animation girl fart2 and animation man sick)");
}

TEST_F(Level050, TheShoesCountOnlyOnceHisHeadphonesMakeThemMovable) {
  Play("drag shoesDg roomArea1\nwait 1\nexpect not step shoes and not animation man sick");
  Play(std::string(kHeadphonesOn) + R"(
          drag shoesDg roomArea1
          expect step shoes and animation man sick and shown shoesOnFloor)");
}

// His briefcase and the stinking trainer show from the start; the bin glints only while the full
// bottle is held, and drinking it leaves his gum and briefcase where they were.
TEST_F(Level050, EveryTrapAndStepShowsBeforeItCounts) {
  Play(std::string(kHeadphonesOn) + R"(
          expect shown bagImage and shown shoesStink and hidden binGlint
          press bottleDg
          move girlArea
          expect shown binGlint and shown chat
          release
          expect step bottle_full and hidden binGlint
          wait 2
          expect animation man sick and shown gumImage and shown bagImage)");
}

TEST_F(Level050, AMissedBottleOrShoeDropPutsItsTellBack) {
  Play(std::string(kHeadphonesOn) + R"(
          press shoesDg
          move @0,560
          expect hidden shoesStink
          release
          wait 1
          expect shown shoesStink
          drag bottleDg @0,560
          wait 1
          expect hidden binGlint and not step bottle_full)");
}

// First the headphones, then the pouring, then what else opens the way, then what is left.
TEST_F(Level050, HintsFollowTheStagesAndStopWhenAllIsDone) {
  EXPECT_EQ(PossibleHints(), std::set<std::string>{"lv50_hint_headphone"});
  Play(kHeadphonesOn);
  EXPECT_EQ(PossibleHints(), std::set<std::string>{"lv50_hint_bottle_trash"});
  Play("drag bottleDg trashArea\nwait-until shown bottleEmptyDg within=2");
  EXPECT_EQ(PossibleHints(), (std::set<std::string>{"lv50_hint_bag_girl", "lv50_hint_bottle"}));
  Play(R"(double-tap bagTouch
          drag bottleEmptyDg girlArea
          wait 1.1
          each item in ballonDg treeDg hatDg trashBagDg gumDg tightsDg leashDg bagDg
            drag $item girlArea
            wait 1.1
          end)");
  EXPECT_EQ(PossibleHints(), (std::set<std::string>{"lv50_hint_fan", "lv50_hint_perfume"}));
  Play("double-tap fanTouch\nwait 1.1\ndrag perfumeDg girlArea\nwait 4.2");
  EXPECT_EQ(TakeHint(session), "");
}

// Her own clock stands still while a hint is read and behind a full-screen advert.
TEST_F(Level050, TheBarWaitsWhileAHintIsRead) {
  Play("wait 5");
  game->Level()->ShowHint();
  Play("wait 12\nexpect shown popupHint and not animation girl fart");
}

TEST_F(Level050, TheBarWaitsBehindAnAdvert) {
  Play(R"(wait 5
          tap moreTimeButton
          wait-until shown advertRewarded within=15
          wait 10
          expect not animation girl fart
          tap advertClose
          wait-until animation girl fart within=8)");
}

TEST_F(Level050, ASkipWinsAtOnceAndStopsBothClocks) {
  Play(std::string(kHeadphonesOn) + "\nwait 8");
  const int remaining = game->RemainingTime();
  game->SkipLevel();
  Play("wait 15\nexpect shown popupWin and not animation girl fart and not animation man sick");
  EXPECT_EQ(game->RemainingTime(), remaining);
}

// Entered again by Replay, the level takes the flag up so that it does not reach a later level.
TEST_F(Level050, AReplayUsesUpTheReplayFlag) {
  ASSERT_TRUE(EnterAsReplay());
  EXPECT_FALSE(GameDataManager::Instance()->Replay);
}

TEST_F(Level050, LeavingTheLevelSilencesItsSounds) {
  Play("wait-until animation girl fart within=12");
  ASSERT_TRUE(Playing("fart-long") && Playing("vomit"));
  game->Level()->GetObject().SetActive(false);
  EXPECT_FALSE(Playing("fart-long") || Playing("vomit") || Playing("dog-bark"));
}

}  // namespace
}  // namespace quandrel::playtest
