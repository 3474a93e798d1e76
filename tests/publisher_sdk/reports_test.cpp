#include "publisher_sdk/client_fixture.h"
#include "publisher_sdk/reports/banner_log_statistic.h"

namespace quandrel::publisher {
namespace {

using Reports = ClientTest;
using testing::ElementsAre;

TEST_F(Reports, EachInterruptionReportsItsOwnStretchOfPlayOnce) {
  Start();
  Engine::NotifyPause(false);
  Pass(90s);
  Engine::NotifyFocus(false);
  Engine::NotifyPause(true);
  Pass(1h);
  Engine::NotifyPause(false);
  Pass(30s);
  server.SetReply(kSinglePath, {500});
  Engine::NotifyFocus(true);
  Restart();
  Pass(5s);
  Quit();

  std::vector<json> reports;
  for (const auto& request : server.RequestsTo(kSinglePath))
    reports.push_back(MessageIn(json::parse(request.body)));
  EXPECT_EQ(Column(reports, "sessionTime"), json({90, 30, 5}));
  EXPECT_EQ(Column(reports, "modeTotalTime"), json({90, 120, 125}));
  EXPECT_EQ(Column(reports, "sessionsSum"), json({90, 120, 125}));
  EXPECT_EQ(Column(reports, "sessionId"), json({1, 1, 2}));
  EXPECT_THAT(reports.at(0), HasMembers(R"({"gameMode$": "USER_TOTAL_TIME"})"));
}

TEST_F(Reports, RetentionIsReportedAtTheFirstStartOfEachLocalDay) {
  Start();
  EXPECT_THAT(LastBatch(), ElementsAre(HasMembers(R"({"retentionDay$": 0, "activeDays": 1})")));
  Restart(9h);
  EXPECT_EQ(BatchCount(), 1);
  Restart(1h);
  EXPECT_THAT(LastBatch(), ElementsAre(HasMembers(R"({"retentionDay$": 1, "activeDays": 2})")));
  Restart(72h);
  EXPECT_THAT(LastBatch(),
              ElementsAre(HasMembers(
                  R"({"retentionDay$": 4, "activeDays": 3, "localDate": "2024-03-05"})")));
  Quit();
  EXPECT_EQ(Stored("LATEST_DATE"), "2024-03-09 00:07:09+07:00");
}

TEST_F(Reports, BannerRevenueIsSummedByGroupAtEachStop) {
  Start();
  const auto interrupt = [&] {
    Engine::NotifyPause(true);
    Settle();
    Engine::NotifyPause(false);
  };
  interrupt();
  EXPECT_EQ(BatchCount(), 1);

  BannerLogStatistic& banners = BannerLogStatistic::Instance();
  banners.Log("menu", "exact", "ES", 0.25, "a", "Mediation", 2.0);
  banners.Log("menu", "exact", "ES", 0.5, "a", "Mediation");
  banners.Log("menu", "exact", "ES", 1, "b", "Mediation");
  interrupt();
  EXPECT_THAT(
      LastBatch(),
      ElementsAre(
          HasMembers(R"({"type$": "Banner", "adNetwork": "a", "adRev": 0.75, "adLtv": 2})"),
          HasMembers(R"({"adNetwork": "b", "adRev": 1, "currentLevel": 0, "typeCount": 2})")));
  interrupt();
  EXPECT_EQ(server.RequestsTo(kBatchPath).back().body, "[]");
}

}  // namespace

}  // namespace quandrel::publisher
