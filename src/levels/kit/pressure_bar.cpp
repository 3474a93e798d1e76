#include "levels/kit/pressure_bar.h"

#include <cmath>

#include "core/gameplay_manager.h"
#include "engine/time.h"

namespace quandrel {
namespace {

// Shares of the bar between which its colour turns from calm to alarm.
constexpr float kAlarmStarts = 0.5f, kAlarmFull = 0.75f;
constexpr float kThrobSize = 0.3f;
constexpr float kThrobRadiansPerSecond = 8;
constexpr float kShakeStarts = 0.7f;
constexpr float kWarningStarts = 0.4f;  // of a staged bar; its alarm starts with the shaking
constexpr float kShakeRadiansPerSecond = 45;

float Alarm(float share) {
  return std::clamp(InverseLerp(kAlarmStarts, kAlarmFull, share), 0.f, 1.f);
}

bool LevelIsPlaying() {
  const Ref<GameplayManager> game = GameplayManager::Instance();
  return !game || game->State == GameState::PLAYING;
}

}  // namespace

REGISTER_COMPONENT(PressureBar);

void PressureBar::Restart() {
  _draining.Kill();
  _breather.Kill();
  _elapsed = 0;
  _counting = true;
  _alarmed = false;
  ShowFill(0);
}

void PressureBar::Hold() {
  _breather.Kill();
  _counting = false;
  _badge->SetScale(Vec2{1, 1});
  Shake(0);
}

void PressureBar::Drain(float drainSeconds) {
  Hold();
  _draining.Kill();
  _draining = TweenValue(_share, 0, drainSeconds, [this](float share) { ShowFill(share); });
}

void PressureBar::RestartAfter(float pauseSeconds) {
  Hold();
  _breather = After(pauseSeconds, [this] { Restart(); });
}

void PressureBar::DrainThenRestart(float seconds) {
  Drain(seconds * 0.8f);
  _breather = After(seconds, [this] { Restart(); });
}

void PressureBar::Stop() {
  Hold();
  _draining.Kill();
  _elapsed = 0;
  ShowFill(0);
}

void PressureBar::Tick() {
  if (!_counting || !LevelIsPlaying()) return HeldStill();
  _elapsed += Time::Delta();
  const bool shook = Shake(std::min(_elapsed / _seconds, 1.f));
  if (!_alarmed && _elapsed >= kShakeStarts * _seconds) {
    _alarmed = true;
    onAlarm.Raise();
  }
  // Moved on in small notches, so that a bar at rest is not redrawn on every frame.
  constexpr float kNotches = 120;
  const float share =
      std::round(Evaluate(_ease, std::min(_elapsed / _seconds, 1.f)) * kNotches) / kNotches;
  const bool heldBetweenSteps = _fillSteps > 0 && !Time::StepsAt(_fillSteps);
  if ((share == _share || heldBetweenSteps) && _elapsed <= _seconds) {
    if (!shook) HeldStill();
    return;
  }
  ShowFill(share);
  const float throb = std::abs(std::sin(_elapsed * kThrobRadiansPerSecond));
  _badge->SetScale(Vec2{1, 1} * (1 + kThrobSize * Alarm(share) * throb));
  if (_elapsed <= _seconds) return;
  Hold();
  onFull.Raise();
}

// Only near the end, where it has to be seen; a bar that does not shake is left alone. Whether it
// moved.
bool PressureBar::Shake(float share) {
  if (_shake == 0) return false;
  const float amount = std::clamp(InverseLerp(kShakeStarts, 1, share), 0.f, 1.f);
  if (amount == 0 && (!_home || LocalPosition() == *_home)) return false;
  if (!_home) _home = LocalPosition();
  SetLocalPosition(*_home + Vec2{_shake * amount * std::sin(_elapsed * kShakeRadiansPerSecond), 0});
  return true;
}

void PressureBar::ShowFill(float share) {
  _share = share;
  _filling->fillAmount = _empties ? 1 - share : share;
  _filling->color = FillColor(share);
}

Color PressureBar::FillColor(float share) const {
  if (!_warnColor) return Lerp(_calmColor, _alarmColor, Alarm(share));
  if (share >= kShakeStarts) return _alarmColor;
  return share >= kWarningStarts ? *_warnColor : _calmColor;
}

}  // namespace quandrel
