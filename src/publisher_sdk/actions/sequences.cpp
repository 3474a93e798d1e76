/*
 * Builds larger sequences out of smaller ones, and turns frame counts and engine waits into
 * sequences. Each Body is a coroutine that suspends at every co_yield and goes on at a later
 * Advance. The two that hold children pass a cancellation or failure on to them before recording
 * it.
 */
#include "publisher_sdk/actions/sequences.h"

#include <algorithm>

#include "publisher_sdk/host/z_game_obj.h"

namespace quandrel::publisher {

Steps ChainSequence::Body() {
  for (const auto& sequence : _sequences) {
    // Remembered so that OnException can cancel the child when the chain itself is stopped.
    _running = sequence;
    co_yield sequence;
    if (sequence->Failed()) std::rethrow_exception(sequence->Exception());
  }
}

void ChainSequence::OnException(std::exception_ptr failure) {
  if (_running) _running->Cancel();
  Record(failure);
}

Steps MultiSequence::Body() {
  while (!std::ranges::all_of(_sequences, &Sequence::Done)) {
    for (const auto& sequence : _sequences) {
      // Advance does nothing on a child that is done, so finished ones can stay in the round.
      sequence->Advance();
      if (sequence->Failed()) std::rethrow_exception(sequence->Exception());
    }
    co_yield OneFrame();
  }
}

Steps MultiSequence::WaitOne() {
  while (std::ranges::none_of(_sequences, &Sequence::Done) && Advance()) co_yield OneFrame();
  CancelAll();
}

void MultiSequence::OnException(std::exception_ptr failure) {
  // Cancel skips children that are done, so the one that failed keeps its own exception.
  CancelAll();
  Record(failure);
}

void MultiSequence::CancelAll() {
  for (const auto& sequence : _sequences) sequence->Cancel();
}

Steps WaitForFrame::Body() {
  for (int frame = 0; frame < _frames; ++frame) co_yield OneFrame();
}

Steps WaitInstructionSequence::Body() {
  const RoutineHandle waiting = ZGameObj::Instance().StartRoutine(_wait.routine);
  while (waiting.IsRunning()) co_yield OneFrame();
}

}  // namespace quandrel::publisher
