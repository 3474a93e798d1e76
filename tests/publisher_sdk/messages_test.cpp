/*
 * Checks the contents of the messages the client sends: their envelope, their counters and the
 * history they are derived from. The tests send messages of several kinds, let a batch go out, and
 * compare its rows or columns with exact values. Counters live in the stored data, so the order of
 * sending decides the numbers, and some tests quit to read them from the file. The last test sends
 * from several threads to show that the numbering holds.
 */
#include <set>

#include "platform/device.h"
#include "publisher_sdk/client_fixture.h"
#include "publisher_sdk/messages/custom_logs.h"
#include "publisher_sdk/messages/dwh_log.h"
#include "publisher_sdk/messages/z_ad_log.h"
#include "publisher_sdk/messages/z_funnel_log.h"
#include "publisher_sdk/messages/z_level_log.h"

namespace quandrel::publisher {
namespace {

using Messages = ClientTest;
using testing::ElementsAre;
using ZorvinAnalytics::AdType;

TEST_F(Messages, ALevelMessageAndItsEnvelopeAreExactlyAsTheServiceReadsThem) {
  Launch();
  Device::EditFacts() = {.appIdentifier = "Com.Game",
                         .appVersion = "1.2B",
                         .name = "Den",
                         .model = "Box",
                         .os = "OS 1",
                         .cpu = "Chip",
                         .gpu = "Card",
                         .secureId = "Abcd"};
  RunHooks();
  Settle();
  Pass(10s);
  ZLevelLog(7, "Normal", LevelStatus::Pass, 12.9s).Send();
  Pass(5s);

  const TestServer::Request request = server.RequestsTo(kBatchPath).back();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.contentType, "application/json");
  // The batch is a list of strings that are JSON themselves, hence the two parses.
  json envelope = json::parse(json::parse(request.body).at(0).get<std::string>());
  json message = MessageIn(envelope);
  // The message was taken out above, so what is left is the envelope alone.
  envelope.erase("data");
  // The time is ten seconds after launch, when Send was called, not five seconds later when the
  // batch left.
  EXPECT_EQ(envelope, json({{"clientSendTime", 1'709'622'439'000},
                            {"event", "z_sdk_level_data"},
                            {"packageName", "com.game"},
                            {"platform", "android"},
                            {"URL", server.Url() + kSinglePath}}));

  // These two differ in every run, so only their shape is checked and they are removed before the
  // exact comparison.
  for (const char* random : {"uuid", "sessionUid"}) {
    EXPECT_THAT(message[random].get<std::string>(),
                testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    message.erase(random);
  }
  // Version, device and hardware names are lower-cased, but the ids keep "Abcd". 12.9 seconds are
  // cut to 12, not rounded. The install day is 4 March although the launch was on 5 March in UTC,
  // which fits a local midnight of 17:00 UTC the day before.
  EXPECT_EQ(message, json::parse(R"({
    "currentLevel$": 7, "difficulty$": "Normal", "status$": "Pass", "duration": 12, "failCount": 0,
    "playCount": 0, "appVersion$": "1.2b", "abTestingValue$": "", "retentionDay$": 0, "level$": 7,
    "sessionId": 1, "inAppCount": 0, "adCount": 0, "interAdCount": 0, "rewardAdCount": 0,
    "inAppLtv": 0, "maxInApp": 0, "ltvIsoCurrencyCode": "unknown", "sessionsSum": 10,
    "activeDays": 1, "apiId": 0, "accountId$$": "Abcd", "installVersion$": "1.2b",
    "installDay$": "2024-03-04", "deviceId": "Abcd", "deviceOs": "os 1", "deviceName": "den",
    "deviceModel": "box", "screenWidth": 540, "screenHeight": 960, "screenDpi": 160,
    "deviceGpu": "card", "deviceCpu": "chip", "language": "English", "advertisingId": "",
    "idFv": "Abcd"})"));
}

TEST_F(Messages, LevelResultsAfterTheFirstPassAreReplays) {
  Start();
  using enum LevelStatus;
  for (const LevelStatus status :
       {LevelStatus::Start, Fail, LevelStatus::Pass, Fail, Skip, LevelStatus::Pass}) {
    ZLevelLog(7, "Normal", status, 1s).Send();
  }
  ZLevelLog(3, "Normal", LevelStatus::Pass, 1s).Send();
  // The enumerators named above hide the fixture's Pass, so it needs its class name here.
  ClientTest::Pass(15s);
  const auto sent = LastBatch();
  EXPECT_EQ(Column(sent, "status$"),
            json({"Start", "Fail", "Pass", "ReplayFail", "Skip", "ReplayPass", "Pass"}));
  // Failures go on being counted after the pass, and only a Start raises playCount, so level 3,
  // passed without one, shows 0.
  EXPECT_EQ(Column(sent, "failCount"), json({0, 1, 1, 2, 2, 2, 0}));
  EXPECT_EQ(Column(sent, "playCount"), json({1, 1, 1, 1, 1, 1, 0}));
  // This is the highest level passed so far, so passing level 3 later does not lower it from 7.
  EXPECT_EQ(Column(sent, "level$"), json({0, 0, 7, 7, 7, 7, 7}));
  Quit();
  EXPECT_EQ(Stored("HasPassedLevel_7_Difficulty_Normal"), 1'709'622'429);
  // Seven messages were numbered from 0, so the last number given is 6.
  EXPECT_EQ(Stored("z_sdk_level_dataapp_id"), 6);
}

TEST_F(Messages, EveryKindKeepsItsFieldsThroughTheDataFile) {
  Start();
  ZAdLog(AdType::Reward, "get_hint", "exact", "ES", -1, "net", "Mediation", 4, 0.5).Send();
  ZAdLog(AdType::Banner, "menu").Send();
  ZEventLog("empty", nlohmann::ordered_json::object()).Send();
  ZEventLog("full", {{"a", 1}}, 2).Send();
  DWHLog::Log().PropertyLog(9, "name", "value", -1);
  DWHLog::Log().ResourceLog(FlowType::Source, "type", "id", "coin", -5);
  DWHLog::Log().LevelLog(-1, 3s, 2, "Hard", LevelStatus::Skip);
  DWHLog::Log().SessionLog(30s, "arcade");
  ZFilteredFunnelLog("intro", "open", 0).Send();
  // Quitting saves the nine messages and the next start sends them with its own, which is why the
  // last row belongs to session 2 and the ninth to session 1.
  Restart(24h);

  const auto sent = LastBatch();
  // Negative revenue, priority, amount and level come out as 0. The reward ad's own row still has
  // a rewardAdCount of 0, and the banner after it shows 1.
  EXPECT_THAT(
      sent,
      ElementsAre(
          HasMembers(R"({"type$": "Reward", "adWhere$": "get_hint", "typeCount": 1, "adRev": 0,
                     "adPrecision": "exact", "adCountry": "ES", "adNetwork": "net", "adLtv": 0.5,
                     "adMediation": "Mediation", "currentLevel": 4, "adCount": 1,
                     "rewardAdCount": 0})"),
          HasMembers(R"({"type$": "Banner", "adCount": 1, "rewardAdCount": 1, "adLtv": 0.5})"),
          HasMembers(R"({"eventName$": "empty", "paramsStr": null})"),
          HasMembers(R"({"paramsStr": "{\"a\":1}", "currentLevel": 2})"),
          HasMembers(R"({"pName$": "name", "pValue$": "value", "priority": 0, "level$": 9})"),
          HasMembers(R"({"flowType$": "Source", "itemType$": "type", "itemId": "id",
                     "currency$": "coin", "amount": 0})"),
          HasMembers(R"({"currentLevel$": 0, "wave": 2, "difficulty$": "Hard", "duration": 3})"),
          HasMembers(R"({"gameMode$": "arcade", "sessionTime": 30, "modeTotalTime": 30})"),
          HasMembers(R"({"funnelName$": "intro", "funnelDay$": "2024-03-05", "priority$": 0,
                     "action": "open", "sessionId": 1})"),
          HasMembers(R"({"localDate": "2024-03-05", "sessionId": 2})")));
  // Optional values that weren't given are left out, not sent as null.
  for (const char* absent : {"adRev", "adPrecision", "currentLevel"})
    EXPECT_FALSE(sent.at(1).contains(absent));
  EXPECT_FALSE(sent.at(8).contains("logValid"));
}

TEST_F(Messages, AFilteredFunnelSendsEachStepOnceAndInOrder) {
  Start();
  // Only 0 and 1 get through: the first 2 comes too early, the second 0 is a repeat, and 3 would
  // skip step 2. The plain funnel below accepts its 2 twice.
  for (const int priority : {2, 0, 0, 1, 3}) ZFilteredFunnelLog("strict", "", priority).Send();
  for (const int priority : {2, 2}) ZFunnelLog("loose", "", priority).Send();
  Pass(15s);
  EXPECT_EQ(Column(LastBatch(), "priority$"), json({0, 1, 2, 2}));
  EXPECT_EQ(errors.Take().size(), 6);
  Quit();
  EXPECT_EQ(Stored("strict1"), "2024-03-05 07:07:09+00:00");
  // No step 0 was sent for this funnel, yet a day is stored for it. 17:00 UTC is midnight of 5
  // March at an offset of +07:00.
  EXPECT_EQ(Stored("loose0"), "2024-03-04 17:00:00+00:00");
}

TEST_F(Messages, ThreadsThatSendThroughStopsAndContinuesLoseNothing) {
  Launch();
  RunHooks();
  std::vector<std::jthread> senders;
  for (int thread = 0; thread < 4; ++thread) {
    senders.emplace_back([] {
      for (int i = 0; i < 20; ++i) ZAdLog(AdType::Reward, "").Send();
    });
  }
  for (const bool focused : {false, true, false, true}) Engine::NotifyFocus(focused);
  // Destroying a jthread joins it, so all 80 sends have returned before the client settles.
  senders.clear();
  Settle();

  const auto sent = LastBatch("z_sdk_ads_data");
  // A set drops repeats, so two threads given the same number would leave fewer than 80. One
  // session id shows that regaining focus did not begin a new session.
  for (const auto& [key, distinct] :
       {std::pair{"apiId", 80}, {"typeCount", 80}, {"sessionId", 1}}) {
    const json column = Column(sent, key);
    EXPECT_EQ(std::set<int>(column.begin(), column.end()).size(), distinct) << key;
  }
}

}  // namespace

}  // namespace quandrel::publisher
