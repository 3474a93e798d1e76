/*
 * Checks sprites from end to end: each test writes small SVG sheets, bakes them and looks at what
 * Sprite gives back. The fixture supplies the folders, so a test must bake before it looks a
 * sprite up. Sizes, origins and single pixels are worked out by hand from the shapes, while dyed
 * pictures are compared with ones drawn in the dye. The last two tests cover faulty sources and
 * damaged output.
 */
#include <filesystem>

#include "bake/baked_content.h"
#include "engine/assets/sprite.h"
#include "engine/base/log.h"

namespace quandrel::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Pictures = BakedContent;

constexpr Pixel kInkPixel{0x2b, 0x1b, 0x3d, 255};

int LargestDifference(const Bitmap& a, const Bitmap& b) {
  // Empty or unequal bitmaps count as the largest difference there can be, so a picture that
  // failed to load cannot pass as a match.
  if (a.Empty() || a.width != b.width || a.height != b.height) return 255;
  int largest = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i) {
    for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a}) {
      largest = std::max(largest, std::abs(a.pixels[i].*channel - b.pixels[i].*channel));
    }
  }
  return largest;
}

// The group's own translation must not count: the origin is the point (0, 0) inside the group,
// given as a fraction of the box.
TEST_F(Pictures, HaveTheirInkOrBoxAroundTheirOwnOrigin) {
  WriteSheet("props/boxes.svg", R"svg(
    <g id="ink" transform="translate(500 500)"><rect x="-10" y="-30" width="40" height="30"/></g>
    <g id="soft" data-box="-50 -25 100 100" data-slice="1 2 3 4" data-density=".5"/>)svg");
  ASSERT_THAT(BakeAll().errors, IsEmpty());

  const Sprite ink = Sprite::Find("boxes/ink"), soft = Sprite::Find("boxes/soft");
  EXPECT_EQ(ink.Size(), (Vec2{40, 30}));
  // The ink runs from -10 to 30 across, so the origin lies 10 / 40 = 0.25 along. It runs from -30
  // to 0 down, so the origin is on the lower edge, and the fraction, counted from the bottom, is
  // 0.
  EXPECT_EQ(ink.Origin(), (Vec2{0.25f, 0}));
  EXPECT_EQ(ink.Pixels(Resolution::Half).pixels, Bitmap(20, 15, {0, 0, 0, 255}).pixels);
  // The box starts at -50 and -25 and is 100 each way. The origin is 50 / 100 across and 25 from
  // the top, which is 0.75 from the bottom.
  EXPECT_EQ(soft.Origin(), (Vec2{0.5f, 0.75f}));
  EXPECT_EQ(soft.Slice(), (SliceBorders{1, 2, 3, 4}));
  // The box is 100 wide and the density 0.5, so 50 pixels are stored.
  EXPECT_EQ(soft.Pixels().width, 50);
  EXPECT_THAT(Sprite::InSheet("boxes"), ElementsAre(ink, soft));
}

TEST_F(Pictures, AreFoundInTheOwnFolderThenAmongSharedSheets) {
  for (const char* path : {"levels/001/art.svg", "levels/002/art.svg", "props/things.svg"}) {
    WriteSheet(path, R"(<g id="key" data-box="0 0 2 2"/>)");
  }
  // This scene is what gets the icon baked, at size 300 only. The name inside the XML comment must
  // cause no error.
  Write("levels/001/scene.xml", R"(<Image art="icon:key@300"/><!-- icon:no-such-thing -->)");
  ASSERT_THAT(BakeAll().errors, IsEmpty());

  const struct {
    // The name asked for, the folder asked from, and the full name expected; an empty one means
    // that nothing is found.
    const char *name, *folder, *found;
  } cases[] = {{"key", "levels/002", "levels/002/art/key"},
               {"art/key", "levels/001", "levels/001/art/key"},
               {"levels/002/art/key", "levels/001", "levels/002/art/key"},
               {"things/key", "levels/001", "things/key"},
               {"icon:key@300", "", "icon:key@300"},
               {"icon:key", "", ""},
               {"key", "levels/003", ""},
               {"art/key", "", ""}};
  // A short name needs the right folder: "key" is found from levels/002 but not from levels/003,
  // which has no sheet. A full name works from a different level too, and an icon must be asked
  // for with its baked size.
  for (const auto& [name, folder, found] : cases) {
    EXPECT_EQ(Sprite::Find(name, folder).Name(), found) << name << " from " << folder;
  }
}

// The ball takes its dyes at run time, while `drawn` has the same colours put in by the bake. The
// two ways have to agree in gradients, strokes, derived shades and see-through parts.
TEST_F(Pictures, DyedAtLoadMatchThoseDrawnInTheDye) {
  WriteSheet("props/toys.svg", R"svg(
    <linearGradient id="fade"><stop stop-color="var(--a, #c03)"/>
      <stop offset="1" stop-color="var(--b-light)" stop-opacity=".3"/></linearGradient>
    <g id="ball" data-dyes="b=#fff c=#000 d=#4a4">
      <circle r="20" fill="url(#fade)" stroke="var(--c)" stroke-width="3"/>
      <circle r="9" fill="var(--a-shade)"/><circle cx="6" r="7" fill="var(--d)" opacity=".6"/>
    </g>)svg");
  WriteSheet("levels/001/art.svg", R"svg(
    <g id="drawn"><use href="toys/ball" dye="a=#35a b=#210 c=#fe8 d=#f0f"/></g>
    <g id="open"><use href="toys/ball" dye="a=var(--paint, #888)"/></g>)svg");
  ASSERT_THAT(BakeAll().errors, IsEmpty());

  // `a` and `paint` share a colour because the ball calls that dye `a`, while `open` passes it on
  // under the name `paint`.
  const Dyes dyes = *Dyes::Parse("a=#35a paint=#35a b=#210 c=#fe8 d=#f0f");
  const Sprite ball = Sprite::Find("toys/ball"), drawn = Sprite::Find("drawn", "levels/001");
  for (const Sprite sprite : {ball, Sprite::Find("open", "levels/001")}) {
    for (const Resolution resolution : {Resolution::Full, Resolution::Half}) {
      // Blending and rounding happen in a different order on the two ways, so each channel may
      // differ by up to 4 of 255.
      EXPECT_LE(LargestDifference(sprite.Dyed(dyes).Pixels(resolution), drawn.Pixels(resolution)),
                4);
    }
  }
  EXPECT_NE(ball.Dyed(dyes).Id(), ball.Id());
  // Dyeing back to the default colours must give the very same sprite, not just one that looks
  // alike.
  EXPECT_EQ(ball.Dyed(dyes).Dyed(ball.CurrentDyes()), ball);
  // A dye that the picture does not use changes nothing, not even the identity.
  EXPECT_EQ(ball.Dyed(*Dyes::Parse("other=#123")), ball);
}

TEST_F(Pictures, OutlinesKeepTheirWidthAtAnyScaleAndSkipShadows) {
  WriteSheet("props/shapes.svg", R"svg(
    <g id="block" data-outline="4"><rect x="-20" width="10" height="10" opacity=".5"/>
      <rect width="2" height="2" fill="#fff" transform="scale(10)"/></g>)svg");
  Write("scene.xml", R"(<Image art="icon:red-square"/>)");
  ASSERT_THAT(BakeAll().errors, IsEmpty());

  const Sprite block = Sprite::Find("shapes/block");
  // The white square covers 0 to 20 each way and its outline adds 4 on each side. The half-clear
  // rectangle reaches left to -20 with no outline of its own, so the width is 20 + 20 + 4 = 44 and
  // the height 4 + 20 + 4 = 28.
  ASSERT_EQ(block.Size(), (Vec2{44, 28}));
  // The picture starts at -20, so column 40 is x = 20, the first of the outline, and column 39 is
  // the last of the white. Had the outline grown with scale(10), it would not fit these sizes.
  EXPECT_EQ(block.Pixels().At(40, 14), kInkPixel);
  EXPECT_EQ(block.Pixels().At(39, 14), (Pixel{255, 255, 255, 255}));

  const Bitmap icon = Sprite::Find("icon:red-square").Dyed(*Dyes::Parse("main=#00f")).Pixels();
  ASSERT_FALSE(icon.Empty());
  // The dye must colour the inside of an icon and leave its outline in ink.
  EXPECT_EQ(icon.At(3, icon.height / 2), kInkPixel);
  EXPECT_EQ(icon.At(icon.width / 2, icon.height / 2), (Pixel{0, 0, 255, 255}));
}

TEST_F(Pictures, MistakesAreReportedWithFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(<g id="a"><use href="nowhere/b"/></g>)", "there is no 'nowhere/b'"},
      {R"(<g id="a"><use href="#a"/></g>)", "'#a' draws itself"},
      {R"(<g id="a"><use href="icon:apple"/></g>)", "there is no icon 'apple' (try green-apple"},
      {R"svg(<g id="a"><path fill="var(--x-shade)"/></g>)svg", "the dye 'x' has no default"},
      {R"svg(<g id="a" dye="wod=#000"><path fill="var(--wood, #864)"/></g>)svg",
       "there is no dye 'wod' here, only wood"},
      {R"(<g id="a" data-box="0 0 5"/>)", "'data-box' should be 4 numbers"},
      {R"(<g id="a" data-box="0 0 9 9" data-slice="5 0 5 0"/>)", "data-slice does not fit"},
      {R"(<g id="a"><rect width="99999" height="9"/></g>)", "the picture is over 4096"},
      {R"(<g id="a"/>)", "the picture is empty"},
      {R"(<g id="a"/><g id="a"/>)", "the id 'a' is used twice"},
      {R"(<g id="a">)", ""}};
  for (const auto& [pictures, problem] : cases) {
    WriteSheet("bad.svg", pictures);
    EXPECT_THAT(BakeAll().errors, ElementsAre(HasSubstr(std::string("bad.svg:2: ") + problem)));
  }
}

TEST_F(Pictures, ADamagedAtlasIsAnErrorAndNoCrash) {
  for (const char* path : {"body.svg", "index.svg"}) {
    WriteSheet(path, R"(<g id="dot"><circle r="9"/></g>)");
  }
  ASSERT_THAT(BakeAll().errors, IsEmpty());
  // Cut after a good bake: the index sheet so short that its picture cannot be found, the body
  // sheet later, so that its picture is still found but its pixels cannot be read.
  std::filesystem::resize_file(ContentFile("index.atlas"), 20);
  std::filesystem::resize_file(ContentFile("body.atlas"), 100);

  int errors = 0;
  const LogListener listener([&](LogSeverity, std::string_view) { ++errors; });
  EXPECT_FALSE(Sprite::Find("index/dot"));
  // A circle of radius 9 is 18 across; the size survives, and the pixels are those of a bitmap
  // given no colour.
  EXPECT_EQ(Sprite::Find("body/dot").Pixels().pixels, Bitmap(18, 18).pixels);
  // The listener was added after the bake, so this counts reading alone: two damaged files, one
  // error logged.
  EXPECT_EQ(errors, 1);
}

}  // namespace
}  // namespace quandrel::bake
