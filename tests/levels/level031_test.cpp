/*
 * Plays the level by scripted gestures, mostly from the moment the bucket has watered the pepper
 * tree. A parameterised test interrupts that clip in several ways, and the other tests cover a
 * forced win during watering, a second watering, water on the grill and the order of two hints.
 */
#include "engine/tween/clip.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

using testing::Contains;
using testing::Not;

class Level031 : public LevelFixture<31> {
 protected:
  // Takes the bucket through the sea and on to the tree in one drag. It returns while the pepper
  // is still hidden, so callers act in the middle of the watering.
  void WaterThePlant() {
    Play("drag bucket seaArea pepperTreeArea\nexpect step watering_pepper_tree and hidden pepper");
  }
  static Ref<Clip> Watering() {
    return Engine::Canvas().Find("bucketPepperTreeAnimation")->Get<Clip>();
  }
};

// The watering clip hands the bucket back and grows the pepper. Cut short, it must neither
// leave every other step blocked nor keep the pepper from growing.
struct Cut {
  std::string name;
  // A plain function pointer, so only lambdas without captures fit here.
  void (*apply)(Clip& clip);
  friend void PrintTo(const Cut& cut, std::ostream* out) { *out << cut.name; }
};

class Level031Watering : public Level031, public testing::WithParamInterface<Cut> {};

TEST_P(Level031Watering, CutShortStillHandsTheBucketBackAndGrowsThePepper) {
  WaterThePlant();
  GetParam().apply(*Watering());
  // Dragging the pepper proves that it grew, and refilling the bucket proves that it can be used
  // again.
  Play(R"(
    wait-until shown bucketEmptyRender within=3
    drag pepper grillArea
    expect step pepper
    drag bucket seaArea
    expect shown bucketWaterRender)");
}

INSTANTIATE_TEST_SUITE_P(Cuts, Level031Watering,
                         testing::Values(Cut{"Hidden", [](Clip& clip) { clip.GetObject().Hide(); }},
                                         Cut{"Stopped", [](Clip& clip) { clip.Stop(); }},
                                         Cut{"Held", [](Clip& clip) { clip.speed = 0; }}),
                         [](const auto& info) { return info.param.name; });

TEST_F(Level031, ASkipWhileThePlantIsWateredWinsCleanly) {
  WaterThePlant();
  GameplayManager::Instance()->Level()->ForceWin();
  Play("wait 4\nexpect event level_complete and not event level_fail");
}

TEST_F(Level031, ThePlantIsWateredOnceAndWaterOnTheGrillAlwaysLoses) {
  WaterThePlant();
  // The second drag still fills the bucket but adds no second watering step, which leaves water
  // for the grill.
  Play(R"(
    wait-until shown bucketEmptyRender
    drag bucket seaArea pepperTreeArea
    expect not step watering_pepper_tree 2 and shown bucketWaterRender
    drag bucket grillArea
    expect step watering_on_grill
    wait-until event level_fail)");
}

TEST_F(Level031, TheNoodlesAreNotHintedAtWhileTheSeaweedIsLeft) {
  EXPECT_THAT(PossibleHints(), Not(Contains("lv31_hint_noodles")));
  Play("drag seaweed grillArea\nexpect step seaweed");
  EXPECT_THAT(PossibleHints(), Contains("lv31_hint_noodles"));
}

}  // namespace
}  // namespace quandrel::playtest
