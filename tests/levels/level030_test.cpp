#include "components/draggable_object.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

class Level030 : public LevelFixture<30> {
 protected:
  bool Interactable(std::string_view name) {
    return Engine::Canvas().Find(name)->Get<DraggableObject>()->Interactable();
  }

  Ref<GameplayManager> game = GameplayManager::Instance();
};

// The ending takes a few seconds after a skip; the clock must not run out meanwhile.
TEST_F(Level030, ASkipInTheLastSecondsStopsTheClockAndWinsAfterTheEnding) {
  Play("wait 298.5");
  game->SkipLevel();
  const int remaining = game->RemainingTime();
  Play("wait 1.4\nexpect shown winGirl and hidden popupWin");
  Play("wait-until shown popupWin within=8");
  EXPECT_EQ(game->RemainingTime(), remaining);
  EXPECT_EQ(game->State, GameState::END);
}

// The mop is propped against the right fridge, and the dryer comes only at the very end.
TEST_F(Level030, TheRightFridgeWaitsForTheMopAndTheDryerForAllTheRest) {
  Play(R"(double-tap rightFridgeClose@-75,60
          expect not step open_right_fridge and hidden juiceSmall
          expect text girlDialog "The mop is holding that door shut!"
          drag mop girlArea
          double-tap rightFridgeClose
          expect step open_right_fridge
          drag dryer dryerArea
          expect not step dryer and shown dryerSmall
          expect text girlDialog "Not yet! The dryer is for the very end.")");
  EXPECT_FALSE(Playing("dryer-loop"));
  EXPECT_TRUE(Interactable("dryer"));
}

TEST_F(Level030, TheCrackOpensOnlyOnceTheCabinetIsSlidFarEnough) {
  Play(R"(drag hammer @380,-330
          wait 1
          expect not step move_hammer and shown hammer
          swipe cabinetScr left 40
          wait 0.6
          expect not step move_cabinet and hidden goldArea
          swipe cabinetScr left 200
          wait-until step move_cabinet within=1
          drag hammer goldArea
          wait-until step move_hammer within=2
          expect shown goldCrack and hidden hammer and hidden goldArea)");
}

// Each is shaved once; the razor stays in hand until it is back on its shelf.
TEST_F(Level030, TheRazorShavesEachOnceAndIsPutAwayWhenBoth) {
  Play(R"(drag razor girlArea
          expect step remove_beard
          drag razor girlArea
          expect step remove_beard 1
          drag razor catArea
          expect step remove_cat_hair and shown catShaved)");
  EXPECT_TRUE(Interactable("razor"));
  Play("wait 2");
  EXPECT_FALSE(Interactable("razor"));
  EXPECT_FALSE(Playing("razor-loop"));
}

// The hint names the first thing, in the list's order, still to be put in her hair.
TEST_F(Level030, TheHintNamesTheFirstThingStillMissing) {
  EXPECT_EQ(PossibleHints(), std::set<std::string>{"lv30_hint_grape"});
  Play("double-tap leftFridgeClose\ndrag grape girlArea\nexpect step grape");
  EXPECT_EQ(PossibleHints(), std::set<std::string>{"lv30_hint_juice"});
}

TEST_F(Level030, LeavingTheLevelSilencesWhatItPlays) {
  Play("press razor\nmove girlArea");
  ASSERT_TRUE(Playing("razor-loop"));
  game->Level()->GetObject().SetActive(false);
  EXPECT_FALSE(Playing("razor-loop"));
}

}  // namespace
}  // namespace quandrel::playtest
