/*
 * Shrinks a button while a finger is on it and restores it afterwards. Pointer events give the
 * press and the release, and Tick polls for a finger that slides on or off in between. Both lead
 * to ShowPressed, and _isEnter holds the state last shown. Sound and haptics come from
 * OnPointerDown alone, so sliding back on is silent.
 */
#include "shell/widgets/button_effect.h"

#include "core/sound/sound_manager.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "platform/haptics.h"

namespace quandrel {
namespace {

constexpr float kPressedScale = 0.95f;
constexpr float kSeconds = 0.1f;

}  // namespace

REGISTER_COMPONENT(ButtonEffect);

void ButtonEffect::OnLoaded() {
  _button = Get<Button>();
  if (!_button) throw FieldError("a ButtonEffect needs a Button on its object");
  // A button that starts at no size is waiting to pop in.
  if (Scale() != Vec2{}) _restScale = Scale();
}

void ButtonEffect::OnDeactivate() {
  // Put back at once, without a tween, so that the button does not come back still shrunk.
  if (std::exchange(_isEnter, false)) SetScale(_restScale);
}

void ButtonEffect::OnPointerDown(const PointerEvent&) {
  if (!_button->IsInteractable()) return;
  Haptics::Play(HapticPreset::Selection);
  SoundManager::PlayButtonSound();
  ShowPressed(true);
}

void ButtonEffect::OnPointerUp(const PointerEvent&) { ShowPressed(false); }

// A finger that slides on or off the button.
void ButtonEffect::Tick() {
  // The bounds alone are not enough, since something else may lie over the button; the hit test
  // must lead to this object.
  const bool over = Input::PointerHeld() && _button->IsInteractable() &&
                    WorldBounds().Contains(Input::PointerWorldPosition()) &&
                    HandlerOf<PressHandler>(Hit(Input::PointerPosition())) == GetObject();
  if (over == _isEnter) return HeldStill();
  ShowPressed(over);
}

void ButtonEffect::ShowPressed(bool pressed) {
  _isEnter = pressed;
  KillTweens(this);
  // The goal comes from the rest scale and not the current one, so quick presses do not add up:
  // from a rest of 1 it is 0.95 each time.
  ScaleTo(this, _restScale * (pressed ? kPressedScale : 1), kSeconds)
      .SetEase(Ease::InQuad)
      .SetUnscaled();
}

}  // namespace quandrel
