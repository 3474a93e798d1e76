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
  Play("swipe curtainTouch left 220\nwait-until event level_complete within=8");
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

// The curtain neither shows nor counts before the sixth thing, so a win always has all seven; tried
// early, she says why it waits.
TEST_F(Level063, TheCurtainWaitsForAllSixThings) {
  Play(R"(wait 1
          swipe curtainTied left 200
          expect text dialog "This curtain's too thin: he'd see my shadow. Cover the bars first!"
          drag posterDg ironBarArea
          drag standeeDg ironBarArea
          drag treeDg ironBarArea
          expect hidden curtainTouch
          wait 1
          expect not step curtain and not event level_complete)");
}

// All six up on the bars, the plant last.
constexpr const char* kSixThingsUp = R"(drag posterDg ironBarArea
    double-tap bagTouch
    drag keyDg lockerArea
    drag towelDg ironBarArea
    drag bathRobeDg ironBarArea
    drag standeeDg ironBarArea
    wait-until reachable lockerDg
    drag lockerDg ironBarArea
    drag treeDg ironBarArea)";

// The six things fill the window side by side, from its right edge to its left, whatever the
// order: the row goes on past the window's middle rather than starting over on top of the first.
TEST_F(Level063, TheSixThingsFillTheWindowSideBySide) {
  Play(kSixThingsUp);
  Play("expect step tree");
  std::vector<float> xs;
  for (const char* name :
       {"rowPoster", "rowTowel", "rowRobe", "rowStandee", "rowLocker", "rowTree"})
    xs.push_back(Engine::Canvas().Find(name)->AnchoredPosition().x);
  EXPECT_TRUE(std::ranges::is_sorted(xs, std::greater<>())) << testing::PrintToString(xs);
  EXPECT_LT(xs.back(), -200);
}

// Won by play, the result waits until she is out of the door and his shadow is seen puzzling.
TEST_F(Level063, TheResultWaitsForHerToBeOut) {
  Play(kSixThingsUp);
  Play(R"(swipe curtainTouch left 220
          wait 2
          expect not event level_complete and shown killerShadow
          wait-until event level_complete within=6)");
  EXPECT_NEAR(Engine::Canvas().Find("girlRect")->Position().x,
              Engine::Canvas().Find("exitDoor")->Position().x, 1);
}

}  // namespace
}  // namespace quandrel::playtest
