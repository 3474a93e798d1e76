#pragma once

#include "engine/scene/event.h"

namespace quandrel {

// Runs a callback if it is set. Through a copy, as a callback may replace itself.
inline void Call(const Action& callback) {
  if (callback) Guarded(Action(callback));
}

}  // namespace quandrel
