/*
 * Turns the object's active state and the component's own flag into lifecycle callbacks, and
 * passes coroutines to the scheduler. Attaching, activation and SetEnabled all lead to
 * RefreshRunning, which acts only where the state differs. The base phase methods just note that
 * they were reached, which marks a phase as not overridden.
 */
#include "engine/scene/component.h"

#include "engine/routine/scheduler.h"
#include "engine/scene/world.h"

namespace quandrel {
namespace {

// The parameter lives in this coroutine's frame, and with it the lambda's captures.
Routine RunKeptAlive(std::function<Routine()> body) { co_await body(); }

}  // namespace

void Component::SetEnabled(bool enabled) {
  if (_enabled != enabled) World::Current().NoteChange();
  _enabled = enabled;
  RefreshRunning();
}

void Component::DestroyComponent() { World::Current().Destroy(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  return Scheduler::Current().Start(*this, std::move(routine), Fiber::Kind::Routine);
}

RoutineHandle Component::StartTask(Routine routine) {
  return Scheduler::Current().Start(*this, std::move(routine), Fiber::Kind::Task);
}

RoutineHandle Component::StartRoutine(std::function<Routine()> body) {
  return StartRoutine(RunKeptAlive(std::move(body)));
}

RoutineHandle Component::StartTask(std::function<Routine()> body) {
  return StartTask(RunKeptAlive(std::move(body)));
}

void Component::StopAllRoutines() { Scheduler::Current().StopRoutinesOf(*this); }

bool Component::DeclareOperation(std::string_view name, Action action) {
  _operations.emplace_back(name, std::move(action));
  return true;
}

Action Component::FindOperation(std::string_view name) const {
  for (const auto& [operationName, action] : _operations) {
    if (operationName == name) return action;
  }
  return nullptr;
}

void Component::PhysicsTick() { _ignoredPhase = true; }
void Component::Tick() { _ignoredPhase = true; }
void Component::Animate() { _ignoredPhase = true; }
void Component::LateTick() { _ignoredPhase = true; }
void Component::UpdateLayout() { _ignoredPhase = true; }

void Component::RefreshRunning() {
  if (!_created && IsActiveInHierarchy()) {
    // Set before the callback, so that a nested refresh cannot create twice. A disabled component
    // is created too.
    _created = true;
    Guarded([this] { OnCreate(); });
  }
  // Worked out after OnCreate, which may itself disable the component or hide the object;
  // OnActivate is then not called.
  const bool running = _created && _enabled && IsActiveInHierarchy();
  if (running == _running) return;
  // Stored first, so that SetEnabled or SetActive inside the callback compares with the new state.
  _running = running;
  if (running && !_started) World::Current().QueueStart(*this);
  Guarded([&] { running ? OnActivate() : OnDeactivate(); });
}

}  // namespace quandrel
