#include "level_fixture.h"
#include "levels/kit/card_stack.h"

namespace quandrel::playtest {
namespace {

class Level008 : public LevelFixture<8> {
 protected:
  void SetUp() override { Play("wait 1"); }
  int CardsLeft() { return Engine::Canvas().Find("draggableCard")->Get<CardStack>()->CardsLeft(); }
};

// Eight things, three stages of the costume and the door: one card each, none to spare.
TEST_F(Level008, HasOneCardForEachThingThatTakesOne) { EXPECT_EQ(CardsLeft(), 12); }

TEST_F(Level008, HintsFollowHerCostumeThenTheClosedChest) {
  EXPECT_THAT(PossibleHints(), testing::ElementsAre("lv8_hint_09"));
  Play(
      "drag card girlArea rest=0.6\ndrag card girlArea rest=0.6\ntap girlTappable\n"
      "drag card girlArea rest=0.6");
  EXPECT_THAT(PossibleHints(), testing::ElementsAre("lv8_hint_01"));
}

// The cushion lies on the bed, and the rug's area runs under the chest: a card there is theirs.
TEST_F(Level008, ACardGoesOnlyToTheThingItIsDroppedOn) {
  Play(R"(drag card bearArea rest=0.6
          expect step dark_bear and not step dark_bed
          drag card chestArea rest=0.6
          expect not step dark_chest and not step dark_room)");
  EXPECT_EQ(CardsLeft(), 11);
}

TEST_F(Level008, TheGirlTakesNoCardWhileHerMaskWaitsForATap) {
  Play("drag card girlArea rest=0.6\ndrag card girlArea rest=0.6\ndrag card girlArea rest=0.6");
  EXPECT_EQ(CardsLeft(), 10);
}

// With every thing turned, the hint falls back on the door rather than reading an empty list.
TEST_F(Level008, OnceAllIsScaryTheHintPointsAtTheDoor) {
  Play(R"(double-tap chestTappable
          each place in chestArea tableArea bedArea windowArea pictureArea lampArea bearArea backgroundRoomArea
            drag card $place rest=0.6
          end
          drag card girlArea rest=0.6
          drag card girlArea rest=0.6
          tap girlTappable
          drag card girlArea rest=0.6)");
  EXPECT_EQ(CardsLeft(), 1);
  EXPECT_THAT(PossibleHints(), testing::ElementsAre("lv8_hint_13"));
}

// A skip, even with a card already on its way, wins at once: nobody walks in afterwards.
TEST_F(Level008, ASkipWinsWithoutTheManComingIn) {
  Play("drag card tableArea rest=0.6");
  GameplayManager::Instance()->SkipLevel();
  Play("wait 6\nexpect shown popupWin and hidden manContainer and not step dark_door");
}

}  // namespace
}  // namespace quandrel::playtest
