/*
 * Passes clicks on to Press and darkens the graphics below while the button is not interactable,
 * keeping their former colours for the way back.
 */
#include "engine/ui/button.h"

namespace quandrel {

REGISTER_COMPONENT(Button);

void Button::SetInteractable(bool interactable) {
  _interactable = interactable;
  ShowDimmed(!interactable);
}

void Button::OnPointerClick(const PointerEvent&) { Press(); }

void Button::ShowDimmed(bool dimmed) {
  // Restoring first keeps repeated dimming from darkening twice. The current alpha stays, so a
  // fade in the meantime is not undone.
  for (const auto& [graphic, color] : std::exchange(_undimmedColors, {})) {
    if (graphic) graphic->color = {color.r, color.g, color.b, graphic->color.a};
  }
  if (!dimmed) return;
  for (const Ref<Graphic>& graphic : GetAllInChildren<Graphic>()) {
    Color& color = graphic->color;
    _undimmedColors.emplace_back(graphic, color);
    for (float* channel : {&color.r, &color.g, &color.b}) *channel *= _dimmedBrightness;
  }
}

}  // namespace quandrel
