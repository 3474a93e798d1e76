#pragma once

#include "engine/render/label.h"
#include "shell/localization/localize_text.h"

namespace quandrel {

// A number that the player drives up or down, such as a weight or a speed, or that counts what
// has been done, such as the floor a lift has come to. Its piece is <Readout>.
class NumberMeter : public Component {
 public:
  void ShowValue(int value);
  // Shows the new value, and floats the change away beside it.
  void ShowChange(int value, int change);
  // Moves the number it shows on by `change`, as ShowChange does.
  void Add(int change);
  // What it shows now.
  int Value() const { return _value; }

 private:
  FIELD(Ref<LocalizeText>, _valueText);
  FIELD(Ref<Label>, _changeText);  // hidden: each change gets a copy
  FIELD(Ref<Object>, _changeTarget);

  static constexpr float kStackStep = 80;  // a change's height, for one that follows another

  int _value = 0;
  int _inFlight = 0;  // changes still floating away
};

}  // namespace quandrel
