#pragma once

#include "engine/ui/toggle.h"

namespace quandrel {

// Shows the "on" or the "off" look of the toggle on its object.
class ToggleHelper : public Component {
 public:
  void OnValueChange(bool value, float duration);

 private:
  void OnCreate() override;
  void FadeAll(const Refs<Graphic>& graphics, bool visible, float duration);

  FIELD(Ref<Toggle>, _toggle);
  FIELD(bool, _haveSound, true);
  // With a fade the graphics cross-fade; without, the objects are shown and hidden.
  FIELD(bool, _haveFadeAnimation);
  OPTIONAL_FIELD(Refs<Graphic>, _onObjects);
  OPTIONAL_FIELD(Refs<Graphic>, _offObjects);
  OPTIONAL_FIELD(Refs<Object>, _onObject);
  OPTIONAL_FIELD(Refs<Object>, _offObject);

  bool _lastValue = false;
};

}  // namespace quandrel
