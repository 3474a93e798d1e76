/*
 * Measures play in segments, each running from the start or the last continue. Timer holds the
 * state for the whole run, and BeginSegment restarts the clock and reads the stored total again.
 * Init must run for the stop and continue events to have an effect. At a stop, the segment's
 * length goes into a ZSessionLog, which a worker sends.
 */
#include "publisher_sdk/reports/play_time_check_service.h"

#include "platform/uuid.h"
#include "publisher_sdk/concurrency/worker_pool.h"
#include "publisher_sdk/data/z_data_pool.h"
#include "publisher_sdk/delivery/analytic_config.h"
#include "publisher_sdk/delivery/log_wrapper.h"
#include "publisher_sdk/host/host_events.h"
#include "publisher_sdk/messages/report_logs.h"

namespace quandrel::publisher {
namespace {

constexpr const char* kTotalTimeKey = "USER_TOTAL_TIME";

int64_t StoredTotal() {
  return ZDataPool::Instance().GetOrDefault<int64_t>(ZSessionLog::TotalKey(kTotalTimeKey), 0);
}

struct Timer : ZSingleton<Timer> {
  const std::string sessionUid = NewUuid();
  std::atomic<int64_t> sessionStartTime = ZTime::CurrentTimeSec();
  // Despite its name, this is the moment the current segment began. It is copied from
  // sessionStartTime, which must therefore be declared first.
  std::atomic<int64_t> lastPause = sessionStartTime.load();
  std::atomic<int64_t> earlierSeconds = StoredTotal();

  void BeginSegment() {
    lastPause = ZTime::CurrentTimeSec();
    earlierSeconds = StoredTotal();
  }
};

}  // namespace

void PlayTimeCheckService::Init() {
  Timer& timer = Timer::Instance();
  timer.BeginSegment();
  // Copying lastPause, rather than asking the clock again, gives the session and its first segment
  // the same second.
  timer.sessionStartTime = timer.lastPause.load();
  HostEvents::Instance().OnGameStop.Subscribe(SaveTotalTime);
  HostEvents::Instance().OnGameContinue.Subscribe([&timer] { timer.BeginSegment(); });
}

std::string PlayTimeCheckService::SessionUid() { return Timer::Instance().sessionUid; }
int64_t PlayTimeCheckService::SessionStartTime() { return Timer::Instance().sessionStartTime; }

int64_t PlayTimeCheckService::CurrentSessionTime() {
  const int64_t since = Timer::Instance().lastPause;
  return std::max<int64_t>(ZTime::CurrentTimeSec() - since, 0);  // the clock can be set back
}

int64_t PlayTimeCheckService::SessionsSum() {
  // With 600 seconds stored when the segment began and 45 played since, this gives 645.
  return Timer::Instance().earlierSeconds + CurrentSessionTime();
}

void PlayTimeCheckService::SaveTotalTime() {
  // The report is built before the task is queued, so it holds the time played up to the stop,
  // however late the worker gets to it.
  const ZSessionLog report(kTotalTimeKey, std::chrono::seconds(CurrentSessionTime()));
  WorkerPool::Instance().Run([report] {
    report.Wrap().Send();
    if (AnalyticConfigs::Instance()->zCoreAnalyticTesting) TestWrapper(report).Send();
  });
}

}  // namespace quandrel::publisher
