// The night drive: its hints follow the list, found cards move to the front, the bag and the mirror
// give up what they hide, the count ends exactly at the total, and its sounds end with it.
#include "components/object_tappable.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

class Level062 : public LevelFixture<62> {
 protected:
  Ref<LevelHandlerBase> Level() { return GameplayManager::Instance()->Level(); }

  std::string Hint() { return TakeHint(session); }

  static int PlaceOf(std::string_view card) { return Engine::Canvas().Find(card)->SiblingIndex(); }

  static constexpr std::string_view kInPlainSight = "flashlight sunglasses key phone coin";
};

TEST_F(Level062, HintsAtTheFirstThingStillOnTheListAndAtNothingOnceAllAreFound) {
  EXPECT_EQ(Hint(), "lv062_hint_flashlight");
  Play("tap sunglasses");
  EXPECT_EQ(Hint(), "lv062_hint_flashlight");
  Play("tap flashlight\ntap key\ntap phone");
  EXPECT_EQ(Hint(), "lv062_hint_coin");
  Play("tap coin");
  EXPECT_EQ(Hint(), "lv062_hint_tickets");
  Play("double-tap bag\nwait-until shown tickets\ntap tickets");
  EXPECT_EQ(Hint(), "lv062_hint_teddy");
  Play("double-tap mirror\nwait-until shown teddy\ntap teddy");
  EXPECT_EQ(Hint(), "");
}

// Whatever their places before, the found cards come first in the order of finding, and the
// others keep theirs behind them.
TEST_F(Level062, FoundCardsComeFirstInTheOrderOfFinding) {
  Play("tap coin");
  EXPECT_EQ(PlaceOf("cardCoin"), 0);
  Play("tap sunglasses");
  EXPECT_EQ(PlaceOf("cardSunglasses"), 1);
  EXPECT_EQ(PlaceOf("cardFlashlight"), 2);
  EXPECT_EQ(PlaceOf("cardKey"), 3);
  EXPECT_EQ(PlaceOf("cardTeddy"), 6);
}

TEST_F(Level062, TheBagShowsItsTicketsOnlyOnceTheMapIsOutAndOpensOnce) {
  Play(R"(tap bag rest=0.8
          expect hidden tickets and not step open_bag
          double-tap bag rest=0.25
          expect hidden tickets and step open_bag
          wait 0.35
          expect shown tickets
          double-tap bag
          expect step open_bag 1)");
}

TEST_F(Level062, TheMirrorShowsTheTeddyOnlyWhenLitAndLightsOnce) {
  Play(R"(tap mirror rest=0.8
          expect hidden teddy
          double-tap mirror
          expect shown teddy and step show_rear_view
          double-tap mirror
          expect step show_rear_view 1)");
}

// Seven things, each counted once: the level is won at the seventh and not before.
TEST_F(Level062, TheCountReachesItsTotalOnlyWithTheLastFind) {
  Play(fmt::format(R"(each thing in {}
                        tap $thing
                        tap $thing
                      end
                      double-tap bag
                      wait-until shown tickets
                      tap tickets
                      wait 2
                      expect text objectiveText "Find everything on the list 6/7")",
                   kInPlainSight));
  EXPECT_EQ(GameplayManager::Instance()->State, GameState::PLAYING);
  Play("double-tap mirror\nwait-until shown teddy\ntap teddy");
  EXPECT_EQ(GameplayManager::Instance()->State, GameState::END);
}

// Lost only by the clock, she says so while there is still time to hurry, not before.
TEST_F(Level062, WarnsWhenTimeRunsLow) {
  constexpr std::string_view kHurry = "Quick, I should be on the road by now!";
  Play(fmt::format("wait 140\nexpect not text voice \"{}\"", kHurry));
  Play(fmt::format("wait-until text voice \"{}\" within=20", kHurry));
  const int left = GameplayManager::Instance()->RemainingTime();
  EXPECT_LE(left, 30);
  EXPECT_GE(left, 25);
}

TEST_F(Level062, AfterASkipAFindCountsNoMoreAndTheBagStaysShut) {
  Level()->ForceWin();
  Play(R"(tap coin
          double-tap bag
          expect not step coin and not step open_bag and text objectiveText "Find everything on the list 0/7")");
}

TEST_F(Level062, LeavingTheLevelSilencesWhatItPlays) {
  Play("double-tap bag rest=0");
  ASSERT_TRUE(Playing("bag-rustle"));
  Level()->GetObject().SetActive(false);
  EXPECT_FALSE(Playing("bag-rustle"));
}

}  // namespace
}  // namespace quandrel::playtest
