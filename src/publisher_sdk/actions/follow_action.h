#pragma once

#include <concepts>
#include <memory>

#include "publisher_sdk/actions/start_action.h"

namespace quandrel::publisher {

// What a wrapping action is built on: another action, or a callback that becomes a UnitAction.
struct BaseAction : std::shared_ptr<ContinuableAction> {
  template <std::derived_from<ContinuableAction> Action>
  BaseAction(std::shared_ptr<Action> action) : shared_ptr(std::move(action)) {}

  template <std::invocable Callback>
  BaseAction(Callback callback) : shared_ptr(std::make_shared<UnitAction>(std::move(callback))) {}
};

// An action that forwards to a base action. `Kind` says whether it may be a base in its turn.
template <class Kind>
class FollowAction : public Kind {
 public:
  explicit FollowAction(BaseAction base) : _base(std::move(base)) {}

  std::exception_ptr Exception() const override { return _base->Exception(); }
  bool Done() const override { return _base->Done(); }
  void Invoke() override { _base->Invoke(); }
  bool CanInvoke() override { return _base->CanInvoke(); }

 protected:
  const BaseAction _base;
};

}  // namespace quandrel::publisher
