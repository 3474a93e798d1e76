/*
 * Flips a stored state on each click, then runs the button's own click.
 */
#include "engine/ui/toggle.h"

namespace quandrel {

REGISTER_COMPONENT(Toggle);

void Toggle::SetOn(bool on) {
  if (std::exchange(_on, on) != on) onValueChanged.Raise(on);
}

void Toggle::Click() {
  SetOn(!_on);
  Button::Click();
}

}  // namespace quandrel
