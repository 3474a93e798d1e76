/*
 * Runs one stack of coroutines. Suspend records the innermost routine and its wait, and Resume
 * goes on exactly there, called by ResumeIfDue or by another fiber that has finished. Stopping
 * only changes the state, and the coroutine frames stay until Release.
 */
#include "engine/routine/fiber.h"

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace quandrel {

Fiber::Fiber(Component& owner, Routine body, Kind kind)
    : _owner(owner),
      _body(std::move(body)),
      _kind(kind),
      _ownerDeactivations(owner.GetObject().Deactivations()),
      _innermost(_body._handle) {
  _innermost.promise().fiber = this;
}

bool Fiber::IsRunning() const {
  if (_state != State::Running || !_owner) return false;
  // Counts are compared, not the active flag, so a routine ends even if its object went off and on
  // again between two frames.
  return _kind == Kind::Task || _owner->GetObject().Deactivations() == _ownerDeactivations;
}

void Fiber::Stop() {
  if (_state == State::Running) _state = State::Stopped;
}

void Fiber::Resume() {
  if (!IsRunning()) return;
  _wait = nullptr;
  _innermost.resume();
  if (!_body._handle.done()) return;

  if (const std::exception_ptr failure = _body._handle.promise().failure) {
    Stop();
    Guarded([&] { std::rethrow_exception(failure); });
  } else if (_state == State::Running) {
    _state = State::Finished;
    for (const Ref<Fiber>& waiter : std::exchange(_waiters, {})) {
      if (waiter) waiter->Resume();
    }
  }
}

void Fiber::ResumeIfDue(Wait::Moment moment) {
  if (!_wait || _moment != moment || !IsRunning()) return;
  // A wait made in frame 10 is first asked in frame 11, unless it is for the end of the frame.
  if (moment != Wait::Moment::EndOfFrame && _suspendedInFrame == Time::Frame()) return;
  if (_owner->IsPaused()) return;
  try {
    if (!_wait->IsOver()) return;
  } catch (const std::exception& failure) {
    LogFailure(failure);
    // The Resume below then does nothing.
    Stop();
  }
  World::Current().NoteChange();
  Resume();
}

void Fiber::Suspend(Routine::Handle innermost, Wait* wait) {
  _innermost = innermost;
  _wait = wait;
  _moment = wait ? wait->When() : Wait::Moment::Usual;
  _suspendedInFrame = Time::Frame();
}

bool Fiber::MayPassPoll() const { return _passedPollInFrame != Time::Frame() && IsRunning(); }

void Fiber::NotePollPassed() { _passedPollInFrame = Time::Frame(); }

}  // namespace quandrel
