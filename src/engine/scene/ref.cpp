/*
 * Gives each Tracked a slot and that slot's current generation; a Lifeline is alive while the two
 * still match. Cutting it raises the generation, which ends its handles at once, and frees the
 * slot for reuse.
 */
#include "engine/scene/ref.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/base/type_name.h"

namespace quandrel {
namespace {

constinit std::vector<uint32_t> freeSlots;

}  // namespace

constinit std::vector<uint32_t> Lifeline::_generations;

Tracked::Tracked() {
  if (freeSlots.empty()) {
    freeSlots.push_back(static_cast<uint32_t>(Lifeline::_generations.size()));
    // Starts at 1, because generation 0 marks a Lifeline that refers to nothing.
    Lifeline::_generations.push_back(1);
  }
  _lifeline._slot = freeSlots.back();
  _lifeline._generation = Lifeline::_generations[_lifeline._slot];
  freeSlots.pop_back();
}

Tracked::~Tracked() { CutLifeline(); }

void Tracked::CutLifeline() {
  // The destructor may follow an early cut, and the slot must not be freed twice.
  if (!_lifeline.Alive()) return;
  ++Lifeline::_generations[_lifeline._slot];
  freeSlots.push_back(_lifeline._slot);
}

void ThrowDeadRef(const std::type_info& pointerType) {
  throw std::logic_error(
      fmt::format("used a {} that is missing or destroyed", TypeName(pointerType)));
}

void LogFailure(const std::exception& failure) { Log(LogSeverity::Error, failure.what()); }

}  // namespace quandrel
