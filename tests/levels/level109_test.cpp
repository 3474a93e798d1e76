/*
 * Plays the level by walkthrough lines and checks, after each drag, which steps were recorded and
 * how many babies are still children of the rug's container.
 */
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

class Level109 : public LevelFixture<109> {
 protected:
  int BabiesOnTheRug() {
    return static_cast<int>(Engine::Canvas().Find("babiesContainer")->Children().size());
  }
};

TEST_F(Level109, APlaceTakesABabyOnlyOnceItShows) {
  Play(R"(drag babiesContainer/* mouseHoleArea
          wait 1
          expect not step mouse)");
  // A refused baby has to be back among the container's children after the wait, so the count is
  // still the full 10.
  EXPECT_EQ(BabiesOnTheRug(), 10);
  Play(R"(drag cheese mouseHoleArea
          wait-until shown mouseAppear
          drag babiesContainer/* mouseArea
          expect step mouse)");
  EXPECT_EQ(BabiesOnTheRug(), 9);
}

TEST_F(Level109, APlaceTakesOneBabyAndTheNextGoesBackToTheRug) {
  Play(R"(drag baby2 dogArea
          drag baby7 dogArea
          wait 1
          expect step dog 1)");
  // Two drags but one baby gone: 10 less the one the dog kept, with the other back.
  EXPECT_EQ(BabiesOnTheRug(), 9);
}

TEST_F(Level109, TheSecondDeliveryPersonIsHintedOnlyOnceTheFirstHasABaby) {
  EXPECT_FALSE(PossibleHints().contains("lv109_hint_shipper_2"));
  Play(R"(double-tap door
          drag baby4 shipper1Area
          expect step shipper_1)");
  EXPECT_TRUE(PossibleHints().contains("lv109_hint_shipper_2"));
}

}  // namespace
}  // namespace quandrel::playtest
