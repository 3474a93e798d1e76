#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

using testing::UnorderedElementsAre;

class Level063 : public LevelFixture<63> {
 protected:
  void SetUp() override { Play("wait 1\ntap popupWarning/continueBtn\nwait 1"); }

  Ref<GameplayManager> game = GameplayManager::Instance();
};

// The locker's chain is hinted one link at a time; only then the loose things, never the towel or
// the robe, and the curtain once all six hang there.
TEST_F(Level063, HintsFollowTheLockerThenTheLooseThingsThenTheCurtain) {
  Play("drag posterDg ironBarArea\nexpect step poster");
  EXPECT_THAT(PossibleHints(), UnorderedElementsAre("lv63_step_bag"));
  Play("double-tap bagTouch\nexpect step open_bag");
  EXPECT_THAT(PossibleHints(), UnorderedElementsAre("lv63_step_key"));
  Play("drag keyDg lockerArea\nexpect step open_locker");
  EXPECT_THAT(PossibleHints(), UnorderedElementsAre("lv63_step_towel"));
  Play("drag towelDg ironBarArea\nexpect step towel");
  EXPECT_THAT(PossibleHints(), UnorderedElementsAre("lv63_step_bathrope"));
  Play("drag bathRobeDg ironBarArea\nexpect step bathrobe");
  EXPECT_THAT(PossibleHints(),
              UnorderedElementsAre("lv63_hint_locker", "lv63_hint_standee", "lv63_hint_tree"));
  Play(R"(drag standeeDg ironBarArea
          drag treeDg ironBarArea
          expect step tree)");
  EXPECT_THAT(PossibleHints(), UnorderedElementsAre("lv63_hint_locker"));
  Play("wait-until reachable lockerDg\ndrag lockerDg ironBarArea\nexpect step locker");
  EXPECT_THAT(PossibleHints(), UnorderedElementsAre("lv63_hint_curtain"));
  Play("swipe curtainTouch left 220\nwait-until event level_complete within=5");
  game->Level()->ShowHint();
  Play("wait 0.5\nexpect hidden popupHint");
}

// Touching the trash can is enough to lose, once its can has landed; a hint still opens while it
// falls, and none after.
TEST_F(Level063, TheTrashCanLosesWhenItsCanLands) {
  Play("press trashcanDg\nmove trashcanDg@0,40\nrelease\nexpect step TrashCan");
  EXPECT_THAT(PossibleHints(), UnorderedElementsAre("lv63_step_bag"));
  Play("wait-until event level_fail within=5");
  game->Level()->ShowHint();
  Play("wait 0.5\nexpect hidden popupHint");
}

// The curtain neither shows nor counts before the sixth thing, so a win always has all seven.
TEST_F(Level063, TheCurtainWaitsForAllSixThings) {
  Play(R"(drag posterDg ironBarArea
          drag standeeDg ironBarArea
          drag treeDg ironBarArea
          expect hidden curtainTouch
          wait 1
          expect not step curtain and not event level_complete)");
}

}  // namespace
}  // namespace quandrel::playtest
