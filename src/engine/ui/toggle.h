#pragma once

#include "engine/ui/button.h"

namespace quandrel {

// A button that each click switches on or off.
class Toggle : public Button {
 public:
  bool IsOn() const { return _on; }
  // Raises onValueChanged if that is a change.
  void SetOn(bool on);

  Event<bool> onValueChanged;

 private:
  void Click() override;

  FIELD(bool, _on, true);
};

}  // namespace quandrel
