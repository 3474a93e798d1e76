#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class Level033 : public LevelFixture<33> {
 protected:
  Ref<GameplayManager> game = GameplayManager::Instance();
};

// Until she has seen the pose on the phone only the phone and his bag answer, and the bag gives up
// its lipstick only once he is up on the crate.
TEST_F(Level033, NothingButThePhoneAndTheBagAnswersBeforeThePose) {
  Play(R"(drag crab girlArea
          drag camera boyHandArea
          drag starFish girlUpBodyArea
          double-tap lightReflector
          double-tap sandal
          double-tap crowd
          double-tap bathWrap
          expect not step crab and not step camera and not step star_fish
          expect not step light_reflector and not step sandal and not step crowd and not step bath_wrap
          double-tap handbag
          expect step open_hand_bag
          drag cosmetic girlArea
          expect not step cosmetic)");
  EXPECT_THAT(PossibleHints(), ElementsAre("lv33_hint_phone"));
}

// The crate waits for the camera, and what waits for the crate is never named before it.
TEST_F(Level033, TheCrateWaitsForTheCameraAndTheHintsFollowTheOrder) {
  Play("drag phone girlArea\ndrag woodBase boyArea\nexpect not step wood_box");
  auto hints = PossibleHints();
  for (const char* early : {"lv33_hint_wood_box", "lv33_hint_cosmetic", "lv33_hint_star_fish",
                            "lv33_hint_bath_wrap", "lv33_hint_flower", "lv33_hint_phone"})
    EXPECT_THAT(hints, Not(Contains(early))) << early;
  EXPECT_THAT(hints, Contains("lv33_hint_camera"));

  Play(R"(double-tap handbag
          drag starFish girlUpBodyArea
          double-tap bathWrap
          expect not step star_fish and not step bath_wrap
          drag camera boyHandArea
          expect step camera)");
  hints = PossibleHints();
  EXPECT_THAT(hints, Contains("lv33_hint_wood_box"));
  EXPECT_THAT(hints, Not(Contains("lv33_hint_cosmetic")));

  Play(R"(drag woodBase boyArea
          expect step wood_box
          drag cosmetic girlArea
          drag starFish girlUpBodyArea
          double-tap bathWrap
          expect step cosmetic and step star_fish and step bath_wrap)");
}

// Only a turn towards her counts: a swipe to the right leaves the reflector as it was.
TEST_F(Level033, TheReflectorTurnsOnlyTowardsHer) {
  Play(R"(drag phone girlArea
          swipe lightReflector right
          expect not step light_reflector and shown lightReflector
          swipe lightReflector left
          expect step light_reflector and shown lightReflectorRight)");
}

// His rose stays in his pocket until it is all that is left; it then wins, and with no key left
// the hint falls back to the general one. What he hands her goes back to him when it is dropped
// short of her, though it has left his figure.
TEST_F(Level033, TheRoseComesLastAndWins) {
  Play(R"(drag phone girlArea
          drag camera boyHandArea
          drag woodBase boyArea
          double-tap lightReflector
          double-tap sandal
          drag crab girlArea
          double-tap crowd
          double-tap handbag
          drag cosmetic @0,300
          wait 1.5
          expect near cosmetic handbag 10
          drag cosmetic girlArea
          drag starFish girlUpBodyArea
          drag flower girlUpBodyArea
          expect not step flower)");
  EXPECT_THAT(PossibleHints(), ElementsAre("lv33_hint_bath_wrap"));
  Play("double-tap bathWrap");
  EXPECT_THAT(PossibleHints(), ElementsAre("lv33_hint_flower"));
  Play(R"(drag flower @0,300
          wait 1.5
          expect near flower boyAnimator@-19,335 10
          drag flower girlUpBodyArea
          expect step flower)");
  EXPECT_THAT(PossibleHints(), ElementsAre("lv33_hint_default"));
  Play("wait-until shown photoPost/window within=8");
}

// A skip shows no photos, and a step still in the player's hand when it comes is not taken.
TEST_F(Level033, ASkipWinsWithoutThePhotosAndEndsTheSteps) {
  Play("wait 1");
  game->SkipLevel();
  Play(R"(drag phone girlArea time=0.1 rest=0
          expect not step change_pose
          wait-until shown popupWin within=12
          expect hidden photoPost/window)");
  EXPECT_EQ(game->State, GameState::END);
}

}  // namespace
}  // namespace quandrel::playtest
