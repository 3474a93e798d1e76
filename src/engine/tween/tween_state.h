#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace quandrel {

// Up to four numbers that are tweened together: one number, a point or a colour.
struct TweenedValue {
  float x = 0, y = 0, z = 0, w = 0;

  TweenedValue operator+(TweenedValue v) const { return {x + v.x, y + v.y, z + v.z, w + v.w}; }
  TweenedValue operator-(TweenedValue v) const { return {x - v.x, y - v.y, z - v.z, w - v.w}; }
  TweenedValue operator*(float k) const { return {x * k, y * k, z * k, w * k}; }
};

// What a tween changes. A sequence or a delay has an empty one.
struct Motion {
  std::function<TweenedValue()> get;
  std::function<void(TweenedValue)> set;
  TweenedValue end;
  bool relative = false;
  bool shortestTurn = false;
  // The value at progress t, where it is not on the straight line between the ends.
  std::function<TweenedValue(TweenedValue from, TweenedValue to, float t)> shape;
};

// A tween or a sequence behind its handles.
class TweenState : public Tracked {
 public:
  TweenState(Ref<Node> owner, Ref<Node> target, Motion motion, float seconds);

  // Whether it may have changed anything: not while it waits, or is held by a time scale of 0.
  bool Advance();
  void Kill();
  bool IsAlive() const;
  bool IsNested() const { return _nested; }
  bool Targets(const Object& object) const { return _target && &_target->GetObject() == &object; }

 private:
  friend class Tween;

  // A tween of a sequence. A callback is a tween that takes no time.
  struct Item {
    double start;
    std::shared_ptr<TweenState> tween;
    bool reached = false;
  };

  double TotalSeconds() const;
  bool IsHeldBetweenSteps() const;
  void ReadEnds();
  void SwapEnds();
  void Add(double start, TweenState& tween);
  void Finish();
  void Rewind();

  void Seek(double position, bool notify);
  int LoopsBefore(double position) const;
  void Show(float progress, bool notify);
  void SeekItems(double time, bool notify);
  void PrepareNextLoop();
  void ShiftByOneLoop();
  bool Notify(const Action& callback);

  Ref<Node> _owner;
  Ref<Node> _target;
  bool _hasTarget;
  Motion _motion;
  TweenedValue _from, _to;
  std::vector<Item> _items;
  double _lastAddedAt = 0;

  double _seconds;
  double _delay = 0;
  int _loops = 1;
  LoopType _loopType = LoopType::Restart;
  Ease _ease = kDefaultEase;
  Curve _curve;
  float _timeScale = 1;
  float _steps = 0;  // a second; none holds it still
  bool _unscaled = false;
  bool _keep = false;
  Action _onStart, _onUpdate, _onStepComplete, _onComplete;

  double _clock = 0;               // seconds played, the delay included
  std::optional<double> _shownAt;  // the clock when Advance last showed it
  int _loopsDone = 0;
  int _rewinds = 0;
  bool _endsRead = false;
  bool _started = false;
  bool _playing = true;
  bool _complete = false;
  bool _nested = false;
};

}  // namespace quandrel
