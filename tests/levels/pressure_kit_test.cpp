#include "components/pointer_test.h"
#include "engine/base/text.h"
#include "engine/engine.h"
#include "levels/kit/number_meter.h"
#include "levels/kit/pressure_bar.h"

namespace quandrel {
namespace {

class PressureKit : public PointerTest {
 protected:
  PressureKit() {
    Load(R"(<Object>
              <DangerBar name="bar" threat="icon:dashing-away" seconds="2"/>
              <DangerBar name="shaking" threat="icon:dashing-away" seconds="2" shake="10" at="0 300"/>
              <DangerBar name="staged" threat="icon:dashing-away" seconds="2" calm="#00ff00"
                         warnColor="#ffff00" at="0 -300"/>
              <DangerBar name="supply" threat="icon:dashing-away" seconds="2" empties="true"
                         fill="right" at="0 -500"/>
              <DangerBar name="slow" threat="icon:dashing-away" seconds="120" at="0 500"/>
              <DangerBar name="stepped" threat="icon:dashing-away" seconds="2" fillSteps="4"
                         at="0 700"/>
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

// The breather that shows: the fill runs down where the player sees it, and the full count follows.
TEST_F(PressureKit, ADrainingBreatherEmptiesInSightAndThenCountsTheWholeTime) {
  bar->Restart();
  Step(90);
  const float before = Fill();
  bar->DrainThenRestart(1);
  Step(20);
  EXPECT_LT(Fill(), before);
  EXPECT_GT(Fill(), 0);
  Step(35);
  EXPECT_EQ(Fill(), 0);
  Step(5 + 115);
  EXPECT_EQ(*fulls, 0);
  Step(10);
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

// A bar has the screen drawn again only when its fill moves on a notch, not in every frame.
TEST_F(PressureKit, ABarChangesThePictureOnlyWhenItsFillMovesOn) {
  const auto changesIn = [&](int frames) {
    const uint64_t before = Engine::Changes();
    Step(frames);
    return Engine::Changes() - before;
  };
  EXPECT_EQ(changesIn(30), 0u) << "none counting";
  const auto slow = Find<PressureBar>("slow");
  slow->Restart();
  Step();
  EXPECT_LE(changesIn(30), 1u) << "a notch a second";
  slow->Hold();
  Step();
  EXPECT_EQ(changesIn(30), 0u) << "held";
}

// Beside figures that step, its fill moves on in their frames only, and is still full on time.
TEST_F(PressureKit, ASteppedBarFillsOnlyOnItsStepsAndIsFullOnTime) {
  const auto stepped = Find<PressureBar>("stepped");
  const int& full = CountRaises(stepped->onFull);
  const auto fill = [] { return Find<Image>("stepped/filling")->fillAmount; };
  stepped->Restart();
  int moves = 0;
  for (float last = fill(), waited = 0; waited < 1.9f; waited += kFrame, last = fill()) {
    Step();
    if (fill() != last) ++moves;
  }
  EXPECT_LE(moves, 9);
  EXPECT_GT(fill(), 0.8f);
  RunFor(0.15f);
  EXPECT_EQ(fill(), 1);
  EXPECT_EQ(full, 1);
}

// It shakes only near the end, and whatever stops it puts it back where it was.
TEST_F(PressureKit, ANearlyFullBarShakesAndComesToRestInPlace) {
  const auto shaking = Find<PressureBar>("shaking");
  const Vec2 home = shaking->LocalPosition();
  shaking->Restart();
  Step(60);
  EXPECT_EQ(shaking->LocalPosition(), home);
  float furthest = 0;
  for (int frame = 0; frame < 50; ++frame) {
    Step();
    furthest = std::max(furthest, std::abs(shaking->LocalPosition().x - home.x));
  }
  EXPECT_GT(furthest, 3);
  shaking->Hold();
  EXPECT_EQ(shaking->LocalPosition(), home);
  shaking->DrainThenRestart(1);
  Step(30);
  EXPECT_EQ(shaking->LocalPosition(), home);
}

// A staged bar shows one colour a stage, never a blend, and calls the alarm once a count.
TEST_F(PressureKit, AStagedBarTurnsGreenYellowRedAndRaisesTheAlarmOnceACount) {
  const auto staged = Find<PressureBar>("staged");
  const int& alarms = CountRaises(staged->onAlarm);
  const auto colour = [&] { return Find<Image>("staged/filling")->color; };
  staged->Restart();
  Step(30);  // a quarter
  EXPECT_EQ(colour(), *ParseColor("#00ff00"));
  Step(30);  // a half
  EXPECT_EQ(colour(), *ParseColor("#ffff00"));
  EXPECT_EQ(alarms, 0);
  Step(30);  // three quarters
  EXPECT_EQ(colour(), *ParseColor("#ff4f5e"));
  Step(20);
  EXPECT_EQ(alarms, 1);
  staged->Restart();
  Step(100);
  EXPECT_EQ(alarms, 2);
}

// A supply shows what is left: full from a restart, running down, and full again after a drain,
// while its colour and its end follow the count as any bar's do.
TEST_F(PressureKit, ASupplyBarRunsDownAndADrainFillsItBack) {
  const auto supply = Find<PressureBar>("supply");
  const int& fulls = CountRaises(supply->onFull);
  const auto left = [&] { return Find<Image>("supply/filling")->fillAmount; };
  supply->Restart();
  EXPECT_EQ(left(), 1);
  Step(90);
  EXPECT_NEAR(left(), 0.25f, 0.02f);
  EXPECT_NEAR(Find<Image>("supply/filling")->color.g, ParseColor("#ff4f5e")->g, 0.01f);
  supply->Drain(0.5f);
  Step(40);
  EXPECT_EQ(left(), 1);
  supply->Restart();
  Step(125);
  EXPECT_EQ(left(), 0);
  EXPECT_EQ(fulls, 1);
}

TEST_F(PressureKit, AMeterCountsOnFromWhatItShows) {
  const auto floor = Find<NumberMeter>("floor");
  floor->ShowValue(3);
  floor->Add(1);
  floor->Add(2);
  EXPECT_EQ(floor->Value(), 6);
}

// Changes in quick succession float one below the other; once they are gone the next starts in
// place.
TEST_F(PressureKit, AChangeThatFollowsAnotherFloatsBelowIt) {
  const auto floor = Find<NumberMeter>("floor");
  const auto changes = [&] {
    std::vector<Ref<Label>> shown;
    for (const Ref<Label>& label : floor->GetAllInChildren<Label>())
      if (label->IsActiveInHierarchy() && label->Name() == "changeText") shown.push_back(label);
    return shown;
  };
  floor->Add(-150);
  Step(5);
  floor->Add(-100);
  Step();
  const auto both = changes();
  ASSERT_EQ(both.size(), 2u);
  // A label's height apart, less the little the first has floated on.
  EXPECT_GT(both[0]->LocalPosition().y - both[1]->LocalPosition().y, 60);
  const Vec2 start = both[0]->LocalPosition();
  Step(120);
  ASSERT_TRUE(changes().empty());
  floor->Add(-50);
  Step(5);
  ASSERT_EQ(changes().size(), 1u);
  EXPECT_NEAR(changes()[0]->LocalPosition().y, start.y, 10);  // a step below would be 80 off
}

}  // namespace
}  // namespace quandrel
