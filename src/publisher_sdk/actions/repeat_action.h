#pragma once

#include <atomic>
#include <chrono>

#include "publisher_sdk/actions/follow_action.h"

namespace quandrel::publisher {

// Runs its base again and again until cancelled. The first run is due at once.
class EndAction : public FollowAction<ZAction> {
 public:
  EndAction(BaseAction base, std::chrono::milliseconds timeSpan);

  bool CanInvoke() override;
  // A run already under way finishes, and is the last.
  void Cancel() override;

 protected:
  bool IsCancelled() const { return _cancel; }
  void ScheduleNextRun();

 private:
  const std::chrono::milliseconds _timeSpan;
  std::atomic<int64_t> _invokableTime;
  std::atomic<bool> _cancel = false;
};

// The time span counts from the end of each run, so runs never overlap.
class RepeatAction : public EndAction {
 public:
  using EndAction::EndAction;
  void Invoke() override;
};

// The time span counts from the start of each run.
class ScheduleAction : public EndAction {
 public:
  using EndAction::EndAction;
  void Invoke() override;
};

}  // namespace quandrel::publisher
