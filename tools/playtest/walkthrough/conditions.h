#pragma once

#include "playtest/session/session.h"
#include "playtest/walkthrough/arguments.h"
#include "playtest/walkthrough/selector.h"

namespace quandrel::playtest {

// Whether a condition such as "shown door and not step open_door" holds now. `and` binds tighter
// than `or`. Throws Failure.
bool Holds(Arguments condition, const Selector& selector, const Session& session);

}  // namespace quandrel::playtest
