#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace quandrel {

class Fiber;

// The result type of a frame routine. It does nothing until it is handed to StartRoutine or
// StartTask, or awaited by another routine, which then runs it as part of itself.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise().caller; }
  };

  struct promise_type {
    Fiber* fiber = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
  ~Routine() { Reset(); }

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller) {
    _handle.promise().fiber = caller.promise().fiber;
    _handle.promise().caller = caller;
    return _handle;
  }
  void await_resume() const {
    if (_handle.promise().failure) std::rethrow_exception(_handle.promise().failure);
  }

 private:
  friend class Fiber;

  explicit Routine(Handle handle) : _handle(handle) {}
  void Reset() {
    if (_handle) std::exchange(_handle, nullptr).destroy();
  }

  Handle _handle;
};

// The base of what a routine can co_await. It is asked once a frame, from the next frame on.
class Wait {
 public:
  enum class Moment { FrameStart, Usual, EndOfFrame };

  virtual ~Wait() = default;
  virtual bool IsOver() = 0;
  virtual Moment When() const { return Moment::Usual; }

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine);
  void await_resume() const {}
};

class NextFrame : public Wait {
  bool IsOver() override { return true; }
};

// The next frame, ahead of its input: what the routine changes then, every poller sees alike.
class StartOfNextFrame : public NextFrame {
  Moment When() const override { return Moment::FrameStart; }
};

// This frame, after it has been drawn.
class EndOfFrame : public NextFrame {
  Moment When() const override { return Moment::EndOfFrame; }
};

class Forever : public Wait {
  bool IsOver() override { return false; }
};

class Seconds : public Wait {
 public:
  explicit Seconds(float seconds) : _left(seconds) {}

 protected:
  bool Spend(float seconds);

 private:
  bool IsOver() override;

  double _left;
};

// Seconds that ignore the time scale.
class RealSeconds : public Seconds {
 public:
  using Seconds::Seconds;

 private:
  bool IsOver() override;
};

class Poll : public Wait {
 public:
  bool await_suspend(Routine::Handle routine);
  void await_resume() const;

 private:
  Fiber* _fiber = nullptr;
};

// Goes on in the first frame in which the condition holds, this one included. A routine passes
// only one Until a frame, so a loop around one sees a one-frame flag once.
template <class Condition>
class Until : public Poll {
 public:
  explicit Until(Condition condition) : _condition(std::move(condition)) {}

 private:
  bool IsOver() override { return static_cast<bool>(_condition()); }

  Condition _condition;
};

// A started routine or task. An empty handle does nothing.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<Fiber> fiber) : _fiber(std::move(fiber)) {}

  bool IsRunning() const;
  // A routine that stops itself runs on to its next wait.
  void Stop() const;

  // The waiter goes on the moment the routine finishes, and never if it is stopped or fails.
  bool await_ready() const;
  void await_suspend(Routine::Handle waiter) const;
  void await_resume() const {}

 private:
  std::shared_ptr<Fiber> _fiber;
};

}  // namespace quandrel
