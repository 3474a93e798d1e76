#pragma once

#include "engine/routine/routine.h"
#include "publisher_sdk/actions/sequence.h"

namespace quandrel::publisher {

using Sequences = std::vector<std::shared_ptr<Sequence>>;

// One after another. It fails with the first that fails.
class ChainSequence : public Sequence {
 public:
  explicit ChainSequence(Sequences sequences) : _sequences(std::move(sequences)) {}

 private:
  Steps Body() override;
  void OnException(std::exception_ptr failure) override;

  const Sequences _sequences;
  std::shared_ptr<Sequence> _running;
};

// Side by side. It fails with the first that fails, and cancels the rest.
class MultiSequence : public Sequence {
 public:
  explicit MultiSequence(Sequences sequences) : _sequences(std::move(sequences)) {}

  // Advances them until one is done, then cancels the rest.
  Steps WaitOne();

 private:
  Steps Body() override;
  void OnException(std::exception_ptr failure) override;
  void CancelAll();

  const Sequences _sequences;
};

class WaitForFrame : public Sequence {
 public:
  explicit WaitForFrame(int frames) : _frames(frames) {}

 private:
  Steps Body() override;

  const int _frames;
};

// One of the engine's waits, in a form that steps can yield: WaitInstruction::For(Seconds(2)).
struct WaitInstruction {
  template <class EngineWait>
  static WaitInstruction For(EngineWait wait) {
    return {[wait]() mutable -> Routine { co_await wait; }};
  }

  std::function<Routine()> routine;
};

// Lasts as long as the wait, which runs on the host object.
class WaitInstructionSequence : public Sequence {
 public:
  explicit WaitInstructionSequence(WaitInstruction wait) : _wait(std::move(wait)) {}

 private:
  Steps Body() override;

  const WaitInstruction _wait;
};

}  // namespace quandrel::publisher
