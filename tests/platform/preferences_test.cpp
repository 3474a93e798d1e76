/*
 * Treats the life of one Platform as one run of the app and checks what the next run reads back
 * from preferences.json. Save asks for a write and Flush makes it happen at once, while the file
 * before it is kept under ".previous". Tests that need a kill, a resource limit or another user do
 * their work in a forked child, so the test process itself is unchanged. The parent then judges
 * the files that the child left.
 */
#include "platform/preferences.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/base/files.h"
#include "platform/json_limits.h"
#include "platform/platform.h"
#include "platform/temporary_folder.h"

namespace quandrel {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public testing::Test {
 protected:
  static void SaveLevel(int level) {
    Preferences::SetInt("level", level);
    Preferences::Save();
    Preferences::Flush();
  }

  void RunAndReachLevel(int level) {
    const Platform platform(options);
    SaveLevel(level);
  }

  int LevelAtNextStart() {
    const Platform platform(options);
    return Preferences::GetInt("level");
  }

  // Runs `body` in a child process, which may change its own limits and user, and be killed.
  static pid_t Spawn(const std::function<bool()>& body) {
    const pid_t child = fork();
    // _exit ends the child without running the rest of the test or the fixture's destructors. A
    // Platform made inside the body has ended by then, as the body has returned.
    if (child == 0) _exit(body() ? 0 : 1);
    return child;
  }

  static bool Succeeded(pid_t child) {
    // The status is zero only after a normal exit with code 0. A child that was killed or returned
    // false gives another value, and a failed waitpid leaves the -1.
    int status = -1;
    waitpid(child, &status, 0);
    return status == 0;
  }

  bool HasDrafts() const {
    return std::ranges::any_of(fs::directory_iterator(folder.Path()), [](const auto& entry) {
      return entry.path().filename().string().starts_with("preferences.json.new");
    });
  }

  // Must stay above the two members below, whose initializers use its path.
  TemporaryFolder folder;
  PlatformOptions options{.dataDir = folder.Path()};
  std::string file = folder.Path() + "/preferences.json";
};

TEST_F(PreferencesTest, KeepsValuesAndTheirTypesAcrossARestart) {
  options.dataDir += "/not/made/yet";
  {
    // Nothing here calls Save or Flush, so the end of the Platform has to write the values, and
    // first make the missing folders.
    const Platform platform(options);
    Preferences::SetInt("haptic", -1);
    Preferences::SetInt("sfx", 0);
    // Replaces the int under the same key. Reading it with a default of 9 later tells a stored 0
    // from a missing or mistyped value.
    Preferences::SetFloat("sfx", 0);
    Preferences::SetFloat("bgm", -0.43765867f);
    Preferences::SetString("user", "{\"ñ\":\n1}");
    // JSON text can't hold this byte, and it must not keep the other values from being written.
    Preferences::SetString("not utf-8", "\xff");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
  }
  EXPECT_FALSE(Preferences::HasKey("haptic"));

  const Platform platform(options);
  EXPECT_EQ(Preferences::GetInt("haptic"), -1);
  EXPECT_EQ(Preferences::GetFloat("sfx", 9), 0);
  EXPECT_EQ(Preferences::GetFloat("bgm"), -0.43765867f);
  EXPECT_EQ(Preferences::GetString("user"), "{\"ñ\":\n1}");
  EXPECT_EQ(Preferences::GetInt("user", 7), 7);
  EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PreferencesTest, TheSavesOfAFrameMakeOneWrite) {
  const Platform platform(options);
  SaveLevel(1);
  const auto before = ReadFile(file);
  for (int level = 2; level <= 300; ++level) {
    Preferences::SetInt("level", level);
    Preferences::Save();
  }
  EXPECT_EQ(ReadFile(file), before);

  Preferences::Flush();
  SaveLevel(300);  // no change, so no write
  EXPECT_NE(ReadFile(file), before);
  // A needless second write would have moved the file with level 300 to ".previous". That it still
  // holds level 1 shows there was one write.
  EXPECT_EQ(ReadFile(file + ".previous"), before);
}

TEST_F(PreferencesTest, AKillAtAnyMomentLosesNothingSaved) {
  for (int round = 0; round < 20; ++round) {
    int saved[2];
    ASSERT_EQ(pipe(saved), 0);
    const pid_t child = Spawn([&] {
      const Platform platform(options);
      // Makes each write longer, so that a kill is likelier to land inside one.
      Preferences::SetString("padding", std::string(50'000, 'x'));
      for (int level = Preferences::GetInt("level") + 1;; ++level) {
        SaveLevel(level);
        // Sent only after the flush has returned, so each number in the pipe is a level that must
        // survive.
        if (write(saved[1], &level, sizeof level) < 0) return false;
      }
    });
    // With this end left open in the parent, the reading loop below would never see the end of the
    // pipe once the child is dead.
    close(saved[1]);
    int level = 0;
    ASSERT_GT(read(saved[0], &level, sizeof level), 0);
    // Moves the kill from 0 to 3230 microseconds after the first reported save, over the twenty
    // rounds.
    usleep(round * 170);
    kill(child, SIGKILL);
    EXPECT_FALSE(Succeeded(child));
    while (read(saved[0], &level, sizeof level) > 0) continue;
    close(saved[0]);

    // It may be higher than the last number read: the child can be killed between saving a level
    // and reporting it.
    EXPECT_GE(LevelAtNextStart(), level);
    EXPECT_FALSE(fs::exists(file + ".unreadable"));
    EXPECT_FALSE(HasDrafts());
  }
}

TEST_F(PreferencesTest, AFullDiskKeepsTheOldFileAndTheSaveIsMadeOnceThereIsRoom) {
  RunAndReachLevel(5);
  const auto before = ReadFile(file);
  EXPECT_TRUE(Succeeded(Spawn([&] {
    const Platform platform(options);
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Only the soft limit drops to 4 bytes. The hard one stays, as an ordinary user could not
    // raise it again.
    const rlimit full{4, roomy.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    SaveLevel(6);
    setrlimit(RLIMIT_FSIZE, &roomy);
    // Evaluated while the Platform is still alive. Nobody calls Save again, so level 6 must reach
    // the disk without being asked for anew.
    return ReadFile(file) == before && !HasDrafts();
  })));
  EXPECT_EQ(LevelAtNextStart(), 6);
}

TEST_F(PreferencesTest, AReadOnlyFolderIsPlayedFromMemory) {
  RunAndReachLevel(5);
  fs::permissions(file, fs::perms(0444));
  fs::permissions(folder.Path(), fs::perms(0555));
  EXPECT_TRUE(Succeeded(Spawn([&] {
    constexpr uid_t kNobody = 65534;  // permissions don't bind root
    if (geteuid() == 0 && setuid(kNobody) != 0) return false;
    const Platform platform(options);
    SaveLevel(Preferences::GetInt("level") + 1);
    return Preferences::GetInt("level") == 6;
  })));
  fs::permissions(folder.Path(), fs::perms::owner_all);
  EXPECT_EQ(LevelAtNextStart(), 5);
}

TEST_F(PreferencesTest, AnUnreadableFileIsSetAsideAndTheLastGoodOneUsed) {
  RunAndReachLevel(5);
  // The second run leaves 6 in the file and 5 in ".previous", so reading 5 below proves that the
  // fallback was used.
  RunAndReachLevel(6);
  const std::pair<std::string, const char*> cases[] = {
      {"{\"level\": 6", ".unreadable"},
      {"", ".unreadable2"},
      {"[6]", ".unreadable3"},
      {"{\"level\": 6, \"deep\": " + std::string(100'000, '[') + std::string(100'000, ']') + "}",
       ".unreadable4"},
      {"{\"level\": 6}" + std::string(kMaxJsonFileBytes, ' '), ".unreadable5"}};
  // Each round damages the file that the last one restored, and the set-aside copies must not
  // overwrite each other. The last case is valid JSON followed by spaces, refused for its size
  // alone.
  for (const auto& [damage, asideSuffix] : cases) {
    std::ofstream(file) << damage;
    EXPECT_EQ(LevelAtNextStart(), 5);
    EXPECT_EQ(ReadFile(file + asideSuffix), damage);
    EXPECT_LT(fs::file_size(file), 100u);
  }
}

TEST_F(PreferencesTest, AValueIsWrittenOnOneLineHoweverDeep) {
  const std::string deep = std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']');
  std::ofstream(file) << R"({"deep": )" << deep << "}";
  RunAndReachLevel(2);
  EXPECT_EQ(ReadFile(file), "{\n  \"deep\": " + deep + ",\n  \"level\": 2\n}\n");
}

}  // namespace
}  // namespace quandrel
