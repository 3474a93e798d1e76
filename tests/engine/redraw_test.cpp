// A frame draws again only where it changed: what it leaves must match a whole new picture.
#include "engine/gpu/damage.h"
#include "engine/gpu/renderer.h"
#include "engine/particles/particle_effect.h"
#include "engine/render/image.h"
#include "engine/render/label.h"
#include "engine/render/texture.h"
#include "engine/window/window.h"
#include "support/engine_test.h"

namespace quandrel {
namespace {

// Each named object stands for another way of drawing, and the tests find and change them by these
// names. The puff has autoPlay off, so its particles come only once a test plays it.
constexpr const char* kRoom = R"(<Scene>
  <Image anchor="fill" color="#203" layer="background"/>
  <Image name="card" art="quarters" at="-200 300"/>
  <Label name="title" text="Boo" at="0 600" fontSize="90" outline="6"/>
  <Object name="popup" at="0 -250"><Image art="panel" size="500 300"/><Label text="Yes?" fontSize="60"/></Object>
  <RectMask name="window" size="300 300" at="250 200"><Image art="quarters" size="400 400"/></RectMask>
  <Image name="lens" art="disc" with="Mask" at="-250 -650"><Image art="quarters" size="300 300"/></Image>
  <Image name="tiles" art="quarters" tiled="true" size="400 200" at="200 -650"/>
  <SkeletonGraphic name="figure" rig="human" skins="woman no-shadow" scale="0.4" at="300 -300" alpha="0.6"/>
  <PuffEffect name="puff" at="-200 -100" autoPlay="false"/>
</Scene>)";

// Renderer is built from window, so window must stay declared before it. As members, both exist
// before the constructor's body fills the canvas.
class Redraw : public EngineTest {
 protected:
  Redraw() {
    Add(kRoom);
    Step();
  }

  // Where the workshop's pictures are found.
  static void Add(std::string_view xml) {
    // The path names no file to be read, since the XML is handed over as text; it only says where
    // the text is taken to lie.
    Template::Parse(xml, "workshop/test.xml").Instantiate(Engine::Canvas());
  }

  // Pixels that differ between what the window shows and a picture drawn whole, by more than the
  // rounding of a layer drawn aside. That picture is of the scene as it is, or of the shapes as
  // they were last drawn, which may lag less than a pixel behind.
  int Stale(bool asDrawn = false) {
    // The shown frame is taken before the whole picture is asked for, so that drawing the latter
    // can't alter what is being compared.
    const Bitmap shown = renderer.LastFrame();
    const Bitmap whole = asDrawn ? renderer.LastFrameRedrawn() : renderer.Screenshot();
    // The loop below walks both pictures with one index, so their sizes must agree. The -1 can't
    // pass for a clean result, as the tests expect exactly 0.
    if (shown.width != whole.width || shown.height != whole.height) return -1;
    int stale = 0;
    for (size_t i = 0; i < shown.pixels.size(); ++i) {
      const Pixel a = shown.pixels[i], b = whole.pixels[i];
      // A pixel counts once, by its worst colour channel, and alpha is left out. Red 10 against 12
      // differs by 2 and is let through; 10 against 13 adds one to the count.
      stale += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 2;
    }
    return stale;
  }

  Window window{{.offscreen = true}};
  Renderer renderer{window};
};

// The changes pile up: each starts from the scene that the one before it left, so their order
// matters. The card is destroyed only after the last change that looks it up, and the new screen
// shape comes at the end because it affects everything.
TEST_F(Redraw, WhatChangedLeavesNothingStale) {
  const std::pair<const char*, Action> changes[]{
      {"a picture moves", [] { Find("card")->SetLocalPosition({-150, 340}); }},
      {"a popup fades", [] { Find("popup")->SetAlpha(0.4f); }},
      {"a popup closes", [] { Find("popup")->Hide(); }},
      {"a text changes", [] { Find<Label>("title")->SetText("Boo!!"); }},
      {"a box mask moves", [] { Find("window")->SetLocalPosition({200, 150}); }},
      {"a shaped mask moves", [] { Find("lens")->SetLocalPosition({-200, -600}); }},
      {"tiles slide", [] { Find<Image>("tiles")->textureOffset = {0.3f, 0.1f}; }},
      {"a faded figure fades more", [] { Find("figure")->SetAlpha(0.3f); }},
      {"a picture is repainted",
       [] {
         // Blanks the first 20 rows' worth of pixels while the card stays where it is, so the
         // redraw has to come from the picture's new content and not from a move.
         Texture& texture = Find<Image>("card")->MakeEditable();
         std::fill_n(texture.Edit().pixels.begin(), texture.Pixels().width * 20, Pixel{});
       }},
      {"a picture crosses tiles as they slide",
       [] {
         Find("card")->SetLocalPosition({200, -650});
         Find<Image>("tiles")->textureOffset = {0.5f, 0.1f};
       }},
      {"things all over change at once",
       [] {
         // Puts card, window, lens, tiles, figure and title back as kRoom had them, all in one
         // frame, so that many separate places are damaged together. The popup stays hidden.
         Find("card")->SetLocalPosition({-200, 300});
         Find("window")->SetLocalPosition({250, 200});
         Find("lens")->SetLocalPosition({-250, -650});
         Find<Image>("tiles")->textureOffset = {};
         Find("figure")->SetAlpha(0.6f);
         Find<Label>("title")->SetText("Boo");
       }},
      {"a picture goes", [] { Find("card")->DestroyObject(); }},
      {"a picture comes", [] { Add(R"(<Image art="disc" at="0 100"/>)"); }},
      {"the screen changes shape", [] { Screen::SetSize({600, 900}); }},
  };
  // Gives the first change a shown frame to differ from; without it, that change would be part of
  // a frame drawn whole.
  renderer.DrawFrame();
  for (const auto& [name, change] : changes) {
    // As the game's own code would, in work that the engine runs.
    Engine::Post(change);
    Step();
    // DrawFrame tells whether it drew. Checking this as well as the pixels catches a change that
    // was overlooked but happens to look alike.
    EXPECT_TRUE(renderer.DrawFrame()) << name;
    EXPECT_EQ(Stale(), 0) << name;
  }
}

TEST_F(Redraw, ParticlesLeaveNoTrail) {
  renderer.DrawFrame();
  const Ref<ParticleEffect> puff = Find<ParticleEffect>("puff");
  puff->Play();
  // The limit of 600 frames turns an effect that doesn't end into a failure at the assertion
  // below, where an open loop would hang.
  for (int frame = 0; frame < 600 && puff->IsPlaying(); ++frame) {
    Step();
    renderer.DrawFrame();
  }
  ASSERT_FALSE(puff->IsPlaying());
  // One more frame after the effect has stopped, so that the places of the last particles are
  // drawn over before the comparison.
  Step();
  renderer.DrawFrame();
  EXPECT_EQ(Stale(), 0);
}

// Scale, turn and fade change together and ever more slowly, so the late frames move edges by far
// less than a pixel. Errors that each seem too small to draw must not add up to a visible rim.
TEST_F(Redraw, ShapesThatGrowSlowlyLeaveNoEdgesBehind) {
  Add(R"(<Object name="board" at="0 -600"><Image art="panel" size="500 300" sliceScale="0.5"/><Label text="Psst!" fontSize="60"/><SkeletonGraphic rig="human" skins="woman no-shadow" scale="0.2" at="0 200"/></Object>)");
  const Ref<Object> board = Find("board");
  renderer.DrawFrame();
  for (int frame = 0; frame <= 60; ++frame) {
    // At frame 0 this is 0, giving scale 0.7, a turn of 3 and alpha 0.5. At frame 30 it is already
    // 0.875, giving scale 0.9625, and at frame 60 it is 1, the board at rest.
    const float done = 1 - std::pow(1 - frame / 60.f, 3.f);  // easing out, as popups open
    board->SetScale(0.7f + 0.3f * done);
    board->SetLocalRotation(3 * (1 - done));
    board->SetAlpha(0.5f + 0.5f * done);
    Step();
    renderer.DrawFrame();
    // Compares with the shapes as last drawn, because a move too small to show is held back on
    // purpose and would differ from the scene as it is.
    ASSERT_EQ(Stale(true), 0) << "frame " << frame;
  }
}

TEST_F(Redraw, MotionDrawsOnceItAmountsToAStep) {
  renderer.DrawFrame();
  const Ref<Object> card = Find("card");
  // The least move that is shown is in pixels, while positions are in canvas units, hence the
  // division.
  const float step = kLeastShownMove / Screen::PixelsPerCanvasUnit();
  int drawn = 0;
  for (int frame = 1; frame <= 12; ++frame) {
    // Reckoned from the start each time, not from the last frame. Three frames make 0.9 of a step
    // and draw nothing; the fourth makes 1.2 and draws. The count then begins anew from the drawn
    // place, so draws fall on frames 4, 8 and 12.
    card->SetLocalPosition(Vec2{-200, 300} + Vec2{step * 0.3f, -step * 0.1f} * frame);
    Step();
    if (renderer.DrawFrame()) {
      ++drawn;
      EXPECT_EQ(frame % 4, 0) << "drawn after " << frame << " moves of 0.3 steps";
      // Right after a draw nothing lags, so the stricter comparison with the scene as it is must
      // hold here.
      EXPECT_EQ(Stale(), 0);
    }
  }
  EXPECT_EQ(drawn, 3);
}

TEST_F(Redraw, AFadeDrawsOnceItAmountsToAShade) {
  renderer.DrawFrame();
  const Ref<Object> card = Find("card");
  int drawn = 0;
  for (int frame = 1; frame <= 12; ++frame) {
    // One shade of 255 less in each frame, so the frame number is also the number of shades faded.
    card->SetAlpha(1 - frame / 255.f);
    Step();
    if (renderer.DrawFrame()) {
      ++drawn;
      EXPECT_EQ(frame % kLeastShownShade, 0) << "drawn after " << frame << " shades";
      EXPECT_EQ(Stale(), 0);
    }
  }
  // Whole-number division counts the multiples up to 12. If the least shade were 5, draws would
  // come at 5 and 10, and 12 / 5 is 2.
  EXPECT_EQ(drawn, 12 / kLeastShownShade);
}

// A backdrop that drifts under shapes that stay has them kept drawn in a layer.
TEST_F(Redraw, ALayerOverADriftingBackdropStaysTrue) {
  // Hidden before the first draw, so that showing it later brings a shape that a kept layer can't
  // yet hold.
  Find("popup")->Hide();
  Add(R"(<Image name="wallpaper" art="quarters" tiled="true" anchor="fill" size="0" order="-1"/>)");
  const Ref<Image> wallpaper = Find<Image>("wallpaper");
  // Two drifts in a row let a layer be kept and used again. After that, text, place and visibility
  // of the shapes above change between drifts, which a layer kept too long would miss. The last
  // change takes the backdrop itself away.
  const Action changes[]{
      [&] { wallpaper->textureOffset += Vec2{0.1f, 0.05f}; },
      [&] { wallpaper->textureOffset += Vec2{0.1f, 0.05f}; },
      [] { Find<Label>("title")->SetText("Boo?"); },
      [&] { wallpaper->textureOffset += Vec2{0.1f, 0.05f}; },
      [] { Find("card")->SetLocalPosition({-100, 200}); },
      [] { Find("popup")->Show(); },
      [&] { wallpaper->textureOffset += Vec2{0.1f, 0.05f}; },
      [&] { wallpaper->GetObject().Hide(); },
  };
  Step();
  renderer.DrawFrame();
  int change = 0;
  for (const Action& act : changes) {
    Engine::Post(act);
    Step();
    EXPECT_TRUE(renderer.DrawFrame()) << "change " << change;
    EXPECT_EQ(Stale(), 0) << "change " << change++;
  }
}

// Pictures stacked under a figure that bobs are kept drawn as a backdrop; what changes under it,
// or the figure's fading into a group drawn aside, must still show.
TEST_F(Redraw, ABackdropUnderWhatBobsStaysTrue) {
  Add(R"(<Object name="stack" at="0 -100"><Image art="quarters" size="600 600"/><Image art="panel" size="560 560"/><Image art="quarters" size="520 520"/><Image art="disc" size="480 480"/></Object>)");
  Add(R"(<Image name="bobber" art="disc" size="160 160" at="0 -100"/>)");
  const Ref<Object> bobber = Find("bobber");
  // The first change waits until frame 12, so the stack has lain still under the bobbing for
  // eleven frames by then. Each change happens in the same frame as a bob, so both must be handled
  // at once.
  const std::pair<int, Action> under[]{
      {12, [] { Find<Label>("title")->SetText("Boo!"); }},
      {18, [] { Find("stack")->SetLocalPosition({10, -100}); }},
      {24, [&] { bobber->SetAlpha(0.5f); }},
      {30, [] { Find("stack")->Hide(); }},
  };
  renderer.DrawFrame();
  for (int frame = 1; frame <= 36; ++frame) {
    // Swings 6 units either way, about 12.6 frames to a full swing. Near the turning points the
    // steps get small and may be held back, which is why the frames are compared as drawn.
    bobber->SetLocalPosition({0, -100 + 6 * std::sin(frame * 0.5f)});
    for (const auto& [when, change] : under) {
      if (when == frame) change();
    }
    Step();
    renderer.DrawFrame();
    ASSERT_EQ(Stale(true), 0) << "frame " << frame;
  }
}

// Two rectangles of `texture` over a backdrop, in a 100 by 100 frame.
DrawList Shapes(Rect first, Rect second, uint32_t texture = 7) {
  DrawList list{.size = {100, 100}};
  const auto add = [&](Rect rect, uint32_t picture) {
    const uint32_t start = list.vertices.size();
    for (const Vec2 corner :
         {rect.min, Vec2{rect.max.x, rect.min.y}, rect.max, Vec2{rect.min.x, rect.max.y}})
      list.vertices.push_back({corner, {}, {255, 255, 255, 255}});
    // Must be made before the indices are added, since firstIndex is the list's length at that
    // moment: 0, 6, then 12.
    const Batch batch{.texture = picture,
                      .clip = {{}, list.size},
                      .firstIndex = static_cast<uint32_t>(list.indices.size()),
                      .indexCount = 6};
    for (const uint32_t index : {0, 1, 2, 0, 2, 3}) list.indices.push_back(start + index);
    list.batches.push_back(batch);
  };
  add({{}, {100, 100}}, 1);
  add(first, texture);
  add(second, texture);
  return list;
}

// at(0) throws on an empty list, so callers first assert that there is damage.
Rect Bounds(const std::vector<Rect>& rects) {
  Rect bounds = rects.at(0);
  for (const Rect& rect : rects) bounds = bounds.Including(rect.min).Including(rect.max);
  return bounds;
}

TEST(Damage, IsWhereShapesWereAndAreAndNowhereElse) {
  const Rect a{{10, 10}, {20, 20}}, b{{70, 70}, {80, 80}}, moved{{30, 10}, {40, 20}};
  const DrawList shown = Shapes(a, b);
  struct Case {
    const char* name;
    DrawList next;
    Rewritten rewritten;
    std::optional<Rect> damage;  // bounds of it all; none for no damage
  };
  // Damage joins the old and new places and adds a pixel all round: x from 10 to 20 and from 30 to
  // 40 gives 9 to 41. A shift of 0.4 pixels is too little to count. Both shapes use picture 7, so
  // rewriting it damages both; none uses 9.
  Case cases[]{
      {"nothing changes", Shapes(a, b), {}, std::nullopt},
      {"one moves", Shapes(moved, b), {}, Rect{{9, 9}, {41, 21}}},
      {"one moves too little", Shapes({{10.4f, 10}, {20.4f, 20}}, b), {}, std::nullopt},
      {"its picture is rewritten", Shapes(a, b), {.textures = {7}}, Rect{{9, 9}, {81, 81}}},
      {"another picture is rewritten", Shapes(a, b), {.textures = {9}}, std::nullopt},
      {"the frame's size changes",
       [&] {
         // Shapes and clips stay as they were, so only the new size can cause the damage, which is
         // then the whole new frame.
         DrawList wider = Shapes(a, b);
         wider.size = {120, 100};
         return wider;
       }(),
       {},
       Rect{{}, {120, 100}}},
  };
  // The cases aren't const because FindDamage may move the vertices of the new list back to where
  // they were shown.
  for (Case& test : cases) {
    const std::vector<Rect> damage = FindDamage(test.next, shown, test.rewritten).under;
    if (!test.damage) {
      EXPECT_TRUE(damage.empty()) << test.name;
    } else {
      ASSERT_FALSE(damage.empty()) << test.name;
      EXPECT_EQ(Bounds(damage), *test.damage) << test.name;
    }
  }
}

TEST(Damage, KeepsApartChangesFarApartAndSettlesWhatHardlyMoved) {
  // The first shape shifts by half a pixel, the second by 5. Only the second is damaged, from 70
  // to 85 with a pixel around. The first is put back to 10, so the list still says what is on the
  // screen and later small moves are measured from there.
  DrawList next = Shapes({{10.5f, 10}, {20.5f, 20}}, {{75, 70}, {85, 80}});
  const std::vector<Rect> damage =
      FindDamage(next, Shapes({{10, 10}, {20, 20}}, {{70, 70}, {80, 80}}), {}).under;
  EXPECT_EQ(damage, (std::vector<Rect>{{{69, 69}, {86, 81}}}));
  EXPECT_EQ(next.vertices[4].position, Vec2(10, 10)) << "drawn where it was shown";
}

TEST(Damage, ManyChangesFarApartDrawOnlyTheirOwnPlaces) {
  // Small squares along the diagonal, each of its own graphic, all moved 3 pixels right.
  const auto squares = [](float shift) {
    DrawList list{.size = {100, 100}};
    for (uint32_t k = 0; k < 8; ++k) {
      const Vec2 at{12.f * k + 1 + shift, 12.f * k + 1};
      const auto start = static_cast<uint32_t>(list.vertices.size());
      // Every square has two triangles, so the graphics start at triangles 0, 2, 4 and so on. All
      // eight share one batch, which must not make them one damaged place.
      list.graphics.push_back(k * 2);
      for (const Vec2 corner : {at, at + Vec2{4, 0}, at + Vec2{4, 4}, at + Vec2{0, 4}})
        list.vertices.push_back({corner, {}, {255, 255, 255, 255}});
      for (const uint32_t index : {0, 1, 2, 0, 2, 3}) list.indices.push_back(start + index);
    }
    list.batches.push_back({.texture = 7, .clip = {{}, list.size}, .indexCount = 48});
    return list;
  };
  DrawList next = squares(3);
  const std::vector<Rect> damage = FindDamage(next, squares(0), {}).under;
  float area = 0;
  for (const Rect& rect : damage) area += rect.Width() * rect.Height();
  // Each square's place before and after, a pixel more all round: 9 by 6.
  EXPECT_EQ(area, 8 * 9 * 6);
}

TEST(Damage, DrawsMostOfTheFrameInItsPartsAndNearlyAllOfItWhole) {
  // Two bands across the frame step a pixel; what lies between them stays.
  const auto bands = [](float shift, float lowerTop) {
    return Shapes({{0, shift}, {100, 30 + shift}}, {{0, lowerTop + shift}, {100, 100 + shift}});
  };
  struct Case {
    const char* name;
    float lowerTop;
    size_t rects;
  };
  // With the lower band at 60, rows 0 to 32 and 59 to 100 are damaged, 73 of 100, and stay two
  // parts. At 36 the second part starts at row 35, which makes 97 of 100, and one rectangle for
  // the whole frame is expected instead.
  for (const Case& test : {Case{"two thirds of it", 60, 2}, Case{"all but a sliver", 36, 1}}) {
    DrawList next = bands(1, test.lowerTop);
    const std::vector<Rect> damage = FindDamage(next, bands(0, test.lowerTop), {}).under;
    EXPECT_EQ(damage.size(), test.rects) << test.name;
    if (test.rects == 1) EXPECT_EQ(damage.at(0), (Rect{{}, {100, 100}})) << test.name;
  }
}

TEST(Damage, ABandThatCrossesAShapeIsDrawnApartFromIt) {
  // A thin band across the frame and a tall shape across it both step a pixel.
  const auto crossing = [](float shift) {
    return Shapes({{shift, 40}, {100 + shift, 44}}, {{40 + shift, 10}, {50 + shift, 90}});
  };
  DrawList next = crossing(1);
  const std::vector<Rect> damage = FindDamage(next, crossing(0), {}).under;
  ASSERT_EQ(damage.size(), 2u);
  float area = 0;
  for (const Rect& rect : damage) area += rect.Width() * rect.Height();
  EXPECT_EQ(Bounds(damage), (Rect{{0, 9}, {100, 91}}));
  // The band needs about 100 by 6 and the tall shape 13 by 82, together 1666 even with the
  // crossing counted twice. One rectangle round both would take 8200.
  EXPECT_LT(area, 100 * 82 / 2) << "less than half the rectangle that holds both";
}

// Two abutting quads in one batch, as the cells of a nine-slice, the second moved `x` further.
DrawList Cells(float first, float second, std::vector<uint32_t> graphics) {
  // `graphics` decides whether the two cells belong together: {0} makes them one graphic, {0, 2}
  // starts another at the second cell's first triangle.
  DrawList list{.size = {100, 100}, .graphics = std::move(graphics)};
  for (const auto [left, right] : {std::pair{10 + first, 30 + first}, {30 + second, 50 + second}}) {
    const auto start = static_cast<uint32_t>(list.vertices.size());
    for (const Vec2 corner : {Vec2{left, 10}, Vec2{right, 10}, Vec2{right, 20}, Vec2{left, 20}})
      list.vertices.push_back({corner, {}, {255, 255, 255, 255}});
    for (const uint32_t index : {0, 1, 2, 0, 2, 3}) list.indices.push_back(start + index);
  }
  list.batches.push_back({.texture = 7, .clip = {{}, list.size}, .indexCount = 12});
  return list;
}

TEST(Damage, PiecesOfOneGraphicKeepTheirPlacesOnlyTogether) {
  // The first cell moves 0.5 and the second 1.5. As one graphic, the first may not be put back to
  // 30 while the second goes on, or the gap between them would widen from 1 to 1.5. As two
  // graphics, it is put back.
  DrawList one = Cells(0.5f, 1.5f, {0});
  FindDamage(one, Cells(0, 0, {0}), {});
  EXPECT_EQ(one.vertices[1].position, Vec2(30.5f, 10)) << "the cells would part";
  DrawList two = Cells(0.5f, 1.5f, {0, 2});
  FindDamage(two, Cells(0, 0, {0, 2}), {});
  EXPECT_EQ(two.vertices[1].position, Vec2(30, 10)) << "another graphic's move held this one back";
}

// A figure as one graphic: three overlapping bones in one batch, each a picture of its own. All
// drift a little as it breathes; the middle one has moved a pixel and a half since it was drawn.
TEST(Damage, AFigureDrawsAgainOnlyTheBoneThatMoved) {
  const auto figure = [](float drift, float arm) {
    // The bones are one graphic, but `pieces` gives the first triangle of each, so that each can
    // be put back alone, unlike the cells of a nine-slice.
    DrawList list{.size = {100, 100}, .graphics = {0}, .pieces = {0, 2, 4}};
    for (const auto [left, bottom] :
         {std::pair{10 + drift, 10.f}, {25 + arm, 15.f}, {40.f, 10 + drift}}) {
      const auto start = static_cast<uint32_t>(list.vertices.size());
      for (const Vec2 corner : {Vec2{left, bottom}, Vec2{left + 20, bottom},
                                Vec2{left + 20, bottom + 30}, Vec2{left, bottom + 30}})
        list.vertices.push_back({corner, {}, {255, 255, 255, 255}});
      for (const uint32_t index : {0, 1, 2, 0, 2, 3}) list.indices.push_back(start + index);
    }
    list.batches.push_back({.texture = 7, .clip = {{}, list.size}, .indexCount = 18});
    return list;
  };
  DrawList next = figure(0.5f, 1.5f);
  // The middle bone covers 25 to 45 before and 26.5 to 46.5 after. With a pixel around that ends
  // at 47.5, rounded out to 48. The other two drift by 0.5 and add nothing.
  EXPECT_EQ(FindDamage(next, figure(0, 0), {}).under, (std::vector<Rect>{{{24, 14}, {48, 46}}}));
  EXPECT_EQ(next.vertices[0].position, Vec2(10, 10)) << "a bone that hardly moved stays put";
  EXPECT_EQ(next.vertices[4].position, Vec2(26.5f, 15)) << "the bone that moved is drawn anew";
}

TEST(Damage, ShapesThatComeOrGoAmidOthersDamageOnlyTheirPlace) {
  const DrawList shown = Shapes({{10, 10}, {20, 20}}, {{70, 70}, {80, 80}});
  DrawList next = shown;
  // A shape between the two, as a particle that is born.
  const Batch born{.texture = 8, .clip = {{}, {100, 100}}, .firstIndex = 6, .indexCount = 6};
  for (const Vec2 corner : {Vec2{40, 40}, Vec2{50, 40}, Vec2{50, 50}, Vec2{40, 50}})
    next.vertices.push_back({corner, {}, {255, 255, 255, 255}});
  // The new vertices go at the end, so the old indices stay right, while the new indices go in
  // straight after the backdrop's six. This shifts the order of all that follows, which must still
  // be matched with what was shown.
  next.indices.insert(next.indices.begin() + 6, {12, 13, 14, 12, 14, 15});
  next.batches.insert(next.batches.begin() + 1, born);
  // Batches after the new one now begin six indices later. The new one, at place 1, already has
  // its right start.
  for (size_t i = 2; i < next.batches.size(); ++i) next.batches[i].firstIndex += 6;

  // A copy, since FindDamage may alter its first list and `next` serves below as the shown one,
  // for the same shape going away.
  DrawList copy = next;
  EXPECT_EQ(FindDamage(copy, shown, {}).under, (std::vector<Rect>{{{39, 39}, {51, 51}}}));
  DrawList back = shown;
  EXPECT_EQ(FindDamage(back, next, {}).under, (std::vector<Rect>{{{39, 39}, {51, 51}}}));
}

}  // namespace
}  // namespace quandrel
