#include <filesystem>

#include "bake/baked_content.h"

namespace quandrel::bake {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Baking = BakedContent;

constexpr const char* kSquare = R"(<g id="square"><rect width="8" height="8"/></g>)";

TEST_F(Baking, RemakesOnlyWhatAnEditReachesAndRemovesWhatIsGone) {
  WriteSheet("scenery/shapes.svg", kSquare);
  WriteSheet("scenery/rooms.svg", R"(<g id="room"><use href="shapes/square"/></g>)");
  WriteSheet("levels/001/art.svg", R"(<g id="back"><use href="rooms/room"/></g>)");
  WriteSheet("levels/002/art.svg", kSquare);
  ASSERT_THAT(BakeAll().errors, IsEmpty());
  EXPECT_EQ(BakeAll().made, 0);

  WriteSheet("scenery/shapes.svg", R"(<g id="square"><rect width="4" height="4"/></g>)");
  EXPECT_EQ(BakeAll().made, 3);

  std::filesystem::remove(ContentFile("levels/001/art.atlas"));
  EXPECT_EQ(BakeAll().made, 1);

  ASSERT_TRUE(WriteAtomically(ContentFile("not_baked.txt"), "mine"));
  std::filesystem::remove(PathOf("content/levels/002/art.svg"));
  EXPECT_EQ(BakeAll().removed, 1);
  EXPECT_FALSE(ContentExists("levels/002"));
  EXPECT_TRUE(ContentExists("not_baked.txt"));
}

TEST_F(Baking, AFailedJobStopsNoOtherAndIsTriedAgain) {
  Plan plan;
  plan.Add({"bad", Hash(), []() -> std::string { throw std::runtime_error("no good"); }});
  plan.AddFile("good", "bytes");
  EXPECT_THAT(plan.Run(ContentRoot()).errors, ElementsAre("no good"));
  EXPECT_EQ(ReadFile(ContentFile("good")), "bytes");
  EXPECT_THAT(plan.Run(ContentRoot()).errors, ElementsAre("no good"));
}

TEST_F(Baking, TheCacheAnswersAKeyItHasSeen) {
  EXPECT_EQ(Cached(Hash().Add("ab").Add("c"), [] { return "first"; }), "first");
  EXPECT_EQ(Cached(Hash().Add("ab").Add("c"), [] { return "second"; }), "first");
  EXPECT_EQ(Cached(Hash().Add("a").Add("bc"), [] { return "third"; }), "third");
}

}  // namespace
}  // namespace quandrel::bake
