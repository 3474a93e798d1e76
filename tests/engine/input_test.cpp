/*
 * Feeds pointer presses, moves, releases and wheel turns to the engine and checks which objects
 * react and in what order. The handlers append their object's name and the event to one shared
 * list, which the Pointer constructor clears. Patches give the area to hit, and handlers sit on
 * the same object or on a parent. The tests that read the list step the engine first.
 */
#include "engine/input/input.h"

#include "engine/input/hit_test.h"
#include "engine/render/graphic.h"
#include "support/engine_test.h"

namespace quandrel {
namespace {

std::vector<std::string> heard;

class Patch : public Graphic {
  void Draw(Painter&) const override {}
};

class HearsPresses : public Component, public PressHandler {
  void OnPointerDown(const PointerEvent&) override { heard.push_back(Name() + " down"); }
  void OnPointerUp(const PointerEvent&) override { heard.push_back(Name() + " up"); }
  void OnPointerClick(const PointerEvent&) override { heard.push_back(Name() + " click"); }
};

class HearsDrags : public Component, public DragHandler {
  void OnBeginDrag(const PointerEvent&) override { heard.push_back(Name() + " begin"); }
  void OnDrag(const PointerEvent&) override { heard.push_back(Name() + " drag"); }
  void OnEndDrag(const PointerEvent&) override { heard.push_back(Name() + " end"); }
};

REGISTER_COMPONENT(Patch);
REGISTER_COMPONENT(HearsPresses);
REGISTER_COMPONENT(HearsDrags);

using testing::ElementsAre;

class Pointer : public EngineTest {
 protected:
  Pointer() { heard.clear(); }

  void DragInOneFrame() {
    Input::Press(0, kMiddle);
    Input::Move(0, kMiddle + Vec2{10, 0});
    Input::Move(0, kMiddle + Vec2{20, 0});
    Input::Release(0, kMiddle + Vec2{20, 0});
    Step(3);
  }

  static constexpr Vec2 kMiddle{270, 480};
};

TEST_F(Pointer, HitsTheTopmostGraphicThatTakesHits) {
  Load(R"(<Object>
    <Patch name="lifted" size="99" takesHits="true" order="1" alpha="0"/>
    <Patch name="first" size="99" with="HearsPresses"/>
    <Patch name="second" size="99" takesHits="true"/>
    <Patch name="scenery" size="99" order="5"/>
    <Patch name="flat" size="99" takesHits="true" scale="0 1"/>
    <Object blocksHits="false"><Patch size="99" takesHits="true"/></Object>
  </Object>)");
  // Order counts before place, and alpha 0 doesn't matter. Among equals the later sibling lies on
  // top. "first" takes hits through its press handler alone, while "flat" has no width.
  EXPECT_THAT(HitAll(kMiddle), ElementsAre(Find("lifted"), Find("second"), Find("first")));
}

TEST_F(Pointer, UpComesBeforeClickAndEndOfDrag) {
  Load(R"(<Patch name="a" size="400" with="HearsPresses HearsDrags"/>)");
  DragInOneFrame();
  EXPECT_THAT(heard, ElementsAre("a down", "a begin", "a drag", "a up", "a click", "a end"));
}

TEST_F(Pointer, DraggingAListCancelsTheClickOnItsButton) {
  Load(R"(<HearsDrags name="list"><Patch name="b" size="400" with="HearsPresses"/></HearsDrags>)");
  DragInOneFrame();
  // The drag belongs to the parent, so the button hears "up" before the list's "begin" and gets no
  // click. An object that hears both, as in the test above, keeps its click.
  EXPECT_THAT(heard, ElementsAre("b down", "b up", "list begin", "list drag", "list end"));
}

TEST_F(Pointer, MergesMotionToSixtyDragEventsASecond) {
  Load(R"(<Patch name="a" size="400" with="HearsDrags"/>)");
  Input::Press(0, kMiddle);
  for (int frame = 0; frame < 240; ++frame) {
    engine.Step(1 / 240.f);
    // 240 moves in one second must come out as about 60 drag events.
    Input::Move(0, kMiddle + Vec2{10.f + frame, 0});
  }
  EXPECT_NEAR(std::ranges::count(heard, "a drag"), 60, 1);
}

TEST_F(Pointer, TheWheelPinchesWhereNothingScrolls) {
  const auto span = [] {
    return Distance(Input::Touches()[0].position, Input::Touches()[1].position);
  };
  Input::TurnWheel(2, kMiddle);
  Step();
  // An assertion rather than an expectation, because span reads both touches.
  ASSERT_EQ(Input::Touches().size(), 2u);
  const float before = span();
  Step();
  EXPECT_GT(span(), before * 1.2f);
  RunFor(1);
  EXPECT_TRUE(Input::Touches().empty());
}

}  // namespace
}  // namespace quandrel
