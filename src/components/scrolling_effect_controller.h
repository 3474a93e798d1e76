#pragma once

#include "engine/render/image.h"

namespace quandrel {

// Scrolls an image's picture without end, leftwards and downwards. Speeds are in whole pictures a
// second. With `fps`, it moves that many times a second and holds still in between, so that
// scenery that passes at rest is drawn only at those steps.
class ScrollingEffectController : public Component {
 public:
  // Either ends a change of speed that is under way.
  void ChangeSpeedFactor(float newSpeedX, float duration);
  void ChangeSpeedFactor(Vec2 newSpeed, float duration);

  void DOFadeTo0(float duration) { FadeTo(0, duration); }
  // From nothing.
  void DOFadeTo1(float duration);

  OPTIONAL_FIELD(Ref<Image>, image);  // its own when left out
  FIELD(float, speedFactor, 1);
  FIELD(float, speedFactorY);
  FIELD(float, fps);  // 0 is every frame

 protected:
  void OnLoaded() override;

 private:
  void Tick() override;
  Tween EaseSpeed(float ScrollingEffectController::* speed, float to, float duration);
  void FadeTo(float alpha, float duration);

  Tween _changeX;
  Tween _changeY;
  Tween _fade;
  float _sinceStep = 0;
};

}  // namespace quandrel
