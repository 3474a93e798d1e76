#include "platform/preferences.h"
#include "services/services_test.h"
#include "services/store/in_app_update.h"

namespace quandrel {
namespace {

TEST(RemoteConfigParameterTest, ReadsAnyTextWithoutFailing) {
  const struct {
    const char* text;
    bool asBool;
    int asInt;
    float asFloat;
    const char* afterwards;
    RemoteValueType type;
  } cases[] = {
      {"1", true, 1, 1, "1", RemoteValueType::NUMBER},
      {"-5", false, -5, -5, "-5", RemoteValueType::NUMBER},
      {"1.5", false, 0, 1.5f, "1.5", RemoteValueType::NUMBER},
      {"-", false, 0, 0, "-", RemoteValueType::NUMBER},
      {"3-4", false, 0, 0, "3-4", RemoteValueType::NUMBER},
      {"4000000000", false, 0, 4e9f, "4000000000", RemoteValueType::NUMBER},
      {"Yes", true, 0, 0, "0", RemoteValueType::BOOLEAN},
      {"T", true, 0, 0, "0", RemoteValueType::BOOLEAN},
      {"off", false, 0, 0, "0", RemoteValueType::BOOLEAN},
      {"", false, 0, 0, "0", RemoteValueType::BOOLEAN},
      {"0x10", false, 0, 0, "0", RemoteValueType::STRING},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.text);
    RemoteConfigParameter parameter("key", test.text);
    EXPECT_EQ(parameter.valueType, test.type);
    EXPECT_EQ(parameter.BoolValue(), test.asBool);
    EXPECT_EQ(parameter.IntValue(), test.asInt);
    EXPECT_EQ(parameter.FloatValue(), test.asFloat);
    EXPECT_EQ(parameter.data, test.afterwards);
  }
}

class RemoteConfigTest : public ServicesTest {
 protected:
  void Fetch() {
    Create();
    Facade::Instance()->OnRemoteConfigFetched.Add(&owner, [this] { ++raised; });
    RunFor(0.2f);
  }
  static int Interval() { return Facade::RemoteConfigValue().Get("adInterval").IntValue(); }

  int raised = 0;
};

TEST_F(RemoteConfigTest, AFetchReplacesTheListedKeysThatItHas) {
  Serve(R"({"adInterval": "45", "loadNativeAd_Rate": 9, "stranger": "1"})");
  Fetch();
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(Interval(), 45);
  EXPECT_EQ(Facade::Instance()->LoadNativeAdRate, 9);
  EXPECT_TRUE(Facade::RemoteConfigValue().Get("activeBanner").BoolValue());

  EXPECT_EQ(Facade::RemoteConfigValue().Get("stranger").IntValue(), 0);
  EXPECT_EQ(Facade::RemoteConfigValue().Get("stranger").data, "");
  EXPECT_THAT(errors.Take(), testing::Contains(testing::HasSubstr("stranger")));
}

TEST_F(RemoteConfigTest, AChangeToTheFileIsAnUpdateUnlessItIsMalformed) {
  Fetch();
  Serve(R"({"adInterval": "5"})");
  RunFor(3);
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(Interval(), 5);

  for (const char* malformed : {R"({"adInterval": "6")", "[]", R"({"adInterval":"6","z":null})"}) {
    Serve(malformed);
    RunFor(2);
    EXPECT_EQ(raised, 2) << malformed;
    EXPECT_EQ(Interval(), 5) << malformed;
  }
}

TEST_F(RemoteConfigTest, AfterAFailedFetchTheGameGoesOnWithItsDefaults) {
  Serve(R"({"adInterval": "5",)");
  Fetch();
  EXPECT_EQ(sdks.RemoteConfig().LastFetch().status, RemoteConfigSdk::FetchStatus::Error);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(Interval(), 30);
}

TEST_F(RemoteConfigTest, ValuesMissedWhileOfflineArriveOnceOnline) {
  Serve(R"({"adInterval": "5"})");
  Device::SetReachable(false);
  Fetch();
  RunFor(2);
  EXPECT_EQ(Interval(), 30);
  Device::SetReachable(true);
  RunFor(2);
  EXPECT_EQ(Interval(), 5);
}

TEST_F(RemoteConfigTest, OnlyTheFirstStartOfAVersionIgnoresTheCache) {
  Preferences::SetString("current_version", "0.1");
  for (const auto expected : {RemoteConfigSdk::Cache::Ignore, RemoteConfigSdk::Cache::Allow}) {
    const Ref<Object> facade = Load("<GameServiceManager/>");
    Step();
    EXPECT_EQ(sdks.RemoteConfig().lastCacheRule, expected);
    facade->DestroyObject();
    Step();
  }
}

TEST_F(RemoteConfigTest, AVersionIsUpToDateWhenTheActiveOnesMentionIt) {
  Fetch();
  EXPECT_FALSE(InAppUpdate::IsVersionUpToDate());
  Facade::RemoteConfigValue().Get("versionActive").SetData("0.9," + Device::AppVersion());
  EXPECT_TRUE(InAppUpdate::IsVersionUpToDate());
}

}  // namespace
}  // namespace quandrel
