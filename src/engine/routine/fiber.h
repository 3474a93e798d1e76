#pragma once

#include "engine/routine/routine.h"
#include "engine/scene/ref.h"

namespace quandrel {

class Component;

// One started routine, with the routines that it is running as parts of itself.
class Fiber : public Tracked {
 public:
  enum class Kind { Routine, Task };

  Fiber(Component& owner, Routine body, Kind kind);

  Kind GetKind() const { return _kind; }
  bool IsOwnedBy(const Component& component) const { return _owner.Pointer() == &component; }
  bool IsRunning() const;
  bool HasFinished() const { return _state == State::Finished; }
  void Stop();

  void Resume();
  void ResumeIfDue(Wait::Moment moment);
  // With no wait, only the routine that it is a waiter of can resume it.
  void Suspend(Routine::Handle innermost, Wait* wait);
  void AddWaiter(Fiber& waiter) { _waiters.push_back(waiter); }
  bool MayPassPoll() const;
  void NotePollPassed();

  // Frees the coroutines of a fiber that has ended; handles to it stay valid.
  void Release() { _body.Reset(); }

 private:
  enum class State { Running, Finished, Stopped };

  Ref<Component> _owner;
  Routine _body;
  Kind _kind;
  uint32_t _ownerDeactivations;
  State _state = State::Running;
  Routine::Handle _innermost;
  Wait* _wait = nullptr;
  Wait::Moment _moment = Wait::Moment::Usual;
  int64_t _suspendedInFrame = -1;
  int64_t _passedPollInFrame = -1;
  Refs<Fiber> _waiters;
};

}  // namespace quandrel
