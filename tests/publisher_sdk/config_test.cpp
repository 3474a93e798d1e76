/*
 * Runs the client against a scripted local server and checks what it asks the configuration
 * service, how it uses the answer, and what survives when the answer is bad. Replies are set
 * before the client starts, because the fetch belongs to start-up. The tests then read back the
 * last request, the analytics batch that carries the test assignment, or the typed object built
 * from the configuration.
 */
#include "platform/device.h"
#include "publisher_sdk/client_fixture.h"
#include "publisher_sdk/config/z_config_repo.h"
#include "publisher_sdk/delivery/analytic_config.h"
#include "publisher_sdk/host/zorvin_main.h"
#include "publisher_sdk/repos/z_player_info_repo.h"

namespace quandrel::publisher {
namespace {

class Config : public ClientTest {
 protected:
  // Needs at least one recorded request, as back() on an empty list is undefined.
  json LastRequest() const { return json::parse(server.RequestsTo(kConfigPath).back().body); }

  // The lists deliberately disagree: "missing" is a test field with no value, and "other" is a
  // value that is no test field.
  void AssignToATest() {
    server.SetReply(kConfigPath, {.body = R"({
      "runningAbTesting": "colours", "abTestingFields": ["lives", "colour", "missing"],
      "campaignMeta": {"spring": true}, "configs": {"colour": "red", "lives": 3, "other": 1}})"});
  }
};

TEST_F(Config, AFreshInstallationAsksExactlyThis) {
  Launch();
  Device::EditFacts() = {
      .appVersion = "1.2", .name = "Den", .os = "OS", .secureId = "abcd", .advertisingId = "ad-id"};
  RunHooks();
  ZPlayerInfoRepo::SelfDefine::AddProperty("level", "mine");
  Pass(10h);  // past local midnight, but not past UTC's
  // The property "level" was added after the hooks ran and is still here, so this request was put
  // together later. 1709622429000 is 2024-03-05 07:07:09 UTC in milliseconds, the launch time, and
  // ten hours on retentionDay is still 0.
  EXPECT_EQ(LastRequest(), json::parse(R"({
    "runningAbTesting": null, "packageName": "com.quandrel.game", "abTestingConfigs": {},
    "campaignMeta": {}, "properties": {
      "platform": "android", "appversion": "1.2", "deviceId": "abcd", "deviceName": "den",
      "deviceOs": "os", "firstLogin": 1709622429000, "installVersion": "1.2", "accountId": "abcd",
      "level": "mine", "adLtv": null, "interAdCount": 0, "rewardAdCount": 0, "inAppCount": 0,
      "inAppMax": 0, "inAppTotal": 0, "inAppCurrency": "unknown", "retentionDay": 0,
      "advertisingId": "ad-id"}})"));
}

TEST(ConfigResponse, WritesEachKindOfTestValueAsTheServiceExpects) {
  // The order comes from abTestingFields, not from configs. "none" has no value and keeps its
  // place with nothing after the colon.
  const ConfigResponse response{.abTestingFields = {"on", "rate", "none", "word"},
                                .configs = {{"word", "a"}, {"rate", 0.5}, {"on", true}}};
  EXPECT_EQ(response.AbTestingString(), "on:True_rate:0.5_none:_word:a");
}

TEST_F(Config, TheStoredAssignmentHoldsThroughEveryKindOfBadAnswer) {
  AssignToATest();
  Start();
  EXPECT_EQ(ZorvinConfig::UpdateFromNet(), ExecState::Succeed);

  // The brackets balance, so this is well-formed JSON and only its depth can make it fail.
  const std::string deep =
      R"({"configs":{"a":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}}";
  for (const TestServer::Reply& reply : {TestServer::Reply{500},
                                         {200, ""},
                                         {200, "garbage"},
                                         {200, "null"},
                                         {200, "[]"},
                                         {200, R"({"configs": 3})"},
                                         {200, deep}}) {
    SCOPED_TRACE(reply.body.substr(0, 20));
    server.SetReply(kConfigPath, reply);
    Restart(24h);
    EXPECT_EQ(ZorvinConfig::UpdateFromNet(), ExecState::Failed);
    EXPECT_TRUE(ZorvinMain::InitComplete());
    // The 500 and the unreadable answers must leave the first answer in place across restarts,
    // including the null for the field without a value.
    EXPECT_THAT(LastRequest(), HasMembers(R"({
      "runningAbTesting": "colours", "campaignMeta": {"spring": true},
      "abTestingConfigs": {"lives": 3, "colour": "red", "missing": null}})"));
    EXPECT_THAT(LastBatch().at(0), HasMembers(R"({
      "abTestingVariable$": "colours", "abTestingValue$": "lives:3_colour:red_missing:"})"));
  }
}

TEST_F(Config, AFreshAnswerRebuildsTypedObjectsAndIsAnnouncedOnTheMainThread) {
  Configure({{"zCoreAnalyticTestHttpV2", "true"}, {"zCoreAnalyticTestingSingleUrl", 2.5}});
  Launch();
  const auto before = AnalyticConfigs::Instance();
  std::vector<std::thread::id> heardOn;
  ZorvinConfig::OnUpdateFromNet().Subscribe([&] { heardOn.push_back(std::this_thread::get_id()); });
  RunHooks();
  Settle();
  EXPECT_THAT(heardOn, testing::ElementsAre(std::this_thread::get_id()));
  // The pointer taken before the fetch still shows the old value: an update puts a new object in
  // place and leaves the one a caller holds unchanged.
  EXPECT_FALSE(before->zCoreAnalyticTestHttpV2);
  EXPECT_TRUE(AnalyticConfigs::Instance()->zCoreAnalyticTestHttpV2);
  EXPECT_EQ(AnalyticConfigs::Instance()->zCoreAnalyticTestingSingleUrl, "2.5");
  EXPECT_EQ(BatchCount(), 1);
}

TEST_F(Config, OneValueOfTheWrongTypeGivesAllTheDefaults) {
  Configure({{"zCoreAnalyticShouldNotSendLogToServer", true}, {"zCoreAnalyticTesting", "maybe"}});
  Start();
  // The first value was valid and true, yet it reads false, because one unreadable member rejects
  // the whole object.
  EXPECT_FALSE(AnalyticConfigs::Instance()->zCoreAnalyticShouldNotSendLogToServer);
  EXPECT_THAT(errors.Take(), testing::ElementsAre(testing::HasSubstr("zCoreAnalyticTesting")));
}

}  // namespace

}  // namespace quandrel::publisher
