/*
 * Checks which hints are open as the room changes, that the girl is turned away from a dirty
 * toilet each time, and how long a newspaper covers the window with and without tape.
 */
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Level037 : public LevelFixture<37> {};

TEST_F(Level037, HintsNameOnlyWhatTheRoomAllowsAndTheCurtainOnlyLast) {
  EXPECT_THAT(PossibleHints(),
              UnorderedElementsAre("lv37_hint_pig_hand", "lv37_hint_tap_toilet",
                                   "lv37_hint_clean_floor", "lv37_hint_hit_cockroach"));
  // The slap swaps the first pig hint for the next one, and the window hint joins the set. The
  // curtain is tried too early on purpose and must not count.
  Play(
      "drag slapHand middleToiletArea\nwait 1\ntap rightArrow\nwait 0.6\ndrag curtain stallArea\n"
      "expect not step curtain");
  EXPECT_THAT(PossibleHints(), UnorderedElementsAre("lv37_hint_pig_fart", "lv37_hint_tap_toilet",
                                                    "lv37_hint_clean_floor",
                                                    "lv37_hint_hit_cockroach", "lv37_hint_window"));
}

TEST_F(Level037, SheIsSentBackFromADirtyToiletAsOftenAsSheIsBroughtAndNothingCounts) {
  Play(R"(
    drag girl middleToiletArea
    expect shown dialog and not step girl_sit
    wait 3.5
    drag girl middleToiletArea
    expect shown dialog and not step girl_sit
  )");
}

TEST_F(Level037, AnUntapedNewspaperTearsAfterFiveSecondsAndGoesUpAgain) {
  // The waits straddle the five seconds: still whole after 4, torn by 5.5. The second sheet is
  // taped and left for 6 seconds, so a break count still at 1 shows that the tape held.
  Play(R"(
    expect shown peeper
    drag newspaper windowArea
    expect not shown peeper
    wait 4
    expect not step window_newspaper_break
    wait 1.5
    expect step window_newspaper_break 1 and reachable newspaper
    wait 0.5
    expect shown peeper
    tap rightArrow
    wait 0.6
    drag newspaper windowArea
    expect step window_newspaper 2
    drag tape windowArea
    wait 6
    expect step window_covered and step window_newspaper_break 1 and not shown peeper
  )");
}

}  // namespace
}  // namespace quandrel::playtest
