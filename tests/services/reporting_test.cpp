#include <filesystem>

#include "publisher_sdk/client.h"
#include "publisher_sdk/delivery/log_wrapper.h"
#include "publisher_sdk/messages/z_ad_log.h"
#include "publisher_sdk/reports/banner_log_statistic.h"
#include "services/services_test.h"

namespace quandrel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using ReportingTest = ServicesTest;

TEST_F(ReportingTest, ParametersAreTypedByTheirTextButLevelIsAlwaysText) {
  Start();
  const EventParameters parameters{{"level", 7},   {"count", "7"},  {"max", "lv_7"}, {"zero", 0.0},
                                   {"half", 0.5f}, {"word", "nan"}, {"none", ""}};
  Facade::LogEvent("sample", parameters);
  Facade::MktLogEvent("sample", parameters);
  EXPECT_EQ(ParamsOf("sample"),
            R"({"level":"7","count":7,"max":"lv_7","zero":0,"half":0.5,"word":"nan","none":""})");
  EXPECT_EQ(
      ParamsOf("sample", "attribution"),
      R"({"level":"7","count":"7","max":"lv_7","zero":"0","half":"0.5","word":"nan","none":""})");
}

TEST_F(ReportingTest, BeforeTheStartEventsAreDroppedAndRequestsAnswered) {
  std::vector<bool> answers;
  for (const bool created : {false, true}) {
    if (created) Create();
    Facade::LogEvent("early");
    Facade::MktLogEvent("early");
    Facade::ShowBanner();
    Facade::ShowMrec(0, 0);
    RequestRewarded(answers);
    RequestInterstitial();
  }
  EXPECT_THAT(answers, ElementsAre(false, false));
  EXPECT_EQ(closes, 2);
  EXPECT_THAT(Events(), IsEmpty());
  EXPECT_THAT(Events("attribution"), IsEmpty());
}

TEST_F(ReportingTest, ThePublisherGetsAMessageForAFullScreenAdvertButOnlyASumForBanners) {
  using publisher::ZorvinAnalytics::AdType;
  publisher::Client client({});
  client.BeforeSplash();
  client.BeforeFirstScene();
  client.AfterFirstScene();
  Start();
  Facade::ShowBanner();
  Step(3);
  Facade::HideBanner();
  const auto banners = publisher::BannerLogStatistic::Instance().FlushCountMap();
  ASSERT_EQ(banners.size(), 1u);
  EXPECT_EQ(Json::parse(banners[0].data).at("adWhere$"), nullptr);

  Facade::ShowRewardedAdInMenu(&owner, "unlock_level", nullptr);
  WatchAdvert(1);

  // A new message counts itself as well.
  EXPECT_EQ(publisher::ZAdLog(AdType::Reward, "").typeCount, 2);
  EXPECT_EQ(publisher::ZAdLog(AdType::Interstitial, "").typeCount, 1);
}

TEST_F(ReportingTest, ErrorsAndUncaughtExceptionsAreCrashReports) {
  Start();
  LogError("the lid came off");
  errors.Take();
  EXPECT_EQ(Records("crash", "error").at(0)["name"], "the lid came off");

  const auto crash = [] {
    try {
      throw std::runtime_error("the bottom fell out");
    } catch (...) {
      std::terminate();
    }
  };
  EXPECT_DEATH(crash(), "");
  EXPECT_EQ(Records("crash", "fatal").at(0)["name"], "the bottom fell out");
}

TEST_F(ReportingTest, TheLogKeepsItsNewestLinesWithinItsLimit) {
  const std::string path = folder.Path() + "/small.jsonl";
  ServiceLog log(path, 1000);
  for (int i = 0; i < 100; ++i) log.Write("test", "line", fmt::format("{}\n\xff", i));
  log.Write("test", "line", std::string(2000, 'x'));

  Json last;
  for (const std::string& file : {path + ".1", path}) {
    EXPECT_LE(std::filesystem::file_size(file), 1000u);
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) last = Json::parse(line);
  }
  EXPECT_THAT(last["name"].get<std::string>(), testing::StartsWith("99\n"));
}

TEST_F(ReportingTest, AReviewIsLaunchedOnlyWithTheStoresPermission) {
  Start();
  for (const bool refuse : {true, false}) {
    sdks.Review().refuse = refuse;
    Facade::Rate();
    Step(3);
    EXPECT_EQ(Records("review", "launch").size(), refuse ? 0u : 1u);
  }
}

TEST_F(ReportingTest, NotificationsArePlannedAfreshByTheLocalClock) {
  const Clock::TimePoint midnight =
      Clock::TimePoint(Clock::Today().time_since_epoch()) - Clock::UtcOffset(Clock::Now());
  Clock::Set(midnight + 20h + 30min);
  sdks.Notifications().answer = NotificationScheduler::Permission::Denied;
  sdks.Notifications().Schedule({"from the last run", "", midnight + 99h});
  Device::EditFacts().language = "Spanish";
  Load("<LanguageManager/>");
  Load(R"(<GameServiceManager>
            <notificationConfig>
              <scheduleNotifications title="notice_evening_title" message="notice_evening" deliveryHour="9"/>
              <scheduleNotifications title="notice_evening_title" message="notice_evening" deliveryDay="2" deliveryHour="9" deliveryMinute="5"/>
              <dailyNotification title="notice_evening_title" message="notice_evening" deliveryHour="20" deliveryMinute="30"/>
              <dailyNotification title="notice_evening_title" message="notice_evening" deliveryHour="20" deliveryMinute="29"/>
            </notificationConfig>
          </GameServiceManager>)");
  Step(4);

  std::vector<std::chrono::milliseconds> planned;
  for (const Notification& notification : sdks.Notifications().Scheduled()) {
    planned.push_back(notification.time - midnight);
    EXPECT_FALSE(notification.daily);
    EXPECT_EQ(notification.title, "¡Bu!");
  }
  EXPECT_THAT(planned, ElementsAre(9h, 57h + 5min, 20h + 30min, 44h + 29min));
}

}  // namespace
}  // namespace quandrel
