/*
 * Tests how progress, counts and level order are saved, read back and mended. Restart stands for a
 * new run: it replaces the managers and gives them a new catalogue, while Preferences keep what
 * was saved, and a test then loads the user data or level order itself. Two tests go deeper and
 * lay out the preferences file by hand, with or without a .previous copy. They then start once
 * more to see that the mended record holds.
 */
#include <filesystem>
#include <fstream>

#include "platform/json_limits.h"
#include "platform/preferences.h"
#include "services/services_test.h"
#include "support/damage.h"

namespace quandrel {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class GameData : public ServicesTest {
 protected:
  GameData() { Restart(3); }

  // A new run of a version of the game that has the levels 1 to `levels`.
  void Restart(int levels) {
    if (_managers) _managers->DestroyObject();
    // A frame passes between the old managers and the new, before Instance is asked again. Saved
    // preferences are left alone, which is what lets a later run read them.
    Step();
    _managers = Load("<Managers/>");
    data = GameDataManager::Instance();
    LevelCatalogue catalogue;
    for (int id = 1; id <= levels; ++id) {
      catalogue.levels.push_back(
          {.ID = id, .SpecialLevel = id == 3, .ObjectiveLocalizeKey = "workshop_objective"});
      catalogue.order.Data.push_back(id);
    }
    data->SetCatalogue(std::move(catalogue));
  }

  static std::string Saved(std::string_view key) { return Preferences::GetString(key); }

  Ref<GameDataManager> data;

 private:
  Ref<Object> _managers;
};

TEST_F(GameData, TheFirstRecordIsSavedAndALaterRunReadsIt) {
  EXPECT_THROW(data->UserMaxUnlockLevel(), std::logic_error);
  data->LoadUserData();
  EXPECT_EQ(Saved("user_key"),
            R"({"CurrencyDict":{"max_level_unlock":1,"user_currency_Hint":1},)"
            R"("TriggerDict":{"level_1_unlockAnimation":true},"DateTimeDict":{}})");
  data->FinishLevel(1, 20);

  Clock::Advance(72h);
  Restart(3);
  data->LoadUserData();
  EXPECT_EQ(data->UserRetention, 3);
  EXPECT_TRUE(data->IsLevelFinish(1));
  EXPECT_TRUE(data->IsLevelUnlock(2));
  EXPECT_FALSE(data->IsLevelUnlock(3));
}

TEST_F(GameData, EachUnreadableRecordIsKeptAsideAndPlayGoesOn) {
  // In turn: cut short, no object, text for a number, a number past the range of int, and an array
  // where an object belongs. Preferences last from one case to the next, so the numbered keys show
  // that an earlier copy is not overwritten.
  const std::pair<const char*, const char*> kCases[] = {
      {R"({"CurrencyDict":{"max_level_unl)", "user_key_unreadable"},
      {"null", "user_key_unreadable_2"},
      {R"({"CurrencyDict":{"max_level_unlock":"9"}})", "user_key_unreadable_3"},
      {R"({"CurrencyDict":{"max_level_unlock":99999999999}})", "user_key_unreadable_4"},
      {R"({"CurrencyDict":{},"TriggerDict":[]})", "user_key_unreadable_5"}};
  for (const auto& [text, keptUnder] : kCases) {
    Preferences::SetString("user_key", text);
    data->LoadUserData();
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr(keptUnder)));
    EXPECT_EQ(Saved(keptUnder), text);
    EXPECT_TRUE(data->IsLevelUnlock(1));
    EXPECT_TRUE(UserData::FromJson(Saved("user_key")));
  }
}

// Levels 1 and 2 won, so 3 is open, and four hints in stock.
constexpr std::string_view kGoodRecord =
    R"({"CurrencyDict":{"max_level_unlock":3,"user_currency_Hint":4},)"
    R"("TriggerDict":{"level_1_finish":true,"level_2_finish":true},"DateTimeDict":{}})";

std::string Replaced(std::string_view from, std::string_view to) {
  // Changes the first match. from must occur in the record, as otherwise find gives npos and
  // replace throws std::out_of_range.
  std::string text(kGoodRecord);
  return text.replace(text.find(from), from.size(), to);
}

TEST_F(GameData, ADamagedRecordIsKeptAsItWasAndItsProgressIsFoundAgain) {
  const std::string previous = Json{{"user_key", kGoodRecord}}.dump();
  struct Case {
    std::string file;  // preferences.json
    bool withPrevious;
    std::string keptAside;  // the unreadable value, as it was; empty: nothing is unreadable
    int hints = 4;
  };
  // Stores the record as text inside the JSON, so its quotes are escaped in the file.
  const auto with = [](const std::string& record) { return Json{{"user_key", record}}.dump(); };
  // 4294967296 is 2^32 and would wrap to 0 in 32 bits, so 0 hints alone could not tell a default
  // from a wrapped value; the copy kept aside does. 0, -5 and -2147483648 are readable ints, so
  // nothing is kept aside, and the two won levels raise the count to 3. 18446744073709551615 fits
  // no int and counts as unreadable.
  const Case kCases[] = {
      // Another writer's shape, which still reads whole.
      {R"({"user_key": )" + std::string(kGoodRecord) + "}", false, ""},
      {R"({"user_key": 5})", true, "5"},
      {R"({"user_key": null})", true, "null"},
      {R"({"user_key": [1]})", true, "[1]"},
      {with(std::string(kGoodRecord.substr(0, 40))), true, std::string(kGoodRecord.substr(0, 40))},
      {"{}", true, ""},
      // With no good copy, each bad member takes its default and the rest is kept.
      {with(Replaced("\"user_currency_Hint\":4", "\"star_rated\":1.5,\"user_currency_Hint\":4")),
       false, Replaced("\"user_currency_Hint\":4", "\"star_rated\":1.5,\"user_currency_Hint\":4")},
      {with(Replaced(":4}", ":4294967296}")), false, Replaced(":4}", ":4294967296}"), 0},
      {with(
           Replaced("\"level_2_finish\":true", "\"level_2_finish\":true,\"tutorial_shown\":\"1\"")),
       false,
       Replaced("\"level_2_finish\":true", "\"level_2_finish\":true,\"tutorial_shown\":\"1\"")},
      {with(Replaced("\"DateTimeDict\":{}", "\"DateTimeDict\":{]")), false,
       Replaced("\"DateTimeDict\":{}", "\"DateTimeDict\":{]")},
      // The count of unlocked levels never falls below what the won levels unlocked.
      {with(Replaced("\"max_level_unlock\":3,", "")), false, ""},
      {with(Replaced(":3,", ":0,")), false, ""},
      {with(Replaced(":3,", ":-5,")), false, ""},
      {with(Replaced(":3,", ":-2147483648,")), false, ""},
      {with(Replaced(":3,", ":18446744073709551615,")), false,
       Replaced(":3,", ":18446744073709551615,")},
  };
  for (const Case& test : kCases) {
    SCOPED_TRACE(test.file);
    // The platform is closed before the files change, so that it cannot write over them, and
    // opened again to read them.
    platform.reset();
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
      // The prefix takes in the .previous file, so no case is rescued by the copy from the one
      // before.
      if (entry.path().filename().string().starts_with("preferences.json")) fs::remove(entry);
    }
    std::ofstream(folder.Path() + "/preferences.json") << test.file;
    if (test.withPrevious) std::ofstream(folder.Path() + "/preferences.json.previous") << previous;
    platform.emplace(options);
    Restart(3);
    data->LoadUserData();
    std::ignore = errors.Take();
    EXPECT_EQ(Saved("user_key_unreadable"), test.keptAside);
    EXPECT_TRUE(data->IsLevelFinish(2));
    EXPECT_TRUE(data->IsLevelUnlock(3));
    EXPECT_EQ(data->GetUserCurrency(Currency::Hint), test.hints);
    // And it stays so through the next start.
    Preferences::Flush();
    RestartPlatform();
    Restart(3);
    data->LoadUserData();
    EXPECT_TRUE(data->IsLevelUnlock(3));
    EXPECT_EQ(Saved("user_key_unreadable"), test.keptAside);
  }
}

// Hundreds of damaged preference files, the same ones in every run.
TEST_F(GameData, NoDamageLosesALevelThatCanStillBeRead) {
  const std::string record(kGoodRecord);
  const auto file = [](const std::string& record, const std::string& extra = "\"es\"") {
    return fmt::format("{{\n  \"language\": {},\n  \"user_key\": {}\n}}\n", extra,
                       Json(record).dump());
  };
  const std::string previous = file(record);
  const std::vector<std::string> kCounters = {"\"max_level_unlock\":", "\"user_currency_Hint\":"};
  Damage damage(20261228);
  for (int round = 0; round < 300; ++round) {
    const bool withPrevious = round % 2 == 0;
    std::string damaged;
    // Whether this round can demand the won levels back; a good previous copy is the usual reason.
    bool keepsLevels = withPrevious;
    // Rounds 0 and 1 get the oversized file. After that the kind changes every second round, so
    // each one is met both with a previous copy and without: rounds 2 and 3 give 1, 8 and 9 give
    // 4, 10 and 11 give 0.
    switch (round < 2 ? -1 : round / 2 % 5) {
      case -1: damaged = previous + std::string(kMaxJsonFileBytes, ' '); break;
      case 0: damaged = damage.Truncated(previous); break;
      case 1:
        // A flip can leave a record that reads well but says something else, such as another
        // level's number in a flag's name, and then nothing calls for the previous copy. So both
        // flags must still be there, written with the backslashes they have inside the file's
        // string.
        damaged = damage.Flipped(previous);
        for (const char* flag : {R"(\"level_1_finish\":true)", R"(\"level_2_finish\":true)"})
          keepsLevels = keepsLevels && damaged.find(flag) != std::string::npos;
        break;
      case 2:
        // The win flags stand apart from the spoilt counter, so the levels must come back even
        // with no previous copy.
        damaged = file(Damage::Replaced(record, damage.OneOf(kCounters), damage.WrongValue()));
        keepsLevels = true;
        break;
      case 3:
        damaged = file(Damage::Replaced(record, damage.OneOf(kCounters), damage.Deep()));
        keepsLevels = true;
        break;
      default: {
        const std::string deep = damage.Deep();
        damaged = file(record, deep);
        // n nested pairs of brackets take at least 2n characters, so a text this short stays
        // within kMaxJsonDepth. A longer one may cost the whole file, and the record with it.
        keepsLevels = withPrevious || deep.size() <= 2 * kMaxJsonDepth;
      }
    }
    SCOPED_TRACE(fmt::format("round {}: {}", round, damaged.substr(0, 300)));
    platform.reset();
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
      if (entry.path().filename().string().starts_with("preferences.json")) fs::remove(entry);
    }
    std::ofstream(folder.Path() + "/preferences.json") << damaged;
    if (withPrevious) std::ofstream(folder.Path() + "/preferences.json.previous") << previous;
    platform.emplace(options);
    Restart(3);
    data->LoadUserData();
    // Emptied here so that the check after the next start sees the errors of that start alone.
    std::ignore = errors.Take();
    EXPECT_TRUE(data->IsLevelUnlock(1));
    if (keepsLevels) {
      EXPECT_TRUE(data->IsLevelFinish(1) && data->IsLevelFinish(2) && data->IsLevelUnlock(3));
    }
    // Where the levels are not demanded they may be lost or kept; the next start must give the
    // same answer either way.
    const bool finished = data->IsLevelFinish(2);

    // What was kept holds at the next start, with nothing more to mend.
    Preferences::Flush();
    RestartPlatform();
    Restart(3);
    data->LoadUserData();
    EXPECT_THAT(errors.Take(), testing::IsEmpty());
    EXPECT_EQ(data->IsLevelFinish(2), finished);
    EXPECT_TRUE(data->IsLevelUnlock(1));
  }
}

TEST_F(GameData, CountsHoldAtTheirLimits) {
  // 2147483647 is the largest int, and one more would overflow. The first count must stay where it
  // is, and the second must still meet the 3 adverts asked for.
  Preferences::SetString("user_key", R"({"CurrencyDict":{"watchedAd_count":2147483647,)"
                                     R"("unlock_all_ad_count":2147483647}})");
  data->LoadUserData();
  data->WatchedRewardedAd();
  EXPECT_EQ(data->GetCurrency("watchedAd_count"), 2147483647);
  data->UnlockAllLevelByAd(3);
  EXPECT_TRUE(data->UnlockAllLevelForDay());
}

TEST_F(GameData, EveryFirstWinUnlocksOneMoreLevelAndMilestonesAreReported) {
  Restart(12);
  data->LoadUserData();
  Start();
  data->UnlockLevelByAd(12);
  data->FinishLevel(12, 5);
  // A repeated win adds nothing: 1 open at the start plus one first win is 2.
  data->FinishLevel(12, 5);
  EXPECT_EQ(data->UserMaxUnlockLevel(), 2);
  // Twelve first wins would make 1 + 12 = 13, but the catalogue ends at 12.
  for (int id = 1; id <= 11; ++id) data->FinishLevel(id, 5);
  EXPECT_EQ(data->UserMaxUnlockLevel(), 12);
  EXPECT_TRUE(data->UserUnlockFull());

  Names milestones = Events("attribution");
  std::erase_if(milestones, [](const auto& name) { return !name.starts_with("level_"); });
  EXPECT_THAT(milestones, ElementsAre("level_completed_5", "level_completed_10"));

  Restart(13);
  data->LoadUserData();
  data->FinishLevel(1, 5);
  EXPECT_TRUE(data->IsLevelUnlock(13)) << "a replay opens what an update has added";
}

TEST_F(GameData, AdvertsUnlockAllForADayEvenIfFewerAreAskedForMeanwhile) {
  data->LoadUserData();
  for (int i = 0; i < 3; ++i) data->UnlockAllLevelByAd(5);
  EXPECT_FALSE(data->IsLevelUnlock(3));
  // The fourth advert meets a goal lowered to 2. The count is already past it, so a test for
  // equality would miss it.
  data->UnlockAllLevelByAd(2);
  EXPECT_EQ(data->UnlockAllLevelByAdCount(), 0);
  Clock::Advance(23h + 59min);
  EXPECT_TRUE(data->IsLevelUnlock(3));
  Clock::Advance(1min);
  EXPECT_FALSE(data->IsLevelUnlock(3));
}

TEST_F(GameData, ARemoteOrderIsTakenOnlyIfItIsLongEnoughAndPlayable) {
  // A remote order needs as many entries as there are levels, 3 here. Unplayable entries count
  // towards that, so "2,x,1" is taken and gives two levels, while "2,1" is too short. With nothing
  // playable, as in "a,b,77", the catalogue's order is used and saved over the one from the case
  // before.
  const struct {
    const char *remote, *saved;
    std::vector<int> order;
  } kCases[] = {{"3, 1 ,2", "3,1,2", {3, 1, 2}},
                {"2,1", "1,2,3,", {1, 2, 3}},
                {"2,x,1", "2,x,1", {2, 1}},
                {"2,77,1,3", "2,77,1,3", {2, 1, 3}},
                {"a,b,77", "1,2,3,", {1, 2, 3}}};
  for (const auto& [remote, saved, order] : kCases) {
    Restart(3);
    Facade::RemoteConfigValue().Get("levelOrder").SetData(remote);
    data->UpdateRemoteLevelOrder();
    EXPECT_EQ(data->LevelOrder(), order) << remote;
    EXPECT_EQ(Saved("level_order_key"), saved);
  }
}

TEST_F(GameData, TheSavedOrderHoldsUntilAnUpdateBringsNewLevels) {
  data->LoadUserData();
  // 77 is in no catalogue here and takes no place: the order is 3, 2, 1, so index 3 is past the
  // end.
  Preferences::SetString("level_order_key", "3,2,77,1");
  data->UpdateLocalLevelOrder();
  EXPECT_EQ(data->GetLevelDataByOrder(0), data->SpecialLevelData().Data.at(0));
  EXPECT_EQ(data->NormalLevelData().Data.at(0)->ID, 2);
  EXPECT_EQ(data->GetLevelDataByOrder(3), nullptr);

  // Index 3 of the new order is level 4. Entering it at the end of the first run makes it no
  // longer new in the second, while level 5, not entered, stays new.
  for (int run = 0; run < 2; ++run) {
    Restart(5);
    data->UpdateLocalLevelOrder();
    data->LoadUserData();
    EXPECT_EQ(Saved("level_order_key"), "1,2,3,4,5");
    EXPECT_FALSE(data->IsLevelNew(3));
    EXPECT_EQ(data->IsLevelNew(4), run == 0);
    EXPECT_TRUE(data->IsLevelNew(5));
    data->OnEnterLevel(3, data->GetLevelDataByOrder(3));
  }
}

}  // namespace
}  // namespace quandrel
