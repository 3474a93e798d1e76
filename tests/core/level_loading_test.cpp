/*
 * Checks how levels, labelled folders and single data files are read from disk, held and released.
 * The fixture writes a small catalogue into a temporary folder and makes that the content root;
 * the tests then overwrite single files to break them. Loads take frames, so a test starts one,
 * steps, and then asks what is held. The real root is put back at the end, since it is shared with
 * other tests.
 */
#include <filesystem>
#include <fstream>

#include "core/game_data_manager.h"
#include "core/resources_manager.h"
#include "core/singleton_scriptable_object.h"
#include "engine/base/content_error.h"
#include "engine/base/files.h"
#include "platform/temporary_folder.h"
#include "support/engine_test.h"

namespace quandrel {
namespace {

using testing::AllOf;
using testing::HasSubstr;

struct Tuning : SingletonScriptableObject<Tuning> {
  // The data file is found by this ending, so its folder and the first part of its name do not
  // matter here: data/easy.tuning.xml will do.
  static constexpr std::string_view kContentSuffix = ".tuning.xml";
  FIELD(int, lives);
};
REGISTER_COMPONENT(Tuning);

// With a content folder of its own, which has the levels 1 to 6.
class LevelLoading : public EngineTest {
 protected:
  LevelLoading() {
    Load("<Object/>");  // the shared pieces are read once, and from the real content
    SetContentRoot(_folder.Path());
    std::string order;
    for (int id = 1; id <= 6; ++id) {
      WriteLevel(id, fmt::format(R"(id="{}" duration="90" music="DARK")", id));
      order += fmt::format(R"(<Level id="{}"/>)", id);
    }
    Write("levels/order.xml", "<Order>" + order + "</Order>");
  }
  ~LevelLoading() override { SetContentRoot(_realRoot); }

  // The path is taken from the current content root, so nothing may be written before the
  // constructor has switched it. The stream closes at the end of its statement, and the text can
  // be read straight after.
  static void Write(std::string_view path, std::string_view text) {
    std::filesystem::create_directories(ContentFile(FolderOf(path)));
    std::ofstream(ContentFile(path)) << text;
  }
  // The number names the folder, while the id is one of the attributes, so a test can make the two
  // disagree.
  static void WriteLevel(int number, std::string_view attributes) {
    Write(fmt::format("levels/{}/level.xml", number),
          fmt::format(R"(<Level title="T" objective="o" {}/>)", attributes));
    Write(SceneOf(number), "<Object/>");
  }
  static std::string SceneOf(int number) { return fmt::format("levels/{}/scene.xml", number); }

  static Ref<ResourcesManager> LoadManagers() {
    return Load(R"(<ResourcesManager with="GameDataManager"/>)")->Get<ResourcesManager>();
  }

 private:
  // Read while the members are set up, before the constructor's body changes the root.
  std::string _realRoot = ContentRoot();
  TemporaryFolder _folder;
};

TEST_F(LevelLoading, EveryFaultOfTheCatalogueIsReportedWithItsPlace) {
  // One change makes two faults: the id 1 is now used twice, and the id 2 named in the order is
  // missing. The four files written here thus give five messages, and one exception must carry
  // them together.
  WriteLevel(2, R"(id="1" duration="90" music="DARK")");
  WriteLevel(3, R"(id="3" duration="soon" music="DARK")");
  WriteLevel(4, R"(id="4" duration="90" music="POLKA")");
  WriteLevel(5, R"(id="5" duration="90" music="DARK" thumbnail="0 0")");
  EXPECT_THAT(
      [] { LevelCatalogue::Load(); },
      testing::ThrowsMessage<ContentError>(AllOf(
          HasSubstr("2/level.xml:1: levels/1 has the id 1"), HasSubstr("3/level.xml:1: duration"),
          HasSubstr("4/level.xml:1: music"), HasSubstr("5/level.xml:1: thumbnail"),
          HasSubstr("order.xml:1: no level has the id 2"))));
}

TEST_F(LevelLoading, TheNextLevelIsPreloadedAndASixthTemplateReleasesTheOldestThree) {
  const auto resources = LoadManagers();
  // Orders count from 0 and ids from 1, so order 0 preloads level 2. The rounds load levels 2, 3
  // and 4, find 2 already there, then load 5; the last order has no next level and gives level 6.
  // Five templates are held, which is not yet enough to release one.
  for (const int order : {0, 1, 2, 0, 3, 5}) {
    GameDataManager::Instance()->UserCurrentLevelOrder = order;
    resources->PreloadLevel();
    Step();
    resources->CheckReleaseLevel();
  }
  EXPECT_TRUE(resources->GetLevel(SceneOf(2)));

  // Level 1 is the sixth template. After the release 2, 3 and 4 are gone, while 5, 6 and 1 remain.
  const RoutineHandle load = resources->LoadLevel(SceneOf(1));
  EXPECT_TRUE(load.IsRunning());
  Step();
  // A template that is already held needs no further frame, so the routine has ended when it is
  // returned.
  EXPECT_FALSE(resources->LoadLevel(SceneOf(1)).IsRunning());
  resources->CheckReleaseLevel();
  for (int id = 1; id <= 6; ++id)
    EXPECT_EQ(static_cast<bool>(resources->GetLevel(SceneOf(id))), id == 1 || id > 4) << id;
}

TEST_F(LevelLoading, ABrokenTemplateEndsItsLoadWithAnErrorAndCanBeTriedAgain) {
  const auto resources = LoadManagers();
  Write(SceneOf(1), "<Object");
  const RoutineHandle load = resources->LoadLevel(SceneOf(1));
  Step();
  // The routine must end on a failure too, or whoever waits for it would wait for ever. The
  // failure is not remembered: the next load reads the mended file.
  EXPECT_FALSE(load.IsRunning());
  EXPECT_THAT(errors.Take(), testing::ElementsAre(HasSubstr(SceneOf(1))));

  Write(SceneOf(1), "<Object/>");
  resources->LoadLevel(SceneOf(1));
  Step();
  EXPECT_TRUE(resources->GetLevel(SceneOf(1)));
}

TEST_F(LevelLoading, ALabelLoadsOverSeveralFramesAndAnUnknownOneFails) {
  // Naming the folder twice gives the load more to do than fits in one step, so its progress can
  // be seen part of the way.
  Write("labels.xml", R"(<Labels><Label name="all" folders="levels levels"/></Labels>)");
  const AssetLoader::Handle load = AssetLoader::LoadLabel(AssetLoader::Labels().at(0));
  Step();
  EXPECT_THAT(load->progress, AllOf(testing::Gt(0), testing::Lt(1)));
  Step();
  EXPECT_TRUE(load->done && !load->failed);

  EXPECT_TRUE(AssetLoader::LoadLabel("none")->failed);
  EXPECT_EQ(errors.Take().size(), 1u);
}

TEST_F(LevelLoading, SingleDataIsBuiltFromItsFileOnce) {
  // Finding no file is not remembered either: once the file is written, the next call builds the
  // object, and later calls return that same one.
  EXPECT_FALSE(Tuning::Instance());
  Write("data/easy.tuning.xml", R"(<Tuning lives="9"/>)");
  EXPECT_EQ(Tuning::Instance()->lives, 9);
  EXPECT_EQ(Tuning::Instance(), Tuning::Instance());
}

}  // namespace
}  // namespace quandrel
