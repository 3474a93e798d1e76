/*
 * Drives widgets with a simulated pointer, wheel and keyboard, and checks layouts after a single
 * frame. Tests load a small scene from XML, act on it through `Tap`, `Drag` and `Release`, and
 * look objects up by name. Points are given on the canvas, whose origin is the middle of the
 * screen, and `OnScreen` converts them for the input. Input takes effect in a frame, so the
 * helpers step after each change.
 */
#include "engine/input/input.h"
#include "engine/ui/fitters.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "support/engine_test.h"

namespace quandrel {
namespace {

class WidgetTest : public EngineTest {
 protected:
  static Vec2 OnScreen(Vec2 canvasPoint) { return Screen::FromWorld(CanvasToWorld(canvasPoint)); }

  void Tap(Vec2 canvasPoint) {
    Input::Press(0, OnScreen(canvasPoint));
    Step();
    Input::Release(0, OnScreen(canvasPoint));
    Step();
  }

  // From the middle of the screen; the finger stays down.
  void Drag(Vec2 distance, int frames) {
    // The finger then covers equal parts of the way: 400 units in 8 frames is 50 a frame, a steady
    // speed for a flick to inherit.
    Input::Press(0, OnScreen({}));
    Step();
    for (int i = 1; i <= frames; ++i) {
      Input::Move(0, OnScreen(distance * i / frames));
      Step();
    }
  }

  // Lifts the finger where it is, so that letting go adds no movement of its own.
  void Release() {
    Input::Release(0, Input::PointerPosition());
    Step();
  }

  // The view is 1000 high, so the content can scroll by its height less 1000: 2000 for a list of
  // 3000. The button fills the content, so a drag always begins on it.
  Ref<ScrollView> LoadList(float contentHeight) {
    Load(fmt::format(R"(
      <Touchpad name="list" with="ScrollView" size="600 1000">
        <Object name="content" anchor="top" pivot="top" size="600 {}">
          <Touchpad name="item" with="Button" anchor="fill"/>
        </Object>
      </Touchpad>)",
                     contentHeight));
    Step();
    return Find<ScrollView>("list");
  }

  // 0 at the top of the list, growing as the content moves up.
  static float Scrolled() { return Find("content")->AnchoredPosition().y; }
};

TEST_F(WidgetTest, ADisabledToggleIsDimmedAndSwallowsClicks) {
  Load(R"(<Touchpad name="behind" with="Button" size="500">
            <Image name="toggle" with="Toggle" color="#fc8" size="200"/>
          </Touchpad>)");
  const Ref<Toggle> toggle = Find<Toggle>("toggle");
  const Color bright = toggle->Get<Graphic>()->color;
  std::vector<bool> heard;
  toggle->onValueChanged.Add(toggle.Pointer(), [&](bool on) { heard.push_back(on); });
  Find<Button>("behind")->onClick.Add(toggle.Pointer(), [] { ADD_FAILURE(); });

  toggle->SetInteractable(false);
  // Disabling twice must not dim twice, nor take the dimmed colour for the one to restore.
  toggle->SetInteractable(false);
  Tap({});
  EXPECT_LT(toggle->Get<Graphic>()->color.r, bright.r);

  toggle->SetInteractable(true);
  EXPECT_EQ(toggle->Get<Graphic>()->color, bright);
  Tap({});
  toggle->SetOn(false);
  Tap({});
  // The toggle starts on. The tap while disabled is not heard, nor is SetOn(false) when it is
  // already off, which leaves the two live taps.
  EXPECT_THAT(heard, testing::ElementsAre(false, true));
}

TEST_F(WidgetTest, TextIsTypedOnlyIntoAFocusedBoxAndByWholeCharacters) {
  Load(R"(<Touchpad name="box" with="TextInput" maxLength="4" size="400 100">
            <Label name="typedText"/>
          </Touchpad>)");
  const Ref<TextInput> box = Find<TextInput>("box");
  const auto type = [this](std::string_view text) {
    Input::Type(text);
    Step();
  };

  type("no");
  Tap({});
  // Five characters for a limit of four: the last is dropped, and ñ counts as one although it
  // takes two bytes in UTF-8. Backspace then removes both bytes.
  type("<b>ñú");
  EXPECT_EQ(box->Text(), "<b>ñ");
  Input::PressKey(Key::Backspace);
  Step();
  // Outside the box, which reaches only 50 units up from the middle, so the tap takes its focus
  // away.
  Tap({0, 500});
  type("x");
  EXPECT_EQ(box->Text(), "<b>");
  EXPECT_EQ(Find<Label>("typedText")->CharacterCount(), 3) << "what was typed is not a tag";

  Tap({});
  Input::PressKey(Key::Escape);
  Step();
  EXPECT_FALSE(box->IsFocused());
  EXPECT_FALSE(Input::TakeKey(Key::Escape)) << "Escape gave up the keyboard, and nothing else";
}

TEST_F(WidgetTest, AFlickGlidesOnWithoutClickingAndAHeldDragDoesNot) {
  const Ref<ScrollView> list = LoadList(20'000);
  Find<Button>("item")->onClick.Add(list.Pointer(), [] { ADD_FAILURE(); });

  Drag({80, 400}, 8);
  const float dragged = Scrolled();
  EXPECT_NEAR(dragged, 400, 60);
  // Holding still lets the finger's speed die away, so this release must not set the list gliding.
  RunFor(0.5f);
  Release();
  RunFor(1);
  EXPECT_NEAR(Scrolled(), dragged, 1);

  Drag({0, 400}, 8);
  Release();
  RunFor(5);
  // The second drag accounts for about 400 of this; the rest is the glide after the release.
  EXPECT_GT(Scrolled(), dragged + 1000);
  EXPECT_EQ(list->Velocity(), Vec2{});
  EXPECT_EQ(Find("content")->AnchoredPosition().x, 0);
}

TEST_F(WidgetTest, AListStretchesPastItsEndAndSpringsBack) {
  const Ref<ScrollView> list = LoadList(3000);
  Drag({0, -400}, 8);
  // Past the end the content follows the finger only in part: less than 300 for a drag of 400.
  EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-50), testing::Gt(-300)));
  EXPECT_GT(list->NormalizedPosition().y, 1);
  Release();
  RunFor(1.5f);
  EXPECT_NEAR(Scrolled(), 0, 0.01f);
}

TEST_F(WidgetTest, TheWheelAndTheNormalizedPositionStopAtTheEnds) {
  const Ref<ScrollView> list = LoadList(3000);
  // Counted from the bottom: 0.25 leaves three quarters of the 2000 above the view, hence 1500.
  list->SetNormalizedPosition({0, 0.25f});
  EXPECT_NEAR(Scrolled(), 1500, 0.01f);

  Input::TurnWheel(2, OnScreen({}));
  RunFor(1);
  EXPECT_NEAR(Scrolled(), 1060, 0.5f);

  // Two notches moved the list by 440, so fifty ask for far more than the 940 left. Each frame is
  // checked, since an overshoot that sprang back would not show at the end.
  Input::TurnWheel(-50, OnScreen({}));
  for (int frame = 0; frame < 60; ++frame, Step()) ASSERT_LE(Scrolled(), 2000.5f);
  EXPECT_NEAR(list->NormalizedPosition().y, 0, 0.001f);
}

TEST_F(WidgetTest, ContentThatFitsItsViewStaysPut) {
  // Empty, shorter than the view and exactly as high: in none of them is there a distance to
  // scroll, or to divide by for the normalized position.
  for (const float height : {0.f, 400.f, 1000.f}) {
    const Ref<ScrollView> list = LoadList(height);
    list->SetNormalizedPosition({0.5f, 0.5f});
    Drag({0, 300}, 5);
    Release();
    RunFor(1.5f);
    EXPECT_NEAR(Scrolled(), 0, 0.01f) << height;
    EXPECT_EQ(list->NormalizedPosition(), Vec2{}) << height;
    // Gone before the next list loads under the same names, which the lookups rely on.
    list->DestroyObject();
    Step();
  }
}

TEST_F(WidgetTest, NestedGroupsSettleInOneFrameAndMoveChildrenOnlyAfterAChange) {
  Load(R"(
    <VerticalLayout name="column" with="SizeFitter" width="340" pivot="top" spacing="10" padding="20">
      <GridLayout name="grid" with="SizeFitter" width="300" cellSize="140 100" spacing="20">
        <Object name="a"/><Object name="b"/><Object name="c"/>
      </GridLayout>
      <HorizontalLayout name="row" with="SizeFitter" fitAxes="Both" spacing="10">
        <Object name="d" size="50 40" pivot="left"/><Object name="e" size="100 60"/>
        <IgnoreLayout name="free" at="7 7" size="500"/>
      </HorizontalLayout>
    </VerticalLayout>)");
  const auto at = [](const char* name) { return Find(name)->LocalPosition(); };
  Step();
  // The grid fits two cells of 140 and a gap of 20 in its 300, so three children make two rows,
  // 220 high. The row is as high as its tallest child, 60. With padding and spacing the column is
  // 20 + 220 + 10 + 60 + 20 = 330.
  EXPECT_EQ(Find("column")->Size(), (Vec2{340, 330}));
  EXPECT_EQ(at("b"), (Vec2{80, 60}));
  EXPECT_EQ(at("c"), (Vec2{-80, -60}));
  EXPECT_EQ(at("row"), (Vec2{0, -280}));
  EXPECT_EQ(at("d"), (Vec2{-80, 0}));
  EXPECT_EQ(at("free"), (Vec2{7, 7}));

  // Nothing in the row has changed its layout, so `e` stays where it is put even though the row
  // itself moves up. Hiding `a` leaves the grid one row of 100, and the column 120 shorter.
  Find("e")->SetLocalPosition({500, 500});
  Find("a")->Hide();
  Step();
  EXPECT_EQ(at("e"), (Vec2{500, 500}));
  EXPECT_EQ(at("c"), (Vec2{80, 0}));
  EXPECT_EQ(Find("column")->Size().y, 210);
}

TEST_F(WidgetTest, AnAspectFitterFitsOrCoversItsParent) {
  Load(R"(<Object size="400 400">
            <AspectFitter name="inside" aspectRatio="2"/>
            <AspectFitter name="over" aspectRatio="2" aspectMode="CoverParent"/>
          </Object>)");
  Step();
  // A 2:1 shape in a square of 400 is bound by the width when it must fit, and by the height when
  // it must cover.
  EXPECT_EQ(Find("inside")->Size(), (Vec2{400, 200}));
  EXPECT_EQ(Find("over")->Size(), (Vec2{800, 400}));
}

}  // namespace
}  // namespace quandrel
