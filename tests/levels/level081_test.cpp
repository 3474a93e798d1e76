#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

using testing::Contains;
using testing::Not;

class Level081 : public LevelFixture<81> {
 protected:
  void DismissWarning() { Play("tap popupWarning/continueBtn\nwait 0.5"); }

  Ref<GameplayManager> game = GameplayManager::Instance();
};

TEST_F(Level081, HisGreetingWaitsForTheWarningAndTheClockRunsOnceItEnds) {
  Play("wait 10\nexpect hidden badGuyDialog");
  DismissWarning();
  Play(R"(expect hidden countDownUI and hidden objectiveText
          wait-until shown objectiveText within=6
          wait 0.1)");
  EXPECT_EQ(game->GetPlayedTime(), 0);
  Play("wait 3\nexpect shown countDownUI");
  EXPECT_GE(game->GetPlayedTime(), 2);
}

// His greeting must not start the clock, nor lift the cover, of a level that has been decided.
TEST_F(Level081, ASkipDuringHisGreetingWinsAndLeavesTheClockStopped) {
  DismissWarning();
  Play("wait 1");
  const int remaining = game->RemainingTime();
  game->SkipLevel();
  Play("wait 8\nexpect hidden badGuyDialog and shown popupWin");
  EXPECT_EQ(game->RemainingTime(), remaining);
  EXPECT_EQ(game->State, GameState::END);
  EXPECT_FALSE(game->Level()->IsInteractable());
}

// The handbag gives up its things in order, the hint names only the first that is due, and the
// spider stays away until it is the last thing left.
TEST_F(Level081, TheHandbagOpensInOrderAndTheHintNamesItsNextLink) {
  DismissWarning();
  Play("wait-until shown objectiveText within=6\ndouble-tap jacket\nexpect not step jacket");
  EXPECT_THAT(PossibleHints(), Contains("lv81_hint_rope"));
  for (const char* later :
       {"lv81_hint_bag", "lv81_hint_gum", "lv81_hint_jacket", "lv81_hint_spider"})
    EXPECT_THAT(PossibleHints(), Not(Contains(later)));
  Play(R"(double-tap handBagLid
          drag rope armLegArea
          expect step rope and hidden gum)");
  EXPECT_THAT(PossibleHints(), Contains("lv81_hint_bag"));
  Play(R"(double-tap handBag
          drag gum mouthArea
          double-tap jacket
          expect step jacket and hidden spiderAppear)");
  EXPECT_THAT(PossibleHints(), Not(Contains("lv81_hint_spider")));
}

}  // namespace
}  // namespace quandrel::playtest
