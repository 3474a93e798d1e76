#pragma once

#include "engine/input/pointer.h"
#include "engine/render/label.h"

namespace quandrel {

// A box to type in. A press on it takes the keyboard; a press elsewhere, or Escape, gives it up.
class TextInput : public Component, public PressHandler {
 public:
  const std::string& Text() const { return _value; }
  void SetText(std::string text);
  bool IsFocused() const { return _focused; }

 private:
  void OnDeactivate() override { _focused = false; }
  void OnPointerDown(const PointerEvent&) override;
  void Tick() override;

  void Append(std::string_view typed);
  void EraseLastCharacter();
  void ShowText();

  FIELD(Ref<Label>, _typedText);
  OPTIONAL_FIELD(Ref<Object>, _placeholder);  // shown while it is empty and idle
  FIELD(int, _maxLength, 200);                // in characters
  FIELD(bool, _multiline);                    // otherwise Enter gives up the keyboard

  std::string _value;
  bool _focused = false;
  int64_t _pressFrame = -1;
};

}  // namespace quandrel
