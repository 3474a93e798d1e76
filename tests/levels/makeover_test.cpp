/*
 * Builds a small level with a picture to erase, one to reveal, a foam layer and two tools, then
 * drives it by finger or by moving a bare tip object. The constructor loads the level and steps
 * one frame before each test. Init then ties a picture to its tip, or a tool to what it works on,
 * and the results are read from pixels, ratios and correctTool.
 */
#include "components/pointer_test.h"
#include "engine/engine.h"
#include "levels/kit/makeover/makeover_level.h"

namespace quandrel {
namespace {

// Counts the drops of wrong tools in place of the base's own response, so that a test can tell a
// refused tool from an unfinished one.
class TestMakeover : public MakeoverLevel {
 public:
  void DropWrongTool() override { ++wrongDrops; }
  int wrongDrops = 0;

 private:
  std::string GetStepName() const override { return "test"; }
};
// The markup below names this class as its root element, so it has to be registered before a
// fixture loads it.
REGISTER_COMPONENT(TestMakeover);

class MakeoverTest : public PointerTest {
 protected:
  MakeoverTest() {
    Load(R"(<TestMakeover name="level" panels="tray">
              <Image name="dirt" art="makeover/socket" with="ErasableImage" brushSize="20" clearedRatio="0.4"/>
              <Image name="paint" art="makeover/socket" with="RevealableImage" brushSize="20"/>
              <FoamManager name="foam" maxAmount="3"><FoamBlob name="washingFoamPref"/></FoamManager>
              <Object name="tray">
                <Tool name="cloth" kind="DragToEditTool" at="-300 0" offset="0 0"
                      progressFill="meter" onUnfinished="reminder.Show"/>
                <Tool name="sprayer" kind="FoamSprayer" at="300 0" offset="0 0"/>
              </Object>
              <Image name="meter" art="makeover/gauge" fill="bottom"/>
              <Object name="reminder" active="false"/>
              <Object name="loneTip" at="-40 40"/>
              <HeartBar name="barHeart"/>
              <ThumbSign name="handSign"/>
            </TestMakeover>)");
    Step();
  }

  // From the picture's middle, y up.
  static int AlphaAt(std::string_view image, int x, int y) {
    // Bitmap rows count downwards, hence the minus for y. With 2 pixels to a unit, the point (10,
    // 40) is read 20 pixels right of the middle and 80 above it.
    const Bitmap& pixels = Find<Image>(image)->GetTexture()->Pixels();
    const float density = pixels.width / Find(image)->Size().x;
    return pixels.At(pixels.width / 2 + x * density, pixels.height / 2 - y * density).a;
  }

  void MoveTip(Vec2 to) {
    Find("loneTip")->SetLocalPosition(to);
    Step();
  }
};

TEST_F(MakeoverTest, BrushLeavesAnUnbrokenStrokeOnceTheTipHasMovedHalfItsSize) {
  const auto dirt = Find<ErasableImage>("dirt");
  const auto paint = Find<RevealableImage>("paint");
  dirt->Init(Find("loneTip"));
  paint->Init(Find("loneTip"));
  Step();
  // From -40 to -32 is 8 units, less than half the brush size of 20, so nothing may be brushed
  // yet.
  MoveTip({-32, 40});
  EXPECT_EQ(dirt->ModifiedRatio(), 0);

  MoveTip({40, 40});
  // Samples 5 units apart would show a gap between stamps, and starting at -55 checks that the
  // stroke covers the place it began at, -40.
  for (int x = -55; x <= 45; x += 5) {
    EXPECT_EQ(AlphaAt("dirt", x, 40), 0) << x;
    EXPECT_EQ(AlphaAt("paint", x, 40), 255) << x;
  }
  EXPECT_EQ(AlphaAt("dirt", 0, -40), 255);
  EXPECT_EQ(AlphaAt("paint", 0, -40), 0);

  const float once = paint->ModifiedRatio();
  MoveTip({-40, 40});
  EXPECT_NEAR(paint->ModifiedRatio(), once, 0.01f) << "a pixel counts only once";
  EXPECT_EQ(dirt->ModifiedRatio(), paint->ModifiedRatio());

  paint->RevealAll();
  EXPECT_EQ(AlphaAt("paint", 0, -40), 255);
  // Showing the whole picture at once is not the same as finishing it by brush.
  EXPECT_FALSE(paint->IsDone());
}

TEST_F(MakeoverTest, ToolStaysArmedUntilItIsLetGoWithEnoughDone) {
  const auto cloth = Find<DragToEditTool>("cloth");
  cloth->Init(Find<ErasableImage>("dirt"));
  // One pass across the middle clears too little: the cloth goes home still armed, and
  // onUnfinished shows the reminder.
  Drag({-300, 0}, {70, 0});
  EXPECT_TRUE(cloth->correctTool);
  EXPECT_THAT(PlaceOf(cloth), IsAt(-300, 0));
  EXPECT_TRUE(Find("reminder")->IsActiveSelf());
  EXPECT_NEAR(Find<Image>("meter")->fillAmount, 0.7f, 0.25f);

  Carry({-300, 0}, {-900, 45});  // far outside the picture
  for (const Vec2 point : {Vec2{70, 45}, {70, -45}, {-70, -45}}) MoveTo(point, 2);
  EXPECT_TRUE(cloth->correctTool);
  // Enough is cleared by now, yet the tool stays armed while it is held; only letting go ends it.
  Release();
  EXPECT_FALSE(cloth->correctTool);
  EXPECT_EQ(Find<TestMakeover>("level")->wrongDrops, 0);

  Drag({-300, 0}, {0, 0});
  EXPECT_EQ(Find<TestMakeover>("level")->wrongDrops, 1) << "a finished tool is a wrong one";
}

// Armed and left alone, the tools and their pictures have nothing drawn again, and still brush.
TEST_F(MakeoverTest, ToolsWaitingForAStrokeChangeNothing) {
  Find<DragToEditTool>("cloth")->Init(Find<ErasableImage>("dirt"));
  Find<FoamSprayer>("sprayer")->Init(Find<FoamManager>("foam"));
  // Frames right after Init may still change something, so the count is taken after two steps.
  Step(2);
  const uint64_t before = Engine::Changes();
  Step(30);
  EXPECT_EQ(Engine::Changes(), before);
  Drag({-300, 0}, {40, 0});
  EXPECT_GT(Find<ErasableImage>("dirt")->ModifiedRatio(), 0);
}

TEST_F(MakeoverTest, FoamCountsOnlyWhereThereIsNone) {
  const auto sprayer = Find<FoamSprayer>("sprayer");
  sprayer->Init(Find<FoamManager>("foam"));
  Press({300, 0});
  // The path comes back to its own foam: 100 is 10 units from 90, and 10 is 10 units from 0. Five
  // stops therefore stay short of the maxAmount of 3.
  for (const float x : {0.f, 40.f, 90.f, 100.f, 10.f}) MoveTo({x, 0}, 2);
  Release();
  EXPECT_TRUE(sprayer->correctTool);
  Drag({300, 0}, {0, 100});
  EXPECT_FALSE(sprayer->correctTool);
}

TEST_F(MakeoverTest, SecondFingerCannotTakeAnotherTool) {
  Carry({-300, 0}, {-300, 300});
  Input::Press(1, OnScreen({300, 0}));
  Step();
  Input::Move(1, OnScreen({300, 300}));
  Step(2);
  EXPECT_THAT(PlaceOf(Find("sprayer")), IsAt(300, 0));
  Input::Release(1, OnScreen({300, 300}));
  Release();
  // The cloth was never given a picture, so its own drop is a wrong one; a second count would mean
  // that the other finger had carried the sprayer.
  EXPECT_EQ(Find<TestMakeover>("level")->wrongDrops, 1);
}

}  // namespace
}  // namespace quandrel
