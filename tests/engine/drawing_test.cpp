/*
 * Draws small scenes into a window off the screen and checks the picture, and how much work it
 * took. Show replaces the scene, and Expect compares single points of a screenshot with colours.
 * Other tests count pixels, or read the renderer's statistics to see that a still picture costs
 * nothing and that pictures share draw calls. The last test checks by itself the packing of
 * rectangles into a page.
 */
#include "engine/gpu/renderer.h"
#include "engine/gpu/skyline.h"
#include "engine/input/hit_test.h"
#include "engine/particles/particle_effect.h"
#include "engine/render/label.h"
#include "engine/render/mask.h"
#include "engine/render/mesh_graphic.h"
#include "engine/render/texture.h"
#include "engine/window/window.h"
#include "support/engine_test.h"

namespace quandrel {
namespace {

constexpr uint32_t kR = 0xff0000, kG = 0x00ff00, kB = 0x0000ff, kY = 0xffff00, kW = 0xffffff,
                   kK = 0;

struct Probe {
  Vec2 at;  // in canvas units
  uint32_t color;
};

// Scenes are drawn on black. The picture "quarters" is red and green over blue and yellow.
class Drawing : public EngineTest {
 protected:
  void Show(std::string_view objects) {
    // The old scene must go first, or its objects would be drawn together with the new ones.
    if (scene) scene->DestroyObject();
    const std::string xml = fmt::format(
        R"(<Scene><Image anchor="fill" color="#000" layer="background"/>{}</Scene>)", objects);
    scene = Template::Parse(xml, "workshop/test.xml").Instantiate(Engine::Canvas());
    Step();
  }

  void Expect(const std::vector<Probe>& probes) {
    // One screenshot serves the whole list of probes, so they are checked against the same
    // picture.
    const Bitmap shot = renderer.Screenshot();
    for (const auto& [at, color] : probes) {
      const Vec2 point = Screen::FromWorld(CanvasToWorld(at));
      // Screen points count upwards from the bottom and the rows of a bitmap downwards from the
      // top, hence the turned y.
      const Pixel pixel = shot.At(point.x, shot.height - 1 - static_cast<int>(point.y));
      const Color error = Color::Rgb(color) * 255 - Color(pixel.r, pixel.g, pixel.b);
      // Each channel may be off by less than 4 of 255, which allows for rounding in blending.
      EXPECT_LT(std::max({std::abs(error.r), std::abs(error.g), std::abs(error.b)}), 4)
          << fmt::format("at {} {}: {:02x}{:02x}{:02x}, not {:06x}", at.x, at.y, pixel.r, pixel.g,
                         pixel.b, color);
    }
  }

  // Counts by the red channel alone, which for white shapes on the black ground measures how far a
  // pixel is covered.
  int CountRed(int least, int most = 255) {
    return std::ranges::count_if(renderer.Screenshot().pixels,
                                 [&](Pixel p) { return p.r >= least && p.r <= most; });
  }

  // Stays above the renderer, which is built on it and must be destroyed before it.
  Window window{{.offscreen = true}};
  Renderer renderer{window};
  Ref<Object> scene;
};

TEST_F(Drawing, AFadedFigureLooksLikeItsWholePictureFaded) {
  Show(R"(<SkeletonGraphic rig="human" skins="woman no-shadow" at="0 -300"/>)");
  const Bitmap whole = renderer.Screenshot();
  Show(R"(<SkeletonGraphic rig="human" skins="woman no-shadow" at="0 -300" alpha="0.5"/>)");
  const Bitmap faded = renderer.Screenshot();
  int worst = 0;
  // On black, half the alpha means half the value. If the parts of the figure were faded one by
  // one, those behind would shine through where they overlap, and the difference would exceed the
  // limit.
  for (size_t i = 0; i < whole.pixels.size(); ++i)
    worst = std::max(worst, std::abs(whole.pixels[i].r / 2 - faded.pixels[i].r));
  EXPECT_LT(worst, 4);
}

TEST_F(Drawing, EachFeatureGivesItsPixels) {
  // Some of the numbers: two alphas of 0.5 give 0.25, which on white is 0x40. Blue with the alpha
  // 0x88 over red leaves 255 - 136 = 119, or 0x77, of the red. An offset of -2.5 wraps round and
  // moves the picture by half its width, so red and green change places. Scaling comes before
  // rotation: red at -20 20 goes to 80 80 and then to -80 80. Of two nested masks, one from -100
  // to 100 and one from 0 to 200, the part from 0 to 100 stays visible.
  const std::pair<const char*, std::vector<Probe>> cases[]{
      {R"(<Image art="quarters"/>)",
       {{{-20, 20}, kR}, {{20, 20}, kG}, {{-20, -20}, kB}, {{20, -20}, kY}, {{44, 0}, kK}}},
      {R"(<Image art="quarters" rotation="90" scale="-4 4"/>)", {{{-80, 80}, kR}, {{80, 80}, kB}}},
      {R"(<Image art="panel" size="800 400" dye="paper=#f00"/>)",
       {{{384, 0}, kR}, {{0, 184}, kR}, {{397, 197}, kK}}},
      {R"(<Image art="quarters" size="240 80" tiled="true"/>)",
       {{{-100, 20}, kR}, {{-60, 20}, kG}, {{60, -20}, kB}}},
      {R"(<Image art="quarters" textureOffset="-2.5 0"/>)", {{{-20, 20}, kG}, {{20, 20}, kR}}},
      {R"(<Image art="quarters" fill="top" fillAmount="0.5"/>)",
       {{{-20, 10}, kR}, {{-20, -10}, kK}}},
      {R"(<Image art="quarters" fill="clockwise" fillAmount="0.75"/>)",
       {{{34, 34}, kG}, {{-34, -34}, kB}, {{-20, 20}, kK}}},
      {R"(<Image art="quarters" greyscale="1"/>)", {{{-20, 20}, 0x4c4c4c}}},
      {R"(<Image art="disc" flash="1" flashColor="#00f"/>)", {{{0, 0}, kB}, {{95, 95}, kK}}},
      {R"(<Image size="99" color="#f00"/><Image size="99" color="#0f0" additive="true"/>)",
       {{{0, 0}, kY}}},
      {R"(<Object alpha="0.5"><Image size="99" alpha="0.5"/></Object>)", {{{0, 0}, 0x404040}}},
      {R"(<Image size="99" color="#f00"/><Image anchor="fill" color="#00f8"/>)",
       {{{0, 0}, 0x770088}}},
      {R"(<Image size="99" scale="0 1"/>)", {{{0, 0}, kK}}},
      {R"(<Object order="1"><Image size="99" color="#f00"/></Object><Image size="300"/>
          <Image size="30" color="#00f" layer="drag" order="-5"/>)",
       {{{40, 0}, kR}, {{100, 0}, kW}, {{0, 0}, kB}}},
      {R"(<RectMask size="200"><RectMask size="200" at="100 0"><Image size="900"/></RectMask></RectMask>)",
       {{{50, 0}, kW}, {{-50, 0}, kK}, {{150, 0}, kK}}},
      {R"(<RectMask size="200"><RectMask size="200" at="400 0"><Image size="900"/></RectMask></RectMask>)",
       {{{200, 0}, kK}}},
      {R"(<Image art="disc" with="Mask"><Image size="900" color="#f00"/></Image>)",
       {{{0, 0}, kR}, {{90, 90}, kK}, {{200, 0}, kK}}},
      {R"(<Image art="disc" with="Mask" inverted="true"><Image size="900" color="#f00"/></Image>)",
       {{{0, 0}, kK}, {{90, 90}, kR}, {{200, 0}, kR}}},
      {R"(<Image art="panel" size="800 400" with="Mask"><Image size="900"/></Image>)",
       {{{370, 180}, kW}, {{397, 197}, kK}}},
      {R"(<Image art="glow" scale="4" with="Mask" soft="true"><Image size="900"/></Image>)",
       {{{0, 0}, kW}, {{345, 1}, 0x404040}}},
  };
  for (const auto& [objects, probes] : cases) {
    // Names the template in each failure, since the cases share the same lines of code.
    SCOPED_TRACE(objects);
    Show(objects);
    Expect(probes);
  }
}

TEST_F(Drawing, ALayerEscapesMasksAndAnOrderDoesNotForEyeAndPointerAlike) {
  for (const char* mask : {"RectMask", "Mask"}) {
    // Both children lie outside the mask of 100. The order changes only what is drawn above what,
    // so the first stays cut off; the layer takes the second out of its parent's mask.
    Show(fmt::format(R"(<Image size="100" color="#000" with="{}">
        <Image name="ordered" size="80" at="-200 0" order="3" takesHits="true"/>
        <Image name="lifted" size="80" at="200 0" layer="drag" takesHits="true"/></Image>)",
                     mask));
    Expect({{{-200, 0}, kK}, {{200, 0}, kW}});
    // These are pixels of a screen with two canvas units to each and its middle at 270 480, so 170
    // and 370 are the canvas positions -200 and 200.
    EXPECT_FALSE(Hit({170, 480}));
    EXPECT_EQ(Hit({370, 480}), Find("lifted"));
  }
}

TEST_F(Drawing, OtherShapesOfScreenShowTheWholeStageUnstretched) {
  Show(R"(<Image art="quarters" size="1080 1920"/>)");
  // One screen is too wide for the stage of 1080 by 1920, the other too tall. The corners of the
  // picture must still show, and a point just past its edge, at the side or above, must be black.
  for (const Vec2 size : {Vec2{1280, 720}, Vec2{450, 1050}}) {
    Screen::SetSize(size);
    Expect({{{-530, 950}, kR},
            {{530, -950}, kY},
            {size.x > size.y ? Vec2{560, 0} : Vec2{0, 980}, kK}});
  }
}

TEST_F(Drawing, TurnedEdgesAreSmoothAndTilesMeetWithoutSeams) {
  Show(R"(<Image size="200" rotation="10"/>)");
  // Counts the pixels that are covered in part, which a hard edge would not have.
  EXPECT_GT(CountRed(30, 225), 200);
  // The square of 200 canvas units is 100 pixels wide on this screen, and turning it must not
  // change its area.
  EXPECT_NEAR(CountRed(128), 100 * 100, 60);

  // The flash paints the tiles plain white, so that a darker pixel anywhere can only be a gap
  // between two of them. The uneven scale and offset put the joints between pixels.
  Show(
      R"(<Image art="quarters" anchor="fill" tiled="true" tileScale="0.93" textureOffset="0.13 0.4" flash="1"/>)");
  EXPECT_EQ(CountRed(0, 250), 0);
}

TEST_F(Drawing, DissolveEatsAGraphicAway) {
  Show(R"(<Image name="ghost" size="600"/>)");
  int before = CountRed(128);
  for (const float amount : {0.3f, 0.5f, 0.7f, 1.f}) {
    Find<Image>("ghost")->dissolve = amount;
    // The amounts rise, so each must leave fewer pixels than the last, and 1 must leave none.
    const int left = CountRed(128);
    EXPECT_LT(left, before);
    before = left;
  }
  EXPECT_EQ(before, 0);
}

TEST_F(Drawing, TextShowsItsColoursOutlineAndOnlyWhatIsTyped) {
  Show(
      R"(<Label name="label" text="I&lt;color=#0f0>I" fontSize="400" color="#f00" outline="16" outlineColor="#00f"/>)");
  const Ref<Label> label = Find<Label>("label");
  // The two letters are alike and centred together, so they stand at -x and x; 48 to the right of
  // a stem lies its outline.
  const float x = label->Layout().Glyphs()[1].position.x;
  Expect({{{-x, 0}, kR}, {{x, 0}, kG}, {{x + 48, 0}, kB}});
  // The second letter may appear neither at its old place nor at the raised one, since the hook
  // moves what is shown but does not bring back what is hidden.
  label->visibleCharacters = 1;
  label->glyphHook = [](GlyphQuad& glyph) { glyph.position.y += 400; };
  Expect({{{-x, 0}, kK}, {{-x, 400}, kR}, {{x, 400}, kK}});
}

TEST_F(Drawing, AFrameIsDrawnOnlyWhenSomethingChanged) {
  Show(R"(<Image name="dirt" art="quarters"/>)");
  const Ref<Image> dirt = Find<Image>("dirt");
  Texture& texture = dirt->MakeEditable();
  // The empty action at the start stands for the first frame of the new scene, which must be drawn
  // though nothing else happens. The last one clears the upper 30 rows of a picture 80 pixels
  // wide.
  const Action changes[]{[] {},
                         [&] { dirt->SetLocalPosition({4, 0}); },
                         [&] { dirt->greyscale = 0.5f; },
                         [&] { dirt->greyscale = 0; },
                         [&] { Screen::SetSize({600, 960}); },
                         [&] { std::fill_n(texture.Edit().pixels.begin(), 80 * 30, Pixel{}); }};
  // Made as the game makes them, in a frame's callbacks.
  for (const Action& change : changes) {
    Engine::Post(change);
    Step();
    EXPECT_TRUE(renderer.DrawFrame());
    Step();
    // The second frame after a change is the proof that it was noticed once and did not stay
    // pending.
    EXPECT_FALSE(renderer.DrawFrame());
  }
  // The height 30 is row 10 from the top, among the cleared rows; the lower half keeps its colour.
  Expect({{{-20, 30}, kK}, {{-20, -20}, kB}});
}

// A frame in which nothing ran that could change the picture makes no draw list: a still screen
// costs next to nothing. Whatever runs, and whatever is changed through a setter, makes one.
TEST_F(Drawing, AStillScreenMakesNoDrawList) {
  Show(R"(<Image name="card" art="quarters"/><Label name="title" text="Boo" at="0 300"/>)");
  const Ref<Image> card = Find<Image>("card");
  // Uses up the list that the new scene needs, so the counts below start from a still picture.
  renderer.DrawFrame();
  const auto made = [&] { return renderer.GetStatistics().listsMade; };
  // Runs the frames and returns how many draw lists they caused. The statistics only grow, hence
  // the difference.
  const auto framesMaking = [&](int frames) {
    const int64_t before = made();
    for (int frame = 0; frame < frames; ++frame) {
      Step();
      renderer.DrawFrame();
    }
    return made() - before;
  };
  EXPECT_EQ(framesMaking(10), 0) << "still";
  card->SetLocalPosition({40, 0});
  EXPECT_EQ(framesMaking(10), 1) << "moved once";
  // Both setters are given the value already there, which must count as no change.
  card->SetLocalPosition({40, 0});
  Find<Label>("title")->SetText("Boo");
  EXPECT_EQ(framesMaking(10), 0) << "set as it was";
  // The fade lasts five of the ten frames, and the frames after its end make nothing.
  card->Fade(card, 0.5f, 5 * kFrame);
  EXPECT_EQ(framesMaking(10), 5) << "fading, a list each step";
  // Waiting is free. When the routine runs on, it could change anything, so that one frame makes a
  // list even though this routine does nothing more.
  card->StartRoutine([]() -> Routine { co_await Seconds(3 * kFrame); });
  EXPECT_EQ(framesMaking(10), 1) << "a routine that waits, and then runs on";
  // The same holds for a delayed call, even an empty one.
  card->After(3 * kFrame, [] {});
  EXPECT_EQ(framesMaking(10), 1) << "a delayed call that waits, and then runs";
  Find<Label>("title")->SetText("Boo!");
  EXPECT_EQ(framesMaking(10), 1) << "a new text";
}

// Motion held still between its steps makes a list only on them, and all that steps at one rate
// steps in the same frames, whenever each of them started. What a held figure carries holds too.
TEST_F(Drawing, MotionHeldBetweenItsStepsMakesAListOnlyOnTheSteps) {
  // Both effects step ten times a second but start two frames apart. If each kept its own beat,
  // sixty frames would make about twenty lists. The figure and the clip stand still, with a time
  // scale and a speed of 0, and must add none; nor may the disc that follows the figure's hand.
  Show(R"(
      <ParticleEffect name="early" art="disc" rate="30" life="5" fps="10"/>
      <ParticleEffect name="late" art="disc" rate="30" life="5" fps="10" autoPlay="false"/>
      <SkeletonGraphic name="held" rig="human" skins="woman no-shadow" scale="0.4" timeScale="0">
        <Image art="disc" with="BoneFollower" bone="gripR"/>
      </SkeletonGraphic>
      <Image art="quarters" with="Clip" loop="true" speed="0"><track rotation="0: 0, 1: 90"/></Image>)");
  Step(2);
  Find<ParticleEffect>("late")->Play();
  renderer.DrawFrame();
  const int64_t before = renderer.GetStatistics().listsMade;
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    renderer.DrawFrame();
  }
  const int64_t made = renderer.GetStatistics().listsMade - before;
  // One step either way is allowed, as the second may begin anywhere between two steps.
  EXPECT_GE(made, 9);
  EXPECT_LE(made, 11) << "ten steps in a second";
}

TEST_F(Drawing, EveryRowEditedSinceTheLastFrameShows) {
  Show(R"(<Image name="dirt" art="quarters"/>)");
  Texture& texture = Find<Image>("dirt")->MakeEditable();
  renderer.DrawFrame();
  // Two bands of 16 rows are cleared before the next frame, the lower first. Rows count from the
  // top, so the height 28 is row 12 and -28 is row 68, both cleared; the rows between them must
  // stay. An upload that knew just the latest edit would miss a band.
  for (const int row : {60, 4}) {
    Bitmap& pixels = texture.EditRows(row, row + 16);
    std::fill_n(&pixels.At(0, row), pixels.width * 16, Pixel{});
  }
  Expect({{{-20, 28}, kK}, {{-20, 10}, kR}, {{-20, -10}, kB}, {{-20, -28}, kK}});
}

TEST_F(Drawing, APhotographOfAHiddenObjectShowsOnAMesh) {
  Show(
      R"(<Object name="tiles" size="160 80" at="3000 0" rotation="30" active="false"><Image art="quarters" at="-40 0"/></Object>
          <Image size="100" at="200 0"/><MeshGraphic name="page" size="800 400"/>)");
  const Ref<MeshGraphic> page = Find<MeshGraphic>("page");
  page->texture = std::make_shared<Texture>();
  // The object is inactive, far off the screen and turned, yet it is photographed upright and at
  // its own size.
  page->texture->Photograph(*Find("tiles"));
  page->MakeGrid(4, 2);
  // The page shows the photograph five times enlarged: the point -300 100 is -60 20 in it, in the
  // red quarter. Its right half was empty and stays transparent, so the white square behind shows
  // through.
  Expect({{{-300, 100}, kR}, {{-100, -100}, kY}, {{200, 0}, kW}});

  // The grid has far fewer corners than this index asks for. The mesh is then left out as a whole,
  // with an error, and is not drawn in part.
  page->indices.back() = 999;
  Expect({{{-300, 100}, kK}});
  EXPECT_THAT(errors.Take(), testing::ElementsAre(testing::HasSubstr("indices")));
}

TEST_F(Drawing, PicturesShareADrawCallAndStaleOnesMakeRoom) {
  Screen::SetSize({1080, 1920});
  Show(
      R"(<Image name="panel" art="panel"/><Image art="disc" at="300 0" additive="true"/><Label text="Boo" at="0 300" outline="4"/>)");
  for (int shade = 0; shade < 900; ++shade) {
    // Each shade makes a differently dyed picture, and the photograph has it drawn. Nine hundred
    // of them would need ever more pages if those no longer in use kept their room.
    Find<Image>("panel")->SetDyes(Dyes().Set("paper", Color::Rgb(shade)));
    Texture().Photograph(*Find("panel"));
    ASSERT_LE(renderer.GetStatistics().texturePages, 2);
  }
  renderer.DrawFrame();
  EXPECT_EQ(renderer.GetStatistics().drawCalls, 2);  // the backdrop, and the rest
  // The colour 899 is the last shade of the loop, so the panel shows its newest dye and not an
  // older picture from the same page.
  Expect({{{0, 0}, 899}, {{300, 0}, kW}});
}

TEST(Skyline, FillsMostOfAPageWithNoOverlap) {
  Skyline page(512);
  std::vector<Rect> placed;
  float area = 0;
  for (int i = 0; i < 400; ++i) {
    // Mixed sizes from 4 to 64 by 4 to 74 that are the same in each run. Together they cover about
    // twice the page, so some are bound to find no room.
    const int width = 4 + i * 37 % 61, height = 4 + i * 53 % 71;
    const auto spot = page.Place(width, height);
    // Not the end of the test: a smaller rectangle may still fit after a larger one has been
    // turned away.
    if (!spot) continue;
    const Rect rect{Vec2(spot->x, spot->y), Vec2(spot->x + width, spot->y + height)};
    ASSERT_LE(std::max(rect.max.x, rect.max.y), 512);
    // Compares with each rectangle placed so far; sharing an edge is allowed, since that
    // intersection is empty.
    for (const Rect& other : placed) ASSERT_TRUE(other.Intersection(rect).Empty());
    placed.push_back(rect);
    area += width * height;
  }
  EXPECT_GT(area, 0.7f * 512 * 512);
}

}  // namespace
}  // namespace quandrel
