/*
 * Runs nested steps as a stack, moving only the innermost enumerator at each Advance. Step pushes
 * a nested enumerator or wait that the top yields, and pops the top once it has ended. The
 * sequence is done when the stack is empty or a failure is recorded, and OnException decides
 * whether a failure is recorded at all.
 */
#include "publisher_sdk/actions/sequence.h"

#include "publisher_sdk/actions/sequences.h"

namespace quandrel::publisher {

bool Sequence::Advance() {
  if (Done()) return false;
  try {
    // No stack means not started, while an empty one means finished. Body is therefore called
    // once, until Reset drops the stack.
    if (!_stack) _stack.emplace().push_back(std::make_shared<Steps>(Body()));
    Step();
  } catch (...) {
    OnException(std::current_exception());
  }
  return true;
}

void Sequence::Step() {
  const std::shared_ptr<Enumerator> top = _stack->back();
  // A yielded null pointer counts as ended. If Advance throws, the ended steps stay on the stack,
  // and the next Advance pops them if OnException let the sequence go on.
  if (!top || !top->Advance()) {
    _stack->pop_back();
    const auto* nested = dynamic_cast<const Sequence*>(top.get());
    if (nested != nullptr && nested->Failed()) OnException(nested->Exception());
    return;
  }
  if (_stack->size() == 1) _current = top->Current();
  // A nested sequence runs what its own steps yield.
  if (dynamic_cast<const Sequence*>(top.get()) != nullptr) return;
  // any_cast needs the exact type, which is why yield_value stores every enumerator as a
  // shared_ptr to the base.
  if (const auto* nested = std::any_cast<std::shared_ptr<Enumerator>>(&top->Current())) {
    _stack->push_back(*nested);
  } else if (const auto* wait = std::any_cast<WaitInstruction>(&top->Current())) {
    _stack->push_back(std::make_shared<WaitInstructionSequence>(*wait));
  }
}

void Sequence::Cancel() {
  if (!Done()) OnException(std::make_exception_ptr(SequenceCancelException()));
}

bool Sequence::TryContinue() {
  try {
    // Thrown again only to learn its type. The stack was kept, so clearing a cancellation lets the
    // steps resume where they stopped.
    if (_exception) std::rethrow_exception(_exception);
  } catch (const SequenceCancelException&) {
    _exception = nullptr;
    return true;
  } catch (const std::exception&) {
    // A real failure stays.
  }
  return false;
}

Steps Sequence::Wait() const {
  while (!Done()) co_yield OneFrame();
}

void Sequence::OnException(std::exception_ptr) {
  Record(std::make_exception_ptr(SequenceCancelException()));
}

}  // namespace quandrel::publisher
