/*
 * Runs a piece of work and keeps its outcome for other threads to read. Invoke hands the work to
 * Attempt, which either marks the action done or stores what was thrown. Typed actions also store
 * a value through SetResult, under the same mutex that guards the exception.
 */
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>

#include "publisher_sdk/actions/z_action.h"

namespace quandrel::publisher {

// An action that does the work itself. It is done after a success, and keeps a failure.
class StartAction : public ContinuableAction {
 public:
  std::exception_ptr Exception() const override {
    const std::lock_guard lock(_mutex);
    return _exception;
  }
  bool Done() const override { return _isDone; }
  bool CanInvoke() override { return true; }

 protected:
  // Nothing thrown by the work reaches the caller of Invoke, who has to look at Exception.
  void Attempt(const std::function<void()>& work) {
    try {
      // Runs without the lock, because typed work calls SetResult, which takes the same
      // non-recursive mutex.
      work();
      // Set last, so whoever sees Done finds the result already stored.
      _isDone = true;
    } catch (...) {
      const std::lock_guard lock(_mutex);
      _exception = std::current_exception();
    }
  }

  // Shared with StartActionOf, and mutable so that const getters can lock it.
  mutable std::mutex _mutex;

 private:
  std::exception_ptr _exception;
  std::atomic<bool> _isDone = false;
};

template <class T>
class StartActionOf : public StartAction {
 public:
  // None until it has succeeded.
  std::optional<T> Result() const {
    const std::lock_guard lock(_mutex);
    return _result;
  }

  // A first run that fails gives none here, with the reason in Exception.
  std::optional<T> InvokeAndGet() {
    Invoke();
    return Result();
  }

 protected:
  void SetResult(T result) {
    const std::lock_guard lock(_mutex);
    _result = std::move(result);
  }

 private:
  std::optional<T> _result;
};

class UnitAction : public StartAction {
 public:
  explicit UnitAction(std::function<void()> action) : _action(std::move(action)) {}
  void Invoke() override { Attempt(_action); }

 private:
  const std::function<void()> _action;
};

template <class T>
class UnitActionOf : public StartActionOf<T> {
 public:
  explicit UnitActionOf(std::function<T()> action) : _action(std::move(action)) {}
  void Invoke() override {
    this->Attempt([this] { this->SetResult(_action()); });
  }

 private:
  const std::function<T()> _action;
};

}  // namespace quandrel::publisher
