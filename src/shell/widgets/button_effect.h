#pragma once

#include "engine/ui/button.h"

namespace quandrel {

// Makes the button on its object click, buzz and shrink under the finger.
class ButtonEffect : public Component, public PressHandler {
  void OnLoaded() override;
  void OnDeactivate() override;
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void Tick() override;

  void ShowPressed(bool pressed);

  Ref<Button> _button;
  Vec2 _restScale{1, 1};
  bool _isEnter = false;
};

}  // namespace quandrel
