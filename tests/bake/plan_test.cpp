/*
 * Checks which results a bake makes again, takes from the cache or removes. Most of it rests on
 * two counts: the files that a bake reports as made, and the results that lie in the cache. Whole
 * bakes of small sheets show how edits and tool versions spread, and the last tests use Plan and
 * Cached directly.
 */
#include <filesystem>

#include "bake/baked_content.h"

namespace quandrel::bake {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using Baking = BakedContent;

constexpr const char* kSquare = R"(<g id="square"><rect width="8" height="8"/></g>)";

TEST_F(Baking, RemakesOnlyWhatAnEditReachesAndRemovesWhatIsGone) {
  WriteSheet("scenery/shapes.svg", kSquare);
  WriteSheet("scenery/rooms.svg", R"(<g id="room"><use href="shapes/square"/></g>)");
  WriteSheet("levels/001/art.svg", R"(<g id="back"><use href="rooms/room"/></g>)");
  WriteSheet("levels/002/art.svg", kSquare);
  ASSERT_THAT(BakeAll().errors, IsEmpty());
  // Nothing has changed since the first bake, so nothing is made.
  EXPECT_EQ(BakeAll().made, 0);

  WriteSheet("scenery/shapes.svg", R"(<g id="square"><rect width="4" height="4"/></g>)");
  // The edit reaches shapes, then rooms, which uses it, then the art of level 001, which uses
  // rooms. Level 002 has a square of its own and is left alone.
  EXPECT_EQ(BakeAll().made, 3);

  std::filesystem::remove(ContentFile("levels/001/art.atlas"));
  // A result missing from the baked folder is put back even though its source is unchanged.
  EXPECT_EQ(BakeAll().made, 1);

  // A file that no bake made has to survive the clearing up.
  ASSERT_TRUE(WriteAtomically(ContentFile("not_baked.txt"), "mine"));
  std::filesystem::remove(PathOf("content/levels/002/art.svg"));
  EXPECT_EQ(BakeAll().removed, 1);
  // The folder goes too, once its last file is gone.
  EXPECT_FALSE(ContentExists("levels/002"));
  EXPECT_TRUE(ContentExists("not_baked.txt"));
}

TEST_F(Baking, ANewVersionOfAToolRemakesWhatItMadeAndReusesNoneOfIt) {
  WriteSheet("scenery/shapes.svg", kSquare);
  Write("sound/a.sounds", "beep = tone sine 0.2 440");
  ToolVersions tools{.pictures = "librsvg 1", .sounds = "FluidSynth 1"};
  ASSERT_THAT(BakeAll(tools).errors, IsEmpty());
  const int cached = CachedCount();

  tools.pictures = "librsvg 2";
  EXPECT_EQ(BakeAll(tools).made, 1);
  // The new result is stored beside the old one, not over it, so the cache grows by one.
  EXPECT_EQ(CachedCount(), cached + 1);
  tools.sounds = "FluidSynth 2";
  EXPECT_EQ(BakeAll(tools).made, 1);
  EXPECT_EQ(CachedCount(), cached + 2);

  // Going back, the cache has them.
  EXPECT_EQ(BakeAll({.pictures = "librsvg 1", .sounds = "FluidSynth 1"}).made, 2);
  EXPECT_EQ(CachedCount(), cached + 2);
}

// The version has to be part of the name, since a changed name is what makes a bake do the work
// again.
TEST(InstalledTools, EachIsNamedWithItsVersion) {
  EXPECT_THAT(InstalledTools().pictures, MatchesRegex("librsvg [0-9.]+, cairo [0-9.]+"));
  EXPECT_THAT(
      InstalledTools().sounds,
      AllOf(ContainsRegex("abc2midi [0-9]+\\.[0-9]+"), ContainsRegex("FluidSynth [0-9.]+, "),
            ContainsRegex("FluidR3_GM.sf2 of [0-9]+ bytes"), ContainsRegex("libVorbis [0-9.]+")));
}

TEST_F(Baking, AFailedJobStopsNoOtherAndIsTriedAgain) {
  Plan plan;
  plan.Add({"bad", Hash(), []() -> std::string { throw std::runtime_error("no good"); }});
  plan.AddFile("good", "bytes");
  EXPECT_THAT(plan.Run(ContentRoot()).errors, ElementsAre("no good"));
  EXPECT_EQ(ReadFile(ContentFile("good")), "bytes");
  // The second run reports the failure again, so a failed job is not remembered as done.
  EXPECT_THAT(plan.Run(ContentRoot()).errors, ElementsAre("no good"));
}

TEST_F(Baking, TheCacheAnswersAKeyItHasSeen) {
  EXPECT_EQ(Cached(Hash().Add("ab").Add("c"), [] { return "first"; }), "first");
  // The key is known, so the function is not used and the first answer comes back.
  EXPECT_EQ(Cached(Hash().Add("ab").Add("c"), [] { return "second"; }), "first");
  // Both keys join up to "abc", but the hash must tell apart where one piece ends and the next
  // begins.
  EXPECT_EQ(Cached(Hash().Add("a").Add("bc"), [] { return "third"; }), "third");
}

}  // namespace
}  // namespace quandrel::bake
