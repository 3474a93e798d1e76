#pragma once

#include "engine/render/label.h"

namespace quandrel {

// A speech bubble. It is invisible until it has something to say.
class LevelDialog : public Component {
 public:
  // Fades in, and starts to fade out after `duration`. A new message replaces the old one.
  void ShowDialog(std::string_view message, float duration);
  // Fades in, whole, and stays until it is hidden or replaced.
  void ShowUntilReplaced(std::string_view message);
  OPERATION(HideDialog);

  OPTIONAL_FIELD(Ref<Object>, canvasGroup);  // what fades, if not this object
  FIELD(Ref<Label>, messageText);

 protected:
  // An override calls this.
  void OnLoaded() override;

 private:
  void FadeTo(float alpha);

  Tween _fadeTween;
  Tween _hideLater;
};

}  // namespace quandrel
