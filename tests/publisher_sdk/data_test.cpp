/*
 * Checks the client's data file: when it is written, what is rescued from a damaged one, and which
 * stored values outlive a restart. The usual path is to start and quit once to get a good file,
 * damage its text, start again, and compare the first batch and the rewritten file with what
 * should have survived. Text that can't be read as a whole is set aside in a neighbouring
 * ".unreadable" file, while a single bad member costs only itself. Saving happens when the client
 * stops, so a test must lose focus or quit before it reads the file.
 */
#include <filesystem>
#include <fstream>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "platform/device.h"
#include "platform/json_limits.h"
#include "publisher_sdk/client_fixture.h"
#include "publisher_sdk/data/z_data_pool.h"
#include "publisher_sdk/repos/player_params.h"
#include "support/damage.h"

namespace quandrel::publisher {
namespace {

namespace fs = std::filesystem;

class Data : public ClientTest {
 protected:
  // The folder may not exist before the first save, so it is made here. The stream is a temporary
  // that closes at the end of its statement, so the text is on disk before the next start.
  void WriteDataFile(const std::string& text) const {
    fs::create_directories(fs::path(DataFile()).parent_path());
    std::ofstream(DataFile()) << text;
  }
};

TEST_F(Data, TheFileIsWrittenOnlyAtAStopAndNeverInPlace) {
  const std::string old = R"({"Session_Count": "2", "gone": null, "kept": "[1]"})";
  WriteDataFile(old);
  const std::string sameFile = folder.Path() + "/link";
  // A hard link shares the file's contents, not its name. Writing in place would change what the
  // link reads, while replacing the file leaves the link with the old text.
  fs::create_hard_link(DataFile(), sameFile);
  Start();
  EXPECT_EQ(ReadFile(DataFile()), old);

  Engine::NotifyFocus(false);
  EXPECT_EQ(ReadFile(sameFile), old);
  const json file = json::parse(*ReadFile(DataFile()));
  // The start raised the count from 2 to 3 in memory, but the file shows it only after focus is
  // lost.
  EXPECT_THAT(file, HasMembers(R"({"Session_Count": "3", "kept": "[1]"})"));
  EXPECT_FALSE(file.contains("gone"));
}

TEST_F(Data, NoDamageToTheFileStopsStartUpAndWhatCanBeReadIsKept) {
  Start();
  const std::string deviceId = ZDeviceInfoRepo::DeviceId();
  Quit();
  const json good = json::parse(*ReadFile(DataFile()));
  struct Case {
    std::string text;
    int sessionId = 1;
    bool setAside = true;  // the whole file, as it was
  };
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  // A case with text alone expects session 1 and a copy set aside, meaning that nothing could be
  // read. The case padded with spaces is valid JSON that only the size limit turns away.
  std::vector<Case> damaged = {
      {""},
      {"[1]"},
      {good.dump().substr(0, 99)},
      {R"({"Session_Count": "3", "deep": )" + deep + "}"},
      {R"({"Session_Count": "3"})" + std::string(kMaxJsonFileBytes, ' ')},
      // Plain JSON where its text belongs is read as that text.
      {R"({"Session_Count": 3, "other": {"a": [1]}})", 4, false},
      {R"({"Session_Count": "3", "gone": null})", 4, false},
  };
  // The file itself stays valid here and only its members hold useless text, so the session starts
  // again at 1 but nothing is set aside.
  for (const char* value : {"null", "{", "[[]]", "1e99"}) {
    json file = good;
    for (json& member : file) member = value;
    damaged.push_back({file.dump(), 1, false});
  }

  for (const Case& test : damaged) {
    SCOPED_TRACE(test.text.substr(0, 200));
    // A copy left by the previous case could otherwise be mistaken for this one's.
    fs::remove(DataFile() + ".unreadable");
    WriteDataFile(test.text);
    const size_t before = BatchCount();
    Start();
    ASSERT_EQ(BatchCount(), before + 1);
    EXPECT_EQ(LastBatch().at(0)["sessionId"], test.sessionId);
    EXPECT_THAT(LastBatch().at(0), HasMembers(R"({"activeDays": 1, "apiId": 0})"));
    EXPECT_EQ(ZDeviceInfoRepo::DeviceId(), deviceId);
    // A missing copy compares unequal even to the empty text of the first case, so "no file" and
    // "an empty file" are told apart.
    EXPECT_EQ(ReadFile(DataFile() + ".unreadable") == test.text, test.setAside);
    Quit();
    // The oversized and deeply nested texts must not be carried into the file that replaces them.
    EXPECT_LT(fs::file_size(DataFile()), 10'000u);
  }
}

// Hundreds of damaged data files, the same ones in every run.
TEST_F(Data, NoDamageLosesAValueThatCanStillBeRead) {
  Start();
  Quit();
  json good = json::parse(*ReadFile(DataFile()));
  good["Play_Count_Level_7"] = "3";
  const std::string text = good.dump();
  const std::string kept = R"("Play_Count_Level_7":"3")";
  const std::vector<std::string> members = {
      "\"Session_Count\":", "\"LATEST_DATE\":", "\"Request_Queue\":"};
  Damage damage(20261228);
  for (int round = 0; round < 200; ++round) {
    std::string damaged;
    // Round 0 would fall under case 0, so it is diverted to -1 for the single oversized file.
    // After that round 1 flips, round 2 replaces a value, and round 5 is the first to truncate.
    switch (round < 1 ? -1 : round % 5) {
      case -1: damaged = text + std::string(kMaxJsonFileBytes, ' '); break;
      case 0: damaged = damage.Truncated(text); break;
      case 1: damaged = damage.Flipped(text); break;
      case 2: damaged = Damage::Replaced(text, damage.OneOf(members), damage.WrongValue()); break;
      case 3: damaged = Damage::Replaced(text, damage.OneOf(members), damage.Deep()); break;
      default: damaged = text.substr(0, text.size() - 1) + R"(,"deep":)" + damage.Deep() + "}";
    }
    SCOPED_TRACE(fmt::format("round {}: {}", round, damaged.substr(0, 300)));
    for (const auto& entry : fs::directory_iterator(fs::path(DataFile()).parent_path())) {
      if (entry.path().filename().string().starts_with("Data.txt.unreadable")) fs::remove(entry);
    }
    WriteDataFile(damaged);
    Start();
    Settle();
    Quit();
    const bool setAside = ReadFile(DataFile() + ".unreadable") == damaged;
    // The value is owed only if the file was read and the damage missed this member. A file set
    // aside as a whole gives up its values, and a flipped character may have hit the member
    // itself.
    if (!setAside && damaged.find(kept) != std::string::npos) {
      EXPECT_EQ(json::parse(*ReadFile(DataFile())).value("Play_Count_Level_7", ""), "3");
    }
  }
}

TEST_F(Data, AFileThatCannotBeWrittenIsSaidOnce) {
  Start();
  // A file where its folder should be, which stops root as well as anyone.
  const std::string folder = fs::path(DataFile()).parent_path();
  fs::remove_all(folder);
  fs::create_directories(fs::path(folder).parent_path());
  std::ofstream(folder) << "in the way";
  std::vector<std::string> warnings;
  const LogListener listener([&](LogSeverity severity, std::string_view message) {
    if (severity == LogSeverity::Warning) warnings.emplace_back(message);
  });
  // Three stops mean three failed saves, but one warning in all.
  for (int stop = 0; stop < 3; ++stop) {
    Engine::NotifyFocus(false);
    Engine::NotifyFocus(true);
  }
  EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("can't save")));
  fs::remove(folder);
}

TEST_F(Data, TheDeviceIdFallsBackAndThenStaysAsDoesTheInstallVersion) {
  // Neither "Unknown" nor "abc" is taken as it stands for a device id, so the first case falls to
  // the advertising id and the second to a hash.
  const std::pair<DeviceFacts, const char*> cases[] = {
      {{.secureId = "Unknown", .advertisingId = "ad-id"}, "ad-id"},
      // The SHA-1 of "abc".
      {{.model = "a", .type = "b", .gpu = "c", .graphicsApi = "", .secureId = "abc"},
       "a9993e364706816aba3e25717850c26c9cd0d89d"}};
  for (const auto& [facts, id] : cases) {
    // Without this the id saved by the first case would answer for the second.
    fs::remove(DataFile());
    Launch();
    Device::EditFacts() = facts;
    Device::EditFacts().appVersion = "0.1";
    RunHooks();
    Restart();
    EXPECT_EQ(ZDeviceInfo::DeviceId(), id);
    EXPECT_EQ(PlayerParams::AccountID(), id);
    EXPECT_EQ(ZPlayerInfoRepo::InstallVersion(), "0.1");
    Quit();
  }
}

TEST_F(Data, AValueOfAnotherTypeCountsAsAbsent) {
  Launch();
  ZDataPool& pool = ZDataPool::Instance();
  // 2^40 doesn't fit a 32-bit int, so asking for an int gives the default and leaves the stored
  // value alone. ComputeIfPresent returns the value from before its change, so the 2 first shows
  // in the next call. Asking for a string then finds a number, returns nothing and removes the
  // key.
  pool.Save("big", int64_t{1} << 40);
  EXPECT_EQ(pool.GetOrDefault("big", 5), 5);
  EXPECT_EQ(pool.ComputeIfPresent<int64_t>("big", [](int64_t) { return 2; }), int64_t{1} << 40);
  EXPECT_EQ(pool.GetOrSet("big", 5), 2);
  EXPECT_EQ(pool.ComputeIfPresent<std::string>("big", std::identity()), std::nullopt);
  EXPECT_FALSE(pool.HasKey("big"));
}

TEST(Dates, KeepTheirOffset) {
  for (const char* text : {"2024-03-05 00:07:09+07:00", "1999-12-31 23:59:59-03:30"}) {
    EXPECT_EQ(DateTime::Parse(text).value().ToString(), text);
  }
  // Three and a half hours are added to reach UTC, which carries the time over the end of the
  // year.
  EXPECT_EQ(DateTime::Parse("1999-12-31 23:59:59-03:30")->InUtc().ToString(),
            "2000-01-01 03:29:59+00:00");
  // A day that doesn't exist is refused, not rolled on into March.
  EXPECT_FALSE(DateTime::Parse("2023-02-30 00:00:00+00:00"));
}

}  // namespace

}  // namespace quandrel::publisher
