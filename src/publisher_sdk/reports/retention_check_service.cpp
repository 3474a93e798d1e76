/*
 * Decides at startup whether this is the first start of a calendar day and, if so, raises the
 * count of active days and schedules a report.
 */
#include "publisher_sdk/reports/retention_check_service.h"

#include "publisher_sdk/actions/chain_action.h"
#include "publisher_sdk/data/z_data_pool.h"
#include "publisher_sdk/messages/report_logs.h"
#include "publisher_sdk/repos/z_player_info_repo.h"

namespace quandrel::publisher {
namespace {

constexpr const char* kLatestLoginDateKey = "LATEST_DATE";

std::optional<DateTime> LatestLogin() {
  return ZDataPool::Instance().Get<DateTime>(kLatestLoginDateKey);
}

}  // namespace

void RetentionCheckService::Init() {
  // The lock covers both the comparison and the save. Refresh has to come first, because Save
  // overwrites the date that it compares with today.
  const auto held = ZDataPool::Instance().Lock(kLatestLoginDateKey);
  Refresh();
  ZDataPool::Instance().Save(kLatestLoginDateKey, DateTime::Local(Clock::Now()));
}

int RetentionCheckService::Retention() { return ZPlayerInfoRepo::DaysSinceFirstLogin(); }

bool RetentionCheckService::RetentionChanged() {
  const DateTime latest = LatestLogin().value_or(ZPlayerInfoRepo::FirstLogInDateTime());
  return Clock::Today() > Clock::LocalDate(latest.time);
}

void RetentionCheckService::Refresh() {
  // A first run has no stored date and always counts. Two starts on Monday and one on Tuesday add
  // 2 in all.
  if (LatestLogin() && !RetentionChanged()) return;
  ZPlayerInfoRepo::SetActiveDays(ZPlayerInfoRepo::ActiveDays() + 1);
  ScheduleNew<WaitInit>([] { ZRetentionLog(ZPlayerInfoRepo::FirstLoginDate()).Send(); });
}

}  // namespace quandrel::publisher
