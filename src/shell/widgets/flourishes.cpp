/*
 * Moves objects for show, on unscaled time. Sway poses its object round a rest pose taken on
 * activation, while PopIn tweens once from a fraction of the loaded scale up or down to that
 * scale.
 */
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
  // Below zero means that nothing is posed yet, so the first frame need not wait for an fps step.
  _shown = -1;
}

// Without this return to rest, the next OnActivate would take a swayed pose for the rest pose.
void Sway::OnDeactivate() { Pose(0, 0); }

void Sway::Animate() {
  if (bob == Vec2{} && rock == 0 && pulse == 0 && spin == 0) return HeldStill();
  _elapsed += Time::UnscaledDelta();
  if (_elapsed == _shown || (fps > 0 && _shown >= 0 && !Time::StepsAt(fps))) return HeldStill();
  _shown = _elapsed;
  // With a period of 2 and no offset, 0.5 seconds gives sin(pi / 2) = 1, the far end of the sway.
  // The offset shifts the wave but not the spin.
  Pose(period > 0 ? std::sin((_elapsed + offset) / period * 2 * kPi) : 0, spin * _elapsed);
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
