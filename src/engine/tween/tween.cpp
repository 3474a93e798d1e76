/*
 * Implements the handle through which tweens are set up, strung into sequences and controlled. The
 * calls that change a tween pass through With, which skips one that is no longer alive and returns
 * the handle for chaining. Timing and values are left to TweenState, and new callback tweens to
 * TweenRunner.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_runner.h"

namespace quandrel {

template <class Change>
Tween Tween::With(Change change) const {
  // A callback may overwrite this handle.
  const Tween self = *this;
  if (IsActive()) change(*_state);
  return self;
}

Tween Tween::SetEase(Ease ease) const {
  return With([&](TweenState& t) { t._ease = ease; });
}

Tween Tween::SetEase(const Curve& curve) const {
  // A curve with points takes the place of the ease; an empty one leaves the ease in force.
  return With([&](TweenState& t) { t._curve = curve; });
}

Tween Tween::SetDelay(float seconds) const {
  return With([&](TweenState& t) { t._delay = seconds; });
}

Tween Tween::SetRelative() const {
  // Counts only until the ends are read, which happens once, at From or when the tween starts.
  return With([&](TweenState& t) { t._motion.relative = true; });
}

Tween Tween::From() const {
  return With([&](TweenState& t) { t.SwapEnds(); });
}

Tween Tween::SetLoops(int loops, LoopType type) const {
  return With([&](TweenState& t) {
    // Any negative number means endless, and 0 plays once.
    t._loops = loops < 0 ? kEndless : std::max(loops, 1);
    t._loopType = type;
  });
}

Tween Tween::SetUnscaled() const {
  return With([&](TweenState& t) { t._unscaled = true; });
}

Tween Tween::SetTimeScale(float scale) const {
  return With([&](TweenState& t) { t._timeScale = scale; });
}

Tween Tween::SetSteps(float perSecond) const {
  return With([&](TweenState& t) { t._steps = perSecond; });
}

Tween Tween::Keep() const {
  return With([&](TweenState& t) { t._keep = true; });
}

Tween Tween::SetTarget(Ref<Node> target) const {
  return With([&](TweenState& t) {
    t._target = target;
    // Tells a target that has gone, which ends the tween, from one that was never given.
    t._hasTarget = true;
  });
}

Tween Tween::OnStart(Action callback) const {
  return With([&](TweenState& t) { t._onStart = std::move(callback); });
}

Tween Tween::OnUpdate(Action callback) const {
  return With([&](TweenState& t) { t._onUpdate = std::move(callback); });
}

Tween Tween::OnStepComplete(Action callback) const {
  return With([&](TweenState& t) { t._onStepComplete = std::move(callback); });
}

Tween Tween::OnComplete(Action callback) const {
  return With([&](TweenState& t) { t._onComplete = std::move(callback); });
}

Tween Tween::Append(Tween tween) const {
  return With([&](TweenState& t) { Insert(t._seconds, tween); });
}

// After a tween of 1 second is appended to an empty sequence and one of 2 seconds after it, a
// joined one starts at 1, beside the second.
Tween Tween::Join(Tween tween) const {
  return With([&](TweenState& t) { Insert(t._lastAddedAt, tween); });
}

Tween Tween::Insert(float atSeconds, Tween tween) const {
  return With([&](TweenState& t) {
    if (tween._state) t.Add(atSeconds, *tween._state);
  });
}

Tween Tween::AppendInterval(float seconds) const {
  return With([&](TweenState& t) {
    // A tween joined next starts together with the gap, not after it.
    t._lastAddedAt = t._seconds;
    t._seconds += seconds;
  });
}

Tween Tween::AppendCallback(Action callback) const {
  return With([&](TweenState& t) { InsertCallback(t._seconds, std::move(callback)); });
}

Tween Tween::InsertCallback(float atSeconds, Action callback) const {
  return With([&](TweenState& t) {
    // The callback is the completion of a tween with no motion and no length. The sequence rewinds
    // it like its other items, so it can be raised again in a later loop.
    Insert(atSeconds,
           TweenRunner::Current().Start(t._owner, nullptr, {}, 0).OnComplete(std::move(callback)));
  });
}

Tween Tween::Play() const {
  // A completed tween has to be rewound before it can play.
  return With([&](TweenState& t) { t._playing = !t._complete; });
}

Tween Tween::Pause() const {
  return With([&](TweenState& t) { t._playing = false; });
}

// The clock goes back to 0, so the delay is waited out again.
Tween Tween::Restart() const { return Rewind().Play(); }

Tween Tween::Rewind() const {
  return Pause().With([](TweenState& t) { t.Rewind(); });
}

void Tween::Complete() const {
  With([](TweenState& t) { t.Finish(); });
}

// Without complete, the value stays where it is and OnComplete is not raised.
void Tween::Kill(bool complete) const {
  With([complete](TweenState& t) {
    if (complete) t.Finish();
    t.Kill();
  });
}

bool Tween::IsActive() const { return _state && _state->IsAlive(); }
bool Tween::IsPlaying() const { return IsActive() && _state->_playing; }
bool Tween::IsComplete() const { return IsActive() && _state->_complete; }
float Tween::Duration() const {
  // An endless tween reports the large finite length that TotalSeconds gives it.
  return IsActive() ? static_cast<float>(_state->TotalSeconds()) : 0;
}

float Tween::Elapsed() const {
  if (!IsActive()) return 0;
  return std::clamp(static_cast<float>(_state->_clock - _state->_delay), 0.f, Duration());
}

}  // namespace quandrel
