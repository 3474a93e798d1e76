/*
 * Tests the widgets of a find-the-object scene: tappable targets and switches, the card that shows
 * a found thing, the dialog bubble, warped text and images fitted to a frame. Most tests load
 * markup, trigger one widget and run time on until its animation has passed a known point. The
 * card tests share one scene and compare places in canvas units.
 */
#include "components/level_dialog.h"
#include "components/object_tappable.h"
#include "components/pointer_test.h"
#include "components/scale_helpers.h"
#include "components/target_object_ui.h"
#include "components/warp_text_mesh.h"

namespace quandrel {
namespace {

class FindWidgets : public PointerTest {
 protected:
  // The thing ends up at {270, -70}: its own {100, -50} doubled by the picture's scale, plus the
  // picture's {70, 30}.
  Ref<TargetObjectUI> LoadCard() {
    Load(R"(<Object>
      <Object name="picture" at="70 30" scale="2"><Object name="thing" at="100 -50"/></Object>
      <TargetObjectUI name="card" at="-300 -600">
        <Object name="maskImgRect" active="false"><Image name="contentImg"/></Object>
        <Label name="txtCountObject"/>
      </TargetObjectUI>
    </Object>)");
    return Find<TargetObjectUI>("card");
  }

  const Sprite large = Sprite::Find("ui/panel");
};

TEST_F(FindWidgets, ATargetAnswersOnceAndAOneTimeSwitchGetsOutOfTheWay) {
  Load(R"(<Object>
    <LevelAction name="open"/> <Object name="circle" active="false"/> <Object name="lid"/>
    <ObjectTappable name="coin" size="200" isTargetObject="true" correctCircles="circle"/>
    <ObjectTappable size="200" isSwitchObject="true" tapOnce="true" disableSceneObjects="lid"
                    interactAction="open"/>
  </Object>)");
  const int& finds = CountRaises(Find<ObjectTappable>("coin")->OnTargetTapEvent);
  // The switch, loaded after the coin, takes the first tap. It then gives way, so the second tap
  // reaches the coin, and the third must not count as another find.
  Tap({});
  EXPECT_FALSE(Find("lid")->IsActiveSelf());
  EXPECT_TRUE(Find<LevelAction>("open")->IsDone());
  EXPECT_EQ(finds, 0);
  Tap({});
  Tap({});
  EXPECT_EQ(finds, 1);
  EXPECT_TRUE(Find("circle")->IsActiveSelf());
}

TEST_F(FindWidgets, ACardFramesItsThingHoweverThePictureIsPannedOrZoomed) {
  const auto card = LoadCard();
  card->Initialize(Find("picture"), Find("thing"), large, false);
  EXPECT_THAT(PlaceOf(Find("maskImgRect")), IsAt(270, -70));
  RunFor(1);
  // The content is shifted by the thing's offset within the picture, without the zoom: -300 - 100
  // and -600 + 50. That puts the thing itself in the middle of the card at {-300, -600}.
  EXPECT_THAT(PlaceOf(Find("contentImg")), IsAt(-400, -550));
  EXPECT_EQ(Find("maskImgRect")->GetSorting(), Sorting{});
}

// A thing with a picture of its own sits wholly inside its card, clear of the frame, in its own
// shape; one that fits already keeps its size.
TEST_F(FindWidgets, AThingsOwnPictureFitsInsideItsCard) {
  const auto card = LoadCard();
  Find("maskImgRect")->SetSize({130, 130});
  card->Initialize(Find("picture"), Find("thing"), large, true);
  const Vec2 native = large.Size();
  const Vec2 shown = Find("contentImg")->Size();
  // The picture has to be larger than the card, or the checks below would pass without any
  // shrinking.
  ASSERT_GT(native.x, 130);
  EXPECT_LE(std::max(shown.x, shown.y), 100);
  EXPECT_NEAR(shown.x / shown.y, native.x / native.y, 0.01);

  const Sprite small = Sprite::Find("icon:coin");
  Find("maskImgRect")->SetSize({400, 400});
  ASSERT_LT(std::max(small.Size().x, small.Size().y), 300);
  card->Initialize(Find("picture"), Find("thing"), small, true);
  EXPECT_THAT(Find("contentImg")->Size(), IsAt(small.Size().x, small.Size().y));
}

TEST_F(FindWidgets, ACountedFindComesByWayOfACloseUpAndShrinksToItsSlot) {
  const auto card = LoadCard();
  card->InitializeNoMaskTarget(Find("thing"), large, {0, 1}, 3);
  // World {0, 1} is canvas {0, 192}, where the picture is shown close up before it goes on to the
  // card.
  RunFor(0.75f);
  EXPECT_THAT(PlaceOf(Find("contentImg")), IsAt(0, 192));
  RunFor(1);
  EXPECT_THAT(PlaceOf(Find("contentImg")), IsAt(-300, -600));
  EXPECT_THAT(Find("contentImg")->Size(), IsAt(130, 130));
  EXPECT_EQ(Find<Label>("txtCountObject")->Text(), "3");
}

TEST_F(FindWidgets, ANewLineOutlastsTheOneItReplaces) {
  const auto bubble = Load(R"(<LevelDialog><Label name="messageText"/></LevelDialog>)");
  EXPECT_EQ(bubble->Alpha(), 0);
  bubble->Get<LevelDialog>()->ShowDialog("Boo", 1);
  RunFor(0.8f);
  bubble->Get<LevelDialog>()->ShowDialog("Eek", 2);
  // The first line was due to end about 0.2 s into the second. Its ending must not hide the
  // bubble, which stays fully visible for the 2 s of the new line and then fades.
  RunFor(1.9f);
  EXPECT_EQ(bubble->Alpha(), 1);
  RunFor(0.7f);
  EXPECT_EQ(bubble->Alpha(), 0);
}

TEST_F(FindWidgets, WarpedLettersFollowTheCurveAndAnEmptyLabelIsHarmless) {
  const auto label =
      Load(R"(<Label with="WarpTextMesh" vertexCurve="0 0, 0.5 1, 1 0" curveScale="40"/>)")
          ->Get<Label>();
  // Runs the label's glyph hook directly on a made-up glyph on the baseline, so the warp can be
  // read without drawing anything.
  const auto warped = [&](float x) {
    GlyphQuad glyph{.position = {x, 0}};
    label->glyphHook(glyph);
    return glyph;
  };
  // The label has no text yet, so its bounds have no width to place a glyph along; the result must
  // still be a finite number.
  Step();
  EXPECT_TRUE(std::isfinite(warped(0).position.y + warped(0).rotation));

  label->SetText("Over the rainbow");
  const Rect bounds = label->Layout().Bounds();
  // The curve peaks at 1 halfway along, and a curveScale of 40 turns that into a lift of 40.
  // Letters tilt one way on the rising half and the other way on the falling half.
  EXPECT_NEAR(warped(bounds.Center().x).position.y, 40, 0.1);
  EXPECT_GT(warped(bounds.At({0.25f, 0}).x).rotation, 5);
  EXPECT_LT(warped(bounds.At({0.75f, 0}).x).rotation, -5);
}

TEST_F(FindWidgets, AnImageIsScaledToTheTighterSideOfItsBounder) {
  Load(R"(<ScaleImageToFit name="fit">
    <Image name="image" art="ui/panel"/> <Object name="imageBounder" size="400 100" scale="2"/>
    <FollowLocalScale name="shadow" target="image"/>
  </ScaleImageToFit>)");
  Find<ScaleImageToFit>("fit")->Fit();
  Step();
  // The bounder measures 800 by 200 with its scale, so height is the tighter side. The shadow
  // copies the image's scale, and its x is used with the picture's height because the scaling is
  // uniform.
  EXPECT_FLOAT_EQ(Find("shadow")->Scale().x * large.Size().y, 200);
}

}  // namespace
}  // namespace quandrel
