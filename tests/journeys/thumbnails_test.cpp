/*
 * Checks which level thumbnails are redrawn after a change, and what one of them shows. Each test
 * writes small levels into a copy of the content and calls `UpdateThumbnails`, which returns the
 * folders it has redrawn. What one call has brought up to date is the starting point for the next,
 * so the order of edits and updates within a test matters.
 */
#include "playtest/thumbnails.h"

#include <filesystem>
#include <fstream>

#include "engine/assets/atlas.h"
#include "engine/base/files.h"
#include "platform/temporary_folder.h"
#include "support/content_copy.h"
#include "support/engine_test.h"

namespace quandrel::playtest {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// The baked content, with levels of the test's own in place of the real ones.
class Thumbnails : public testing::Test {
 protected:
  // The content copy is a member, so it exists before this body clears its folders. The first
  // update settles everything else, and later ones report only what a test has changed.
  Thumbnails() {
    for (const char* folder : {"levels", "thumbnails", "workshop/tour"})
      fs::remove_all(ContentFile(folder));
    UpdateThumbnails();
  }

  // Writing an id again replaces both of its files, which is how a test changes a level. Id 2 goes
  // to levels/002.
  static void WriteLevel(int id, std::string_view objects) {
    const std::string folder = ContentFile(fmt::format("levels/{:03}", id));
    fs::create_directories(folder);
    std::ofstream(folder + "/scene.xml") << "<LevelTest>" << objects << "</LevelTest>";
    std::ofstream(folder + "/level.xml") << fmt::format(
        R"(<Level id="{}" title="" objective="workshop_objective" duration="9" music="FUNNY"
                  thumbnail="200 300 400"/>)",
        id);
  }

  ErrorTrap errors;

 private:
  ContentCopy _content;
};

TEST_F(Thumbnails, ShowTheRecordsSquareAndAreRedoneOnlyForWhatChanged) {
  WriteLevel(1, "");
  WriteLevel(2, "");
  EXPECT_THAT(UpdateThumbnails(), ElementsAre("levels/001", "levels/002"));
  EXPECT_THAT(UpdateThumbnails(), IsEmpty());

  WriteLevel(
      2, R"(<Image color="#00f" size="1080 1920"/> <Image color="#f00" at="100 400" size="200"/>)");
  EXPECT_THAT(UpdateThumbnails(), ElementsAre("levels/002"));
  const std::string file = ContentFile("thumbnails/002.atlas");
  const Bitmap picture =
      ReadAtlasPixels(file, ReadAtlasIndex(file).value().at(0), Resolution::Full, {}).value();
  // The record's square is centred on 200, 300 with sides of 400, so it spans 0 to 400 across and
  // 100 to 500 up. The red image spans 0 to 200 and 300 to 500: the upper left quarter. Eight
  // pixels to either side of the middle keep the samples off the blurred edge.
  const int near = picture.width / 2 - 8, far = picture.width / 2 + 8;
  EXPECT_EQ(picture.At(near, near), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(picture.At(far, near), (Pixel{0, 0, 255, 255}));
  EXPECT_EQ(picture.At(near, far), (Pixel{0, 0, 255, 255}));

  // With its level gone, the picture must go too.
  fs::remove_all(ContentFile("levels/001"));
  UpdateThumbnails();
  EXPECT_FALSE(ContentExists("thumbnails/001.atlas"));
}

TEST_F(Thumbnails, AreRedoneForAChangeToTheCodeThatTheLevelRuns) {
  WriteLevel(1, "");
  WriteLevel(2, "");
  const TemporaryFolder code;
  // Appends, creating the file and its folders when needed, so editing the same path again is a
  // change each time.
  const auto edit = [&](const std::string& path) {
    fs::create_directories(fs::path(code.Path() + "/" + path).parent_path());
    std::ofstream(code.Path() + "/" + path, std::ios::app) << "// edited\n";
  };
  for (const char* path : {"levels/story/level001.cpp", "levels/kit/level.cpp"}) edit(path);
  // The list that a change to shared code should bring back, kept for the cases below.
  const std::vector<std::string> all = UpdateThumbnails(code.Path());
  ASSERT_THAT(all, testing::IsSupersetOf({"levels/001", "levels/002"}));

  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"levels/story/level001.cpp", {"levels/001"}},
      {"levels/story/level001_parts.h", {"levels/001"}},
      {"levels/story/level002.cpp", {"levels/002"}},
      {"levels/story/level003.cpp", {}},  // of a level that is not there
      {"levels/kit/level.cpp", all},
      {"engine/new_part.cpp", all},
  };
  // Each update takes in the edit before it, so a case sees its own change alone.
  for (const auto& [path, redone] : cases) {
    edit(path);
    EXPECT_THAT(UpdateThumbnails(code.Path()), ElementsAreArray(redone)) << path;
  }
  EXPECT_THAT(UpdateThumbnails(code.Path()), IsEmpty());
}

TEST_F(Thumbnails, OfOtherLevelsAreMadeWhenOneIsBroken) {
  WriteLevel(1, "<NoSuchThing/>");
  WriteLevel(2, "<unclosed");
  WriteLevel(3, "");
  // Replaces the valid record with one that has no attributes. The three levels are thus broken in
  // three ways: an unknown element, malformed XML and an empty record.
  std::ofstream(ContentFile("levels/003/level.xml")) << "<Level/>";
  WriteLevel(4, "");
  EXPECT_THAT(UpdateThumbnails(), ElementsAre("levels/004"));
  // The report names the file and the line, so the broken level can be found although the others
  // went through.
  EXPECT_THAT(errors.Take(), testing::Contains(testing::HasSubstr("levels/001/scene.xml:1")));
}

}  // namespace
}  // namespace quandrel::playtest
