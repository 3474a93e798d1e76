/*
 * Plays the ninth level by script and checks which hints are offered, what the ghost accepts and
 * how refused drags are answered. Setup closes the warning popup first, so the tests start with
 * the scene in reach. Throwing is paced, because a ghost that has just been hit refuses the next
 * thing.
 */
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;

class Level009 : public LevelFixture<9> {
 protected:
  void SetUp() override { Play("wait 1\ntap popupWarning/continueBtn\nwait 1"); }

  // The names are split at spaces by the script's loop, and the 3.5 second pause lets the ghost
  // recover before the next throw.
  void Throw(std::string_view things) {
    Play(fmt::format("each thing in {}\ndrag $thing ghostArea\nwait 3.5\nend", things));
  }
};

TEST_F(Level009, HintsHoldBackWhatIsNotYetDue) {
  EXPECT_THAT(PossibleHints(),
              AllOf(SizeIs(10), Not(Contains("lv9_hint_backpack")),
                    Not(Contains("lv9_hint_motorbike_side")), Not(Contains("lv9_hint_moon"))));
  Throw("jacket sideWheel spareWheel seat");
  Play("drag woman backSeatArea");
  EXPECT_THAT(PossibleHints(), IsSupersetOf({"lv9_hint_backpack", "lv9_hint_motorbike_side"}));
  Throw("backpack suitcase scarf womanHelmet manHelmet motorbikeSide");
  Play("drag rocket rocketArea");
  EXPECT_THAT(PossibleHints(), testing::ElementsAre("lv9_hint_moon"));
}

TEST_F(Level009, AReelingGhostTakesNothingAndATrapMustBeLetGo) {
  Play(R"(
    drag suitcase ghostArea
    drag backpack ghostArea
    expect step suitcase and not step backpack
    expect text dialog "Wait until it comes back!"
    wait 3
    press forwardWheel
    move ghostArea
    wait 1
    move @0,-500
    release
    expect not step forward_wheel_to_ghost
    drag backpack ghostArea
    expect step backpack)");
}

// The suitcase follows two refused drags at once: a refusal must not set the ghost reeling.
TEST_F(Level009, FairTriesAreAnswered) {
  Play(R"(
    drag moon moonArea
    expect text dialog "Too early! Save the moon for last!"
    drag rocket ghostArea
    expect text dialog "No! Strap it to the bike!"
    drag suitcase ghostArea
    expect not text dialog "Wait until it comes back!"
  )");
}

}  // namespace
}  // namespace quandrel::playtest
