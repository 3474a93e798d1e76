#include "shell/widgets/flourishes.h"

#include <cmath>

#include "core/sound/sound_manager.h"

namespace quandrel {

REGISTER_COMPONENT(Sway);
REGISTER_COMPONENT(PopIn);

void Sway::OnActivate() {
  _restPosition = AnchoredPosition();
  _restScale = Scale();
  _restRotation = LocalRotation();
  _elapsed = 0;
  _shown = -1;
}

void Sway::OnDeactivate() { Pose(0, 0); }

void Sway::Animate() {
  _elapsed += Time::UnscaledDelta();
  const float at = fps > 0 ? std::floor(_elapsed * fps) / fps : _elapsed;
  if (at == _shown) return;
  _shown = at;
  Pose(period > 0 ? std::sin((at + offset) / period * 2 * kPi) : 0, spin * at);
}

// What does not sway is left to others.
void Sway::Pose(float wave, float turned) {
  if (bob != Vec2{}) SetAnchoredPosition(_restPosition + bob * wave);
  if (rock != 0 || spin != 0) SetLocalRotation(_restRotation + rock * wave + turned);
  if (pulse != 0) SetScale(_restScale * (1 + pulse * wave));
}

void PopIn::OnActivate() {
  KillTweens(this);
  SetScale(_restScale * _popFrom);
  ScaleTo(this, _restScale, _popSeconds).SetEase(_popEase).SetUnscaled().OnComplete([this] {
    if (_popSound) SoundManager::PlaySfx(_popSound);
    _onPopped.Raise();
  });
}

}  // namespace quandrel
