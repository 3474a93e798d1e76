/*
 * Joins co_await to fibers: a wait hands its fiber the coroutine handle and itself, to be asked
 * later whether it is over. Awaiting another routine's handle records no wait and joins that
 * fiber's waiters instead.
 */
#include "engine/routine/routine.h"

#include "engine/routine/fiber.h"
#include "engine/time.h"

namespace quandrel {

void Wait::await_suspend(Routine::Handle routine) {
  routine.promise().fiber->Suspend(routine, this);
}

bool Seconds::Spend(float seconds) {
  // Sixty sixtieths of a second must make one, whatever the rounding.
  constexpr double kRoundingError = 1e-4;
  _left -= seconds;
  return _left <= kRoundingError;
}

bool Seconds::IsOver() { return Spend(Time::Delta()); }

bool RealSeconds::IsOver() { return Spend(Time::UnscaledDelta()); }

bool Poll::await_suspend(Routine::Handle routine) {
  _fiber = routine.promise().fiber;
  // False goes on at once without suspending. After a poll passes in frame 7, the next is not
  // asked until frame 8.
  if (_fiber->MayPassPoll() && IsOver()) return false;
  _fiber->Suspend(routine, this);
  return true;
}

void Poll::await_resume() const { _fiber->NotePollPassed(); }

bool RoutineHandle::IsRunning() const { return _fiber && _fiber->IsRunning(); }

void RoutineHandle::Stop() const {
  if (_fiber) _fiber->Stop();
}

bool RoutineHandle::await_ready() const { return !_fiber || _fiber->HasFinished(); }

void RoutineHandle::await_suspend(Routine::Handle waiter) const {
  waiter.promise().fiber->Suspend(waiter, nullptr);
  _fiber->AddWaiter(*waiter.promise().fiber);
}

}  // namespace quandrel
