#pragma once

#include "shell/localization/localize_text.h"

namespace quandrel {

// A speech bubble that is given text keys. It is invisible until it has something to say.
class Dialog : public Component {
 public:
  // A new line takes the place of one that is waiting or showing.
  void ShowDialog(TextKey key, float delay, float duration);
  OPERATION(HideDialog);

  // The fades alone.
  void _ShowDialog(TextKey key);
  void _HideDialog() { FadeTo(0); }

  OPTIONAL_FIELD(Ref<Object>, canvasGroup);  // what fades, if not this object
  FIELD(Ref<LocalizeText>, dialogText);

 protected:
  void OnLoaded() override;

 private:
  Routine ShowFor(TextKey key, float delay, float duration);
  void FadeTo(float alpha);

  RoutineHandle _showRoutine;
  Tween _fade;
};

}  // namespace quandrel
