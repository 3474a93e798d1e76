#pragma once

#include <optional>

#include "engine/base/ease.h"
#include "engine/render/image.h"

namespace quandrel {

// A bar that fills with time, and that the player must keep from filling. Its piece is
// <DangerBar>. A level that has one calls PauseBehindPopups, or reading a hint would lose it. It
// counts only while the level is being played: not before it starts, nor once it is decided.
class PressureBar : public Component {
 public:
  // Counts from empty.
  void Restart();
  // Stops where it is, until the next Restart.
  void Hold();
  // Stops, and runs back to empty in that time.
  void Drain(float drainSeconds = 0.75f);
  // Holds its fill for that long, then counts from empty: a breather.
  void RestartAfter(float pauseSeconds);
  // Runs back to empty in that time, where all can see it, then counts from empty.
  void DrainThenRestart(float seconds);
  // Empty and still, for good: nothing is left to count for.
  void Stop();

  // Seconds counted since the last Restart.
  float Elapsed() const { return _elapsed; }

  // Raised once more than `seconds` have been counted. The bar then holds.
  FIELD(Event<>, onFull);
  // Raised once a count, when the bar reaches its last stretch: where it shakes, and where a
  // staged bar turns to its alarm colour.
  FIELD(Event<>, onAlarm);

 private:
  void Tick() override;
  void ShowFill(float share);
  Color FillColor(float share) const;
  bool Shake(float share);

  FIELD(float, _seconds, 10);
  FIELD(Ease, _ease, Ease::Linear);
  FIELD(Ref<Image>, _filling);
  FIELD(Ref<Object>, _badge);  // throbs near the end
  FIELD(Color, _calmColor);
  FIELD(Color, _alarmColor);
  // With it, the bar goes calm, warning, alarm in three clear stages instead of blending.
  FIELD(std::optional<Color>, _warnColor);
  FIELD(float, _shake);  // how far it shakes when nearly full, if at all
  // Shows what is left instead of what has been counted: a supply running out.
  FIELD(bool, _empties, false);
  // With it, the fill moves on only on the clock's steps at this rate, so that a bar beside figures
  // that step is drawn in their frames and not in frames of its own.
  FIELD(float, _fillSteps, 0);

  std::optional<Vec2> _home;  // where it rests, once it has shaken

  float _elapsed = 0;
  float _share = 0;  // of the count, whichever way the filling shows it
  bool _counting = false;
  bool _alarmed = false;  // onAlarm raised for this count
  Tween _draining;
  Tween _breather;
};

}  // namespace quandrel
