/*
 * Owns the fibers and gives them their turns. Start runs a new one up to its first suspension
 * before returning its handle. A Run pass covers the fibers present when it began, and its indices
 * hold because entries are removed only in Sweep.
 */
#include "engine/routine/scheduler.h"

#include "engine/scene/component.h"

namespace quandrel {

RoutineHandle Scheduler::Start(Component& owner, Routine body, Fiber::Kind kind) {
  const auto fiber = std::make_shared<Fiber>(owner, std::move(body), kind);
  if (kind == Fiber::Kind::Routine && !owner.IsActiveInHierarchy()) {
    LogWarning("a routine was not started, because {} is not active", owner.Path());
    fiber->Stop();
  }
  _fibers.push_back(fiber);
  fiber->Resume();
  return RoutineHandle(fiber);
}

void Scheduler::StopRoutinesOf(const Component& owner) {
  for (const auto& fiber : _fibers) {
    if (fiber->IsOwnedBy(owner) && fiber->GetKind() == Fiber::Kind::Routine) fiber->Stop();
  }
}

void Scheduler::Run(Wait::Moment moment, Fiber::Kind kind) {
  // Indexed, because a routine can start more.
  for (size_t i = 0, count = _fibers.size(); i < count; ++i) {
    if (_fibers[i]->GetKind() == kind) _fibers[i]->ResumeIfDue(moment);
  }
}

void Scheduler::Run(Wait::Moment moment) {
  Run(moment, Fiber::Kind::Routine);
  Run(moment, Fiber::Kind::Task);
}

void Scheduler::Sweep() {
  for (size_t i = 0; i < _fibers.size(); ++i) {
    if (_fibers[i]->IsRunning()) continue;
    // Moved out first, because Release destroys the coroutine's locals, and a destructor that
    // starts a routine can reallocate the vector. The slot left null is erased below.
    const std::shared_ptr<Fiber> ended = std::move(_fibers[i]);
    ended->Release();
  }
  std::erase(_fibers, nullptr);
}

}  // namespace quandrel
