/*
 * Scripts drive level 47 to a point where something is not yet allowed, check that, then meet the
 * condition and check what changed in reachability, hints or steps.
 */
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Not;
using testing::SizeIs;

class Level047 : public LevelFixture<47> {};

TEST_F(Level047, TheDogIsNeitherMovedNorHintedAtWhileItHasAComfortLeft) {
  Play("drag cat coupleArea\ndrag mask coupleArea\nexpect not reachable dog");
  EXPECT_THAT(PossibleHints(), AllOf(SizeIs(13), Not(Contains("lv47_hint_dog"))));
  Play("drag massager coupleArea\nexpect reachable dog");
  // Still 13 hints, so as the dog's came in, another went out.
  EXPECT_THAT(PossibleHints(), AllOf(SizeIs(13), Contains("lv47_hint_dog")));
}

TEST_F(Level047, TheRugFoldsOnlyLeftwardAndItsGoldGildsARoseAlreadyGiven) {
  Play(R"(
    drag rose coupleArea
    swipe rug right 80
    expect not step fold_rug_back
    swipe rug left
    drag gold roseGiven
    expect step gold_rose and shown roseGiven/gilded and hidden roseGiven/red
  )");
}

}  // namespace
}  // namespace quandrel::playtest
