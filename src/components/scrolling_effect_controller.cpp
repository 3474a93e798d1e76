/*
 * Advances an image's texture offset by speed and elapsed time, and eases its speed and opacity
 * through tweens. Each kind of change keeps its own tween, which is killed before a new one
 * starts, so two never drive the same value.
 */
#include "components/scrolling_effect_controller.h"

#include <utility>

namespace quandrel {

REGISTER_COMPONENT(ScrollingEffectController);

void ScrollingEffectController::OnLoaded() {
  if (!image) image = fields::ComponentOf<Image>(GetObject());
}

void ScrollingEffectController::Tick() {
  // Time adds up over the ticks that fps skips. At 10 steps a second and a speed of 0.5, a step
  // moves the picture by 0.05.
  _sinceStep += Time::Delta();
  if (fps > 0 && !Time::StepsAt(fps)) return HeldStill();
  const Vec2 offset =
      image->textureOffset + Vec2{speedFactor, speedFactorY} * std::exchange(_sinceStep, 0.f);
  // Whole pictures make no difference, and would use up the float's precision.
  const Vec2 wrapped{std::fmod(offset.x, 1.f), std::fmod(offset.y, 1.f)};
  // Held at a speed of 0, as between the steps that a level gives it, it changes nothing.
  if (wrapped == image->textureOffset) return HeldStill();
  image->textureOffset = wrapped;
}

void ScrollingEffectController::ChangeSpeedFactor(float newSpeedX, float duration) {
  _changeX.Kill();
  // The vertical change stops too, at whatever speed it has reached.
  _changeY.Kill();
  _changeX = EaseSpeed(&ScrollingEffectController::speedFactor, newSpeedX, duration);
}

void ScrollingEffectController::ChangeSpeedFactor(Vec2 newSpeed, float duration) {
  // Comes first because it kills _changeY, which would end the vertical change if that were
  // started before it.
  ChangeSpeedFactor(newSpeed.x, duration);
  _changeY = EaseSpeed(&ScrollingEffectController::speedFactorY, newSpeed.y, duration);
}

Tween ScrollingEffectController::EaseSpeed(float ScrollingEffectController::* speed, float to,
                                           float duration) {
  return TweenField(Ref(this), speed, to, duration).SetEase(Ease::InOutSine);
}

void ScrollingEffectController::DOFadeTo1(float duration) {
  image->color.a = 0;
  FadeTo(1, duration);
}

void ScrollingEffectController::FadeTo(float alpha, float duration) {
  _fade.Kill();
  _fade = FadeGraphic(image, alpha, duration).SetEase(Ease::Linear);
}

}  // namespace quandrel
