/*
 * Repeats a base action by scheduling itself again around each run, until it is cancelled.
 */
#include "publisher_sdk/actions/repeat_action.h"

#include "publisher_sdk/data/z_time.h"

namespace quandrel::publisher {

EndAction::EndAction(BaseAction base, std::chrono::milliseconds timeSpan)
    : FollowAction(std::move(base)),
      _timeSpan(timeSpan),
      _invokableTime(ZTime::CurrentTimeMillis()) {}

bool EndAction::CanInvoke() {
  return ZTime::CurrentTimeMillis() >= _invokableTime && _base->CanInvoke();
}

void EndAction::Cancel() {
  _cancel = true;
  ZAction::Cancel();
}

void EndAction::ScheduleNextRun() {
  // The due time is set before Schedule because CanInvoke compares against it. The flag is read
  // again since Cancel may have come during the run.
  _invokableTime = ZTime::CurrentTimeMillis() + _timeSpan.count();
  if (!_cancel) Schedule();
}

void RepeatAction::Invoke() {
  if (IsCancelled()) return;
  _base->Invoke();
  ScheduleNextRun();
}

void ScheduleAction::Invoke() {
  if (IsCancelled()) return;
  // With a span of 100 ms and a run of 30 ms, the next run is due 100 ms after this one began;
  // RepeatAction would make it 130.
  ScheduleNextRun();
  _base->Invoke();
}

}  // namespace quandrel::publisher
