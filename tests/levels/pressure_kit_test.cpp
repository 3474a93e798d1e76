#include "components/pointer_test.h"
#include "levels/kit/number_meter.h"
#include "levels/kit/pressure_bar.h"

namespace quandrel {
namespace {

class PressureKit : public PointerTest {
 protected:
  PressureKit() {
    Load(R"(<Object>
              <DangerBar name="bar" threat="icon:dashing-away" seconds="2"/>
              <Readout name="floor" key="lv32_weight" icon="icon:balance-scale"/>
            </Object>)");
    Step();
    bar = Find<PressureBar>("bar");
    fulls = &CountRaises(bar->onFull);
  }

  float Fill() { return Find<Image>("bar/filling")->fillAmount; }

  Ref<PressureBar> bar;
  const int* fulls = nullptr;
};

TEST_F(PressureKit, ABreatherHoldsTheFillAndThenCountsFromEmpty) {
  bar->Restart();
  Step(60);
  EXPECT_NEAR(Fill(), 0.5f, 0.02f);
  bar->RestartAfter(1);
  Step(55);
  EXPECT_NEAR(Fill(), 0.5f, 0.02f);
  Step(15);
  EXPECT_LT(Fill(), 0.1f);
  Step(100);
  EXPECT_EQ(*fulls, 0);
  Step(30);
  EXPECT_EQ(*fulls, 1);
}

// Nothing left to count for: a breather that was still to end must not start it again.
TEST_F(PressureKit, AStoppedBarStaysEmptyEvenWithABreatherPending) {
  bar->Restart();
  Step(60);
  bar->RestartAfter(0.5f);
  bar->Stop();
  Step(300);
  EXPECT_EQ(Fill(), 0);
  EXPECT_EQ(*fulls, 0);
}

TEST_F(PressureKit, AMeterCountsOnFromWhatItShows) {
  const auto floor = Find<NumberMeter>("floor");
  floor->ShowValue(3);
  floor->Add(1);
  floor->Add(2);
  EXPECT_EQ(floor->Value(), 6);
}

}  // namespace
}  // namespace quandrel
