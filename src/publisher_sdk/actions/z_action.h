#pragma once

#include <exception>
#include <memory>

#include "publisher_sdk/concurrency/z_queue.h"

namespace quandrel::publisher {

// A unit of background work. Schedule one that is owned by a shared_ptr, and the pump hands it to a
// worker once CanInvoke holds; or call Invoke on the current thread.
class ZAction : public std::enable_shared_from_this<ZAction> {
 public:
  virtual ~ZAction() = default;

  virtual std::exception_ptr Exception() const = 0;
  virtual bool Done() const = 0;
  void Schedule();
  virtual void Cancel();
  virtual void Invoke() = 0;
  virtual bool CanInvoke() = 0;  // asked on the main thread

  bool Ended() const { return Done() || Exception(); }

  // Starts the pump, which looks at one action a frame.
  static void InitZAction();
  static ZQueue<std::shared_ptr<ZAction>>& ActionQueue();
};

// An action that may be the base of another.
class ContinuableAction : public ZAction {};

template <class Action, class... Args>
std::shared_ptr<Action> ScheduleNew(Args&&... args) {
  auto action = std::make_shared<Action>(std::forward<Args>(args)...);
  action->Schedule();
  return action;
}

}  // namespace quandrel::publisher
