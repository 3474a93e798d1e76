#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "publisher_sdk/actions/steps.h"
#include "publisher_sdk/host/z_sdk_exception.h"

namespace quandrel::publisher {

struct SequenceException : ZSdkException {
  using ZSdkException::ZSdkException;
};

struct SequenceCancelException : SequenceException {
  explicit SequenceCancelException(const std::string& message = "Sequence stopped on request")
      : SequenceException(message) {}
};

// Steps that run one a frame, with whatever they yield nested inside them. No failure escapes:
// each goes to OnException. Main thread only.
class Sequence : public Enumerator {
 public:
  bool Advance() final;
  const std::any& Current() const final { return _current; }  // of the outermost steps
  void Reset() { _stack.reset(); }

  std::exception_ptr Exception() const { return _exception; }
  bool Failed() const { return _exception != nullptr; }
  bool Done() const { return Failed() || (_stack && _stack->empty()); }

  void Cancel();
  // Resumes a sequence that was stopped on request.
  bool TryContinue();
  Steps Wait() const;

 protected:
  virtual Steps Body() = 0;
  // A plain sequence takes every failure as a request to stop.
  virtual void OnException(std::exception_ptr failure);
  void Record(std::exception_ptr failure) { _exception = std::move(failure); }

 private:
  void Step();

  std::optional<std::vector<std::shared_ptr<Enumerator>>> _stack;
  std::any _current;
  std::exception_ptr _exception;
};

template <class T>
class SequenceOf : public Sequence {
 public:
  // The last value yielded. Throws the sequence's failure if it has one.
  T Value() const {
    if (Failed()) std::rethrow_exception(Exception());
    return std::any_cast<T>(Current());
  }
};

// A sequence around given steps. With a drop-out handler a failure ends only the steps that threw,
// and those around them go on.
template <class T>
class SeqWrap : public SequenceOf<T> {
 public:
  using DropOut = std::function<void(std::exception_ptr)>;

  explicit SeqWrap(Steps steps, DropOut ifDropOut = {})
      : _steps(std::move(steps)), _ifDropOut(std::move(ifDropOut)) {}

 private:
  Steps Body() override { return std::move(_steps); }
  void OnException(std::exception_ptr failure) override {
    _ifDropOut ? _ifDropOut(failure) : Sequence::OnException(failure);
  }

  Steps _steps;
  DropOut _ifDropOut;
};

using SequenceWrap = SeqWrap<OneFrame>;

}  // namespace quandrel::publisher
