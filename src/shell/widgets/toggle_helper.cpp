/*
 * Keeps two sets of visuals in step with a toggle, one for on and one for off. OnCreate sets the
 * look at once and then follows the toggle's changes, with a short fade if that is chosen.
 */
#include "shell/widgets/toggle_helper.h"

#include "core/sound/sound_manager.h"

namespace quandrel {

REGISTER_COMPONENT(ToggleHelper);

void ToggleHelper::OnCreate() {
  constexpr float kFadeSeconds = 0.1f;
  _lastValue = _toggle->IsOn();
  // _lastValue already holds this value, so setting the first look makes no sound.
  OnValueChange(_lastValue, 0);
  _toggle->onValueChanged.Add(this, [this](bool value) { OnValueChange(value, kFadeSeconds); });
}

void ToggleHelper::OnValueChange(bool value, float duration) {
  // A repeated value is silent, but the look is still set again.
  if (std::exchange(_lastValue, value) != value && _haveSound) SoundManager::PlayButtonSound();
  if (_haveFadeAnimation) {
    FadeAll(_onObjects, value, duration);
    FadeAll(_offObjects, !value, duration);
  } else {
    for (const Ref<Object>& object : _onObject) object->SetActive(value);
    for (const Ref<Object>& object : _offObject) object->SetActive(!value);
  }
}

void ToggleHelper::FadeAll(const Refs<Graphic>& graphics, bool visible, float duration) {
  for (const Ref<Graphic>& graphic : graphics) {
    // A fade still running would go on changing the alpha against the new one.
    KillTweens(graphic);
    if (duration == 0) {
      graphic->color.a = visible;
    } else {
      FadeGraphic(graphic, visible, duration).SetUnscaled();
    }
  }
}

}  // namespace quandrel
