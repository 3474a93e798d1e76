#include "playtest/thumbnails.h"

#include <filesystem>
#include <fstream>

#include "engine/assets/atlas.h"
#include "engine/base/files.h"
#include "support/content_copy.h"
#include "support/engine_test.h"

namespace quandrel::playtest {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

// The baked content, with levels of the test's own in place of the real ones.
class Thumbnails : public testing::Test {
 protected:
  Thumbnails() {
    for (const char* folder : {"levels", "thumbnails", "workshop/tour"})
      fs::remove_all(ContentFile(folder));
    UpdateThumbnails();
  }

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
  const int near = picture.width / 2 - 8, far = picture.width / 2 + 8;
  EXPECT_EQ(picture.At(near, near), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(picture.At(far, near), (Pixel{0, 0, 255, 255}));
  EXPECT_EQ(picture.At(near, far), (Pixel{0, 0, 255, 255}));

  fs::remove_all(ContentFile("levels/001"));
  UpdateThumbnails();
  EXPECT_FALSE(ContentExists("thumbnails/001.atlas"));
}

TEST_F(Thumbnails, OfOtherLevelsAreMadeWhenOneIsBroken) {
  WriteLevel(1, "<NoSuchThing/>");
  WriteLevel(2, "<unclosed");
  WriteLevel(3, "");
  std::ofstream(ContentFile("levels/003/level.xml")) << "<Level/>";
  WriteLevel(4, "");
  EXPECT_THAT(UpdateThumbnails(), ElementsAre("levels/004"));
  EXPECT_THAT(errors.Take(), testing::Contains(testing::HasSubstr("levels/001/scene.xml:1")));
}

}  // namespace
}  // namespace quandrel::playtest
