#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "publisher_sdk/actions/follow_action.h"

namespace quandrel::publisher {

// A gate in front of a base action.
class ChainAction : public FollowAction<ContinuableAction> {
 public:
  using FollowAction::FollowAction;
  void Cancel() override;

 protected:
  // Runs the base to its end if the gate is open.
  virtual bool TryRun();
  // Blocks until the condition holds. Throws if the client shuts down first.
  static void BlockUntil(const std::function<bool()>& condition);
};

class DelayAction : public ChainAction {
 public:
  DelayAction(BaseAction base, std::chrono::milliseconds delay);
  bool CanInvoke() override;

 private:
  const int64_t _dueTime;
};

// Opens when the start-up chain has succeeded.
class WaitInit : public ChainAction {
 public:
  using ChainAction::ChainAction;
  bool CanInvoke() override;
};

// Runs its base at once on the main thread; anywhere else it queues itself for a later frame.
class MainThreadAction : public ChainAction {
 public:
  using ChainAction::ChainAction;
  void Invoke() override;
  void Cancel() override;

 protected:
  bool TryRun() override;  // blocks a worker until the main thread has run it
};

// A gate in front of an action that produces a value.
template <class Gate, class T>
class ChainActionOf : public Gate {
 public:
  template <class... GateArgs>
  explicit ChainActionOf(std::shared_ptr<StartActionOf<T>> base, GateArgs... args)
      : Gate(base, args...), _typedBase(*base) {}

  template <class... GateArgs>
  explicit ChainActionOf(std::function<T()> function, GateArgs... args)
      : ChainActionOf(std::make_shared<UnitActionOf<T>>(std::move(function)), args...) {}

  std::optional<T> Result() const { return _typedBase.Result(); }
  // None while the gate is shut.
  std::optional<T> TryInvoke() { return this->TryRun() ? Result() : std::nullopt; }

  // Waits for the gate, so it is for workers only.
  std::optional<T> InvokeAndGet() {
    Gate::BlockUntil([this] { return this->CanInvoke(); });
    return TryInvoke();
  }

 private:
  StartActionOf<T>& _typedBase;
};

template <class T>
using DelayActionOf = ChainActionOf<DelayAction, T>;
template <class T>
using WaitInitOf = ChainActionOf<WaitInit, T>;
template <class T>
using MainThreadActionOf = ChainActionOf<MainThreadAction, T>;

}  // namespace quandrel::publisher
