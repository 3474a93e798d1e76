#pragma once

#include "engine/input/pointer.h"
#include "engine/render/graphic.h"

namespace quandrel {

// Takes the clicks on any graphic on or under its object.
class Button : public Component, public PressHandler {
 public:
  bool IsInteractable() const { return _interactable; }
  // Does what a click on it does, unless it is not interactable.
  void Press() {
    if (_interactable) Click();
  }
  // While it is not, it swallows clicks and its graphics are dimmed.
  void SetInteractable(bool interactable);

  FIELD(Event<>, onClick);

 protected:
  void OnCreate() override { ShowDimmed(!_interactable); }
  virtual void Click() { onClick.Raise(); }

 private:
  void OnPointerClick(const PointerEvent&) override;
  void ShowDimmed(bool dimmed);

  FIELD(bool, _interactable, true);
  FIELD(float, _dimmedBrightness, 0.6f);
  std::vector<std::pair<Ref<Graphic>, Color>> _undimmedColors;
};

}  // namespace quandrel
