/*
 * Scripts play level 48 while the tests follow its hints from stage to stage and count the cats
 * left in the stack.
 */
#include "level_fixture.h"
#include "levels/kit/card_stack.h"

namespace quandrel::playtest {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;
using testing::StartsWith;

class Level048 : public LevelFixture<48> {
 protected:
  void SetUp() override { Play("wait 1"); }
};

TEST_F(Level048, HintsNameTheRubbishThenThePreparationsThenThePlaces) {
  EXPECT_THAT(PossibleHints(), ElementsAre("lv48_hint_cat_trash"));
  Play("drag cat trashCatArea\ndouble-tap wardrobeTouch\ndrag cheeseDg cheeseArea");
  // The hints form a sorted set, so this order is alphabetical, not the order of play.
  EXPECT_THAT(PossibleHints(), ElementsAre("lv48_hint_drone", "lv48_hint_trash"));
  Play("drag trashDg trashBinArea\ndrag droneDg startDroneArea");
  // Each alone would pass on an empty set; the size rules that out.
  EXPECT_THAT(PossibleHints(), testing::AllOf(SizeIs(11), Each(StartsWith("lv48_hint_cat_"))));
}

// There is no cat to spare, so one wasted would leave the level unwinnable.
TEST_F(Level048, OnlyTheTopCatMovesAndAPlaceTakesOnlyOne) {
  Play(R"(drag @-166,-620 laptopCatArea
          expect not step laptop
          expect text girlDialog "Shh! Take the one that's awake."
          drag cat laptopCatArea
          drag cat laptopCatArea rest=1
          expect step laptop)");
  // A cat used up by the second drop on the filled place would leave fewer than 12.
  EXPECT_EQ(Engine::Canvas().Find("draggableCat")->Get<CardStack>()->CardsLeft(), 12);
}

}  // namespace
}  // namespace quandrel::playtest
