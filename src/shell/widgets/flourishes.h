#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace quandrel {

// Keeps its object bobbing, rocking, pulsing or turning for as long as it is enabled.
class Sway : public Component {
 public:
  FIELD(Vec2, bob);     // canvas units either way
  FIELD(float, rock);   // degrees either way
  FIELD(float, pulse);  // a fraction of its size either way
  FIELD(float, spin);   // degrees a second
  FIELD(float, period, 2);
  FIELD(float, offset);  // seconds into the first period
  FIELD(float, fps);     // steps a second, held between them; 0 is every frame

 private:
  void OnActivate() override;
  void OnDeactivate() override;
  void Animate() override;
  void Pose(float wave, float turned);

  Vec2 _restPosition;
  Vec2 _restScale;
  float _restRotation = 0;
  float _elapsed = 0;
  float _shown = -1;  // the time last posed
};

// Scales its object to its own size whenever it is shown: up from nothing, or down like a stamp.
class PopIn : public Component {
  void OnLoaded() override { _restScale = Scale(); }
  void OnActivate() override;

  FIELD(float, _popFrom, 0);
  FIELD(float, _popSeconds, 0.25f);
  FIELD(Ease, _popEase, Ease::OutBack);
  // Both as it arrives.
  OPTIONAL_FIELD(Sound, _popSound);
  FIELD(Event<>, _onPopped);

  Vec2 _restScale{1, 1};
};

}  // namespace quandrel
