// What must hold for every level of the catalogue, played by pointer.
#include <fmt/format.h>
#include <filesystem>
#include <regex>

#include "core/game_data_manager.h"
#include "core/gameplay_manager.h"
#include "core/level_handler_base.h"
#include "engine/base/files.h"
#include "playtest/check.h"
#include "playtest/level/level_run.h"
#include "shell/localization/language_data.h"
#include "shell/localization/localize_text.h"
#include "support/engine_test.h"

namespace quandrel::playtest {
namespace {

// Read from the folders' names, so that a broken catalogue fails tests instead of hiding them.
std::vector<int> LevelIds() {
  std::vector<int> ids;
  for (const std::string& path : ListContent("levels", "/level.xml")) {
    ids.push_back(ParseInt(Split(path, '/')[1]).value());
  }
  return ids;
}

class EveryLevel : public testing::TestWithParam<int> {
 protected:
  template <class Mode, class... Args>
  LevelResult Run(const SessionOptions& options, Mode mode, Args... args) {
    Session session(options);
    LevelRun run(session, GetParam());
    return (run.*mode)(args...);
  }

  ErrorTrap errors;
};

TEST_P(EveryLevel, IsWonByItsWalkthroughAtAnySeedRateAndSize) {
  int seed = 0;
  for (const int fps : {30, 60, 120}) {
    for (const Vec2 size : {Vec2{540, 960}, Vec2{540, 1200}, Vec2{768, 1024}}) {
      const char* language = ++seed % 2 == 0 ? "Spanish" : "English";
      ASSERT_EQ(Run({seed, size, fps, language}, &LevelRun::Play, "win"), LevelResult::won)
          << fmt::format("--seed {} --size {}x{} --fps {} --language {}", seed, size.x, size.y, fps,
                         language);
    }
  }
}

// A level with several traps has a file for each: lose.play, lose-mirror.play and so on.
TEST_P(EveryLevel, IsLostByEachLosingWalkthrough) {
  const std::vector<std::string> losing =
      LosingWalkthroughs(fmt::format("levels/{:03}", GetParam()));
  if (losing.empty()) GTEST_SKIP() << "no lose*.play: this level is lost only by the clock";
  for (const std::string& path : losing) {
    EXPECT_EQ(Run({.language = "Spanish"}, &LevelRun::Play, ContentFile(path)), LevelResult::lost)
        << path;
  }
}

// Unless its clock waits for the player's first steps: then, left alone, it must still be open to
// play, its objective shown and its clock held with all its time, rather than stuck in an opening.
TEST_P(EveryLevel, EndsInALossWhenLeftAlone) {
  Session session({});
  LevelRun run(session, GetParam());
  const LevelResult result = run.Idle();
  if (result == LevelResult::unfinished) {
    const Ref<GameplayManager> game = GameplayManager::Instance();
    ASSERT_TRUE(game && game->Level());
    EXPECT_FALSE(game->IsCountingDown());
    EXPECT_EQ(game->RemainingTime(), GameDataManager::Instance()->CurrentLevelData->Duration);
    EXPECT_TRUE(game->Level()->IsInteractable());
    EXPECT_TRUE(game->ObjectiveLocalizeText()->IsActiveInHierarchy());
    return;
  }
  EXPECT_THAT(result, testing::AnyOf(LevelResult::lost, LevelResult::timed_out));
}

TEST_P(EveryLevel, IsWonOnceByASkip) {
  for (const float seconds : {0.f, 4.f}) {
    EXPECT_EQ(Run({}, &LevelRun::SkipAt, seconds), LevelResult::won) << "--skip-at " << seconds;
  }
}

TEST_P(EveryLevel, SurvivesAMonkey) {
  for (const int seed : {1, 2, 3}) {
    Run({.seed = seed, .language = seed == 1 ? "English" : "Spanish"}, &LevelRun::Monkey, 300);
    ASSERT_THAT(errors.Take(), testing::IsEmpty()) << "--monkey 300 --seed " << seed;
  }
}

// Measured through every walkthrough, on the tallest and the widest screens that are supported.
TEST_P(EveryLevel, KeepsWhatItAsksToBeTouchedLargeAndApart) {
  std::vector<std::string> faults;
  int seed = 0;
  for (const std::string& path : ListContent(fmt::format("levels/{:03}", GetParam()), ".play")) {
    if (!path.ends_with("/win.play") && path.find("/lose") == path.npos) continue;
    for (const Vec2 size : {Vec2{540, 1260}, Vec2{768, 1024}}) {
      const char* language = ++seed % 2 == 0 ? "Spanish" : "English";
      Run({.seed = seed, .size = size, .language = language, .surveyTargets = true},
          &LevelRun::Play, ContentFile(path));
      for (const std::string& fault : errors.Take()) faults.push_back(path + ": " + fault);
    }
  }
  EXPECT_THAT(faults, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryLevel, testing::ValuesIn(LevelIds()),
                         [](const auto& level) { return fmt::format("Level{:03}", level.param); });

TEST(AllContent, LoadsWithoutAnError) {
  const ErrorTrap errors;
  EXPECT_GT(CheckContent(), 0);
}

// No walkthrough shows every hint, so the keys that scripts name are looked up here.
TEST(AllContent, HasEveryTextThatALevelScriptNames) {
  const std::regex key(R"re("(lv\d+_\w*[^\W_])")re");
  for (const auto& file :
       std::filesystem::recursive_directory_iterator(SOURCE_FOLDER "/src/levels")) {
    const std::string source = ReadFile(file.path()).value_or("");
    for (std::sregex_iterator match(source.begin(), source.end(), key), end; match != end;
         ++match) {
      EXPECT_TRUE(Localization::Shared().Has(match->str(1))) << match->str(1) << " in " << file;
    }
  }
}

}  // namespace
}  // namespace quandrel::playtest
