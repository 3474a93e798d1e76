/*
 * Tests an eraser, an image pinned at two points, a dialog and a bar of toggles, all loaded from
 * templates. Eraser compares counts of cleared pixels with the texture itself. ToolBar gathers
 * selection callbacks in a string that Press hands back. Results are read after Step or RunFor
 * where the widget needs frames to catch up.
 */
#include "components/dialog.h"
#include "components/erasable_object.h"
#include "components/image_pin_two_point.h"
#include "components/item_toggle.h"
#include "engine/input/input.h"
#include "support/engine_test.h"

namespace quandrel {
namespace {

Vec2 OnScreen(Vec2 canvasPoint) { return Screen::FromWorld(CanvasToWorld(canvasPoint)); }

// An opaque picture of 80 x 80 pixels, shown at twice its size.
class Eraser : public EngineTest {
 protected:
  Eraser() { Step(); }

  // Pixels count from the bottom left: (10, 70) is (-60, 60) on the canvas, and IsClear looks for
  // it in row 79 - 70 = 9 of the texture.
  static Vec2 AtPixel(float x, float y) { return CanvasToWorld(Vec2{x - 40, y - 40} * 2); }
  bool IsClear(int x, int y) const {
    return eraser->image->GetTexture()->Pixels().At(x, 79 - y).a == 0;
  }
  void RubTo(float x, float y) {
    Input::Move(0, Screen::FromWorld(AtPixel(x, y)));
    Step(2);
  }

  Ref<ErasableObject> eraser =
      Load(R"(<Image art="swatches/quarters" size="160" with="ErasableObject"
                     mouseEraserRadius="4"/>)")
          ->Get<ErasableObject>();
};

TEST_F(Eraser, CountsEachPixelOnceAndNothingOffThePicture) {
  // A disc of radius 2 covers 1 + 4 + 4 + 4 = 13 pixels, and at the corner 6 of them lie inside. A
  // centre off the picture clears nothing, even where its radius reaches back in. That makes 19 of
  // 80 * 80.
  EXPECT_EQ(eraser->Erase(AtPixel(10, 70), 2), 13);
  EXPECT_TRUE(IsClear(10, 70));
  EXPECT_EQ(eraser->Erase(AtPixel(10, 70), 2), 0);
  EXPECT_EQ(eraser->Erase(AtPixel(80, 40), 5), 0);
  EXPECT_EQ(eraser->Erase(AtPixel(0, 0), 2), 6);
  Step();
  EXPECT_FLOAT_EQ(eraser->clearRate(), 19 / 6400.f);

  // The farthest corner is about 57 pixels away, so a radius of 60 covers the whole picture.
  eraser->Erase(AtPixel(40, 40), 60);
  Step();
  EXPECT_TRUE(eraser->IsErasedCompletely(1));
  eraser->Reset();
  Step();
  EXPECT_EQ(eraser->clearRate(), 0);
}

TEST_F(Eraser, AShallowStrokeIsUnbrokenAndEndsAtItsEndPoint) {
  eraser->eraseByHand = true;
  Input::Press(0, Screen::FromWorld(AtPixel(5, 20)));
  Step();
  RubTo(45, 21);
  // The eraser's radius of 4 carries the end point, 45, on to 49 and no further.
  for (int x = 5; x <= 49; ++x) EXPECT_TRUE(IsClear(x, 21)) << x;
  for (int x = 50; x < 80; ++x) EXPECT_FALSE(IsClear(x, 21)) << x;

  RubTo(45, 200);
  RubTo(45, 70);
  EXPECT_TRUE(IsClear(45, 70));
  EXPECT_FALSE(IsClear(45, 45)) << "leaving the picture ends the stroke";
}

using Widgets = EngineTest;

TEST_F(Widgets, APinnedImageReachesBothTargetsEvenAfterTheyHaveMet) {
  Load(R"(<Object>
    <Object name="hand" at="100 100"/>
    <Object name="hook" at="100 100"/>
    <Image name="rope" size="100 10" with="ImagePinTwoPoint">
      <firstPin localPin="start" pinTo="hand"/>
      <secondPin localPin="end" pinTo="hook"/>
      <Object name="start" at="-50 0"/>
      <Object name="end" at="50 0"/>
    </Image>
  </Object>)");
  Step();
  // Until now the targets shared one point, a length of 0. They are now 500 apart (300 by 400), so
  // pins 100 apart need a scale of 5.
  Find("hook")->SetLocalPosition({-200, 500});
  Step();
  EXPECT_LT(Distance(Find("start")->Position(), Find("hand")->Position()), 1e-4);
  EXPECT_LT(Distance(Find("end")->Position(), Find("hook")->Position()), 1e-4);

  // With both pins on one spot there is no length to scale by, and the last scale of 5 stays.
  Find("end")->SetLocalPosition({-50, 0});
  Step();
  EXPECT_NEAR(Find("rope")->Scale().x, 5, 1e-3);
}

TEST_F(Widgets, ANewLineOfDialogOutlivesTheOldOnesEnd) {
  Load("<InterfaceSystem/>");
  const auto dialog =
      Load(R"(<Dialog><Label name="dialogText" with="LocalizeText"/></Dialog>)")->Get<Dialog>();
  dialog->ShowDialog("english_key", 0, 1);
  RunFor(0.5f);
  // This line waits 0.2 seconds and lasts 2, so it runs from 0.7 to 2.7. The first line's end at
  // 1.0 falls inside that and must not hide it.
  dialog->ShowDialog("spanish_key", 0.2f, 2);
  RunFor(0.1f);
  EXPECT_EQ(Find<Label>("dialogText")->Text(), "English");
  RunFor(1.5f);
  EXPECT_EQ(Find<Label>("dialogText")->Text(), "Español");
  EXPECT_EQ(dialog->Alpha(), 1);
  RunFor(1);
  EXPECT_EQ(dialog->Alpha(), 0);
}

class ToolBar : public EngineTest {
 protected:
  ToolBar() {
    for (const Ref<ItemToggle>& toggle : bar->itemToggles) {
      // toggle is copied into the callback, because the loop's reference is gone when the callback
      // runs.
      toggle->onSelect = [this, toggle] { calls += "+" + toggle->Name(); };
      toggle->onDeselect = [this, toggle] { calls += "-" + toggle->Name(); };
    }
  }

  std::string Press(std::string_view name) {
    Input::Press(0, OnScreen(Find(name)->LocalPosition()));
    Step();
    Input::Release(0, Input::PointerPosition());
    Step();
    // Emptying calls makes a result hold what was raised since the last Press, including by calls
    // made between the two.
    return std::exchange(calls, "");
  }

  Ref<ItemToggleManager> bar = Load(R"(<ItemToggleManager>
    <Repeat each="axe mask" as="tool">
      <ItemToggle name="{tool}" at="{i * 200} 0">
        <Image name="background" size="100"/>
        <Object name="selectedMark" active="false"/>
        <Object name="completedMark" active="false"/>
      </ItemToggle>
    </Repeat>
  </ItemToggleManager>)")
                                   ->Get<ItemToggleManager>();
  std::string calls;
};

TEST_F(ToolBar, HoldsOneSelectionAndIgnoresPressesWhenLockedOrComplete) {
  EXPECT_EQ(Press("axe"), "+axe");
  EXPECT_EQ(Press("mask"), "-axe+mask");
  EXPECT_EQ(Press("mask"), "-mask");
  EXPECT_FALSE(bar->currentToggle);

  Press("axe");
  bar->SetInteractable(false, true);
  EXPECT_EQ(Press("mask"), "-axe");
  bar->SetInteractable(true, true);
  Find<ItemToggle>("mask")->SetComplete();
  // Drops anything SetComplete has raised, so that the press is judged alone.
  calls.clear();
  EXPECT_EQ(Press("mask"), "");
}

TEST_F(ToolBar, SelectingTheCurrentItemAgainLeavesItSelected) {
  Find<ItemToggle>("axe")->canDeselect = false;
  Press("axe");
  EXPECT_EQ(Press("axe"), "+axe");
  EXPECT_TRUE(Find("axe/selectedMark")->IsActiveSelf());
}

}  // namespace
}  // namespace quandrel
