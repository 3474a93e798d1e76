#include "engine/base/files.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

using testing::UnorderedElementsAre;

class Level079 : public LevelFixture<79> {
 protected:
  Ref<GameplayManager> game = GameplayManager::Instance();
};

TEST_F(Level079, EveryHintNamesTheWardrobeUntilItsDoorIsSlidOpen) {
  EXPECT_THAT(PossibleHints(), UnorderedElementsAre("lv79_hint_open_wardrobe"));
  Play("drag brickDg girlArea\nexpect step brick");
  EXPECT_THAT(PossibleHints(), UnorderedElementsAre("lv79_hint_open_wardrobe"));
  Play("swipe wardobeTouch up 300\nexpect step open_wardrobe and shown jacketDg");
  EXPECT_THAT(PossibleHints(),
              UnorderedElementsAre("lv79_hint_jacket", "lv79_hint_book", "lv79_hint_medicine",
                                   "lv79_hint_remote_ac", "lv79_hint_remote_tv", "lv79_hint_bone"));
}

TEST_F(Level079, AThingBroughtWhileSheIsStillCalmingDownComesBackAndCountsLater) {
  Play(R"(double-tap wardobeTouch
          drag jacketDg girlArea
          expect step jacket
          drag medicineDg girlArea
          double-tap remoteTvTouch
          expect not step medicine and not step open_tv
          wait-until animation girlSkeleton scare within=4
          expect reachable medicineDg
          drag medicineDg girlArea
          expect step medicine)");
}

// Once the list is empty the level is won within a frame, and a hint asked for meanwhile has
// nothing left to name.
TEST_F(Level079, WithNothingLeftTheHintShowsNothing) {
  Interpreter(session).Play(LoadScript(ContentRoot() + "/levels/079/win.play"));
  Play("wait-until event level_complete within=15");
  game->Level()->ShowHint();
  Play("wait 0.5\nexpect hidden popupHint");
}

// A skip while the brick's bonk plays wins; the bonk plays out, but she is not made frightened
// again, nor can a thing be brought to her afterwards.
TEST_F(Level079, ASkipDuringAStepLeavesTheRoomDecided) {
  Play("drag brickDg girlArea\nexpect step brick");
  game->SkipLevel();
  Play("wait 4\nexpect animation girlSkeleton stun and event level_complete");
  EXPECT_FALSE(game->Level()->IsInteractable());
}

// The opening panel would hide the air conditioner's neighbours for its four seconds; the first
// touch sends it away at once.
TEST_F(Level079, TheOpeningPanelGoesAtTheFirstTouch) {
  Play("expect shown introContainer\ntap remoteTvTouch\nexpect hidden introContainer");
}

// The monster turns its back on her at the size it stands in the room, not at the rig's own size.
TEST_F(Level079, TheMonsterLeavesAtItsOwnSize) {
  const Ref<Object> monster = Engine::Canvas().Find("monsterSkeleton");
  const Vec2 before = monster->Scale();
  Interpreter(session).Play(LoadScript(ContentRoot() + "/levels/079/win.play"));
  Play("wait 7.5");
  EXPECT_FLOAT_EQ(monster->Scale().x, -before.x);
  EXPECT_FLOAT_EQ(monster->Scale().y, before.y);
}

}  // namespace
}  // namespace quandrel::playtest
