#pragma once

#include "engine/base/per_engine.h"
#include "engine/routine/fiber.h"

namespace quandrel {

// Resumes routines and tasks, in the order in which they were started.
class Scheduler : public PerEngine<Scheduler> {
 public:
  RoutineHandle Start(Component& owner, Routine body, Fiber::Kind kind);
  void StopRoutinesOf(const Component& owner);

  void Run(Wait::Moment moment, Fiber::Kind kind);
  void Run(Wait::Moment moment);
  // Frees what has ended. Never called from inside a routine.
  void Sweep();

 private:
  std::vector<std::shared_ptr<Fiber>> _fibers;
};

}  // namespace quandrel
