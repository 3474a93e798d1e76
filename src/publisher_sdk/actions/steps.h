#pragma once

#include <any>
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace quandrel::publisher {

// Something that a Sequence advances one step at a time.
class Enumerator {
 public:
  virtual ~Enumerator() = default;
  // False at the end. It may throw, and has then ended.
  virtual bool Advance() = 0;
  virtual const std::any& Current() const = 0;
};

// co_yield OneFrame() to wait a frame.
struct OneFrame {};

// A coroutine as an Enumerator. Unlike an engine Routine it never runs by itself, and what it
// throws reaches the sequence that advances it. It may yield other Steps, a shared_ptr to a
// Sequence, a WaitInstruction or any value.
class Steps : public Enumerator {
 public:
  struct promise_type {
    std::any current;
    std::exception_ptr failure;

    Steps get_return_object() { return Steps(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always yield_value(Steps nested) {
      return yield_value(std::make_shared<Steps>(std::move(nested)));
    }

    template <class T>
    std::suspend_always yield_value(T value) {
      if constexpr (std::is_convertible_v<T, std::shared_ptr<Enumerator>>) {
        current = std::shared_ptr<Enumerator>(std::move(value));
      } else {
        current = std::move(value);
      }
      return {};
    }
  };

  Steps(Steps&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
  ~Steps() override {
    if (_handle) _handle.destroy();
  }

  bool Advance() override {
    if (!_handle || _handle.done()) return false;
    _handle.resume();
    if (_handle.promise().failure) std::rethrow_exception(_handle.promise().failure);
    return !_handle.done();
  }

  const std::any& Current() const override { return _handle.promise().current; }

 private:
  using Handle = std::coroutine_handle<promise_type>;
  explicit Steps(Handle handle) : _handle(handle) {}

  Handle _handle;
};

}  // namespace quandrel::publisher
