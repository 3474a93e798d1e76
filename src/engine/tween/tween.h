#pragma once

#include "engine/base/ease.h"
#include "engine/routine/routine.h"
#include "engine/scene/event.h"
#include "engine/tween/curve.h"

namespace quandrel {

class Node;
class TweenState;

NAMED_ENUM(LoopType, Restart, Yoyo, Incremental);
inline constexpr int kEndless = -1;

// A handle to a tween or a sequence, which plays from the next tween phase on. Once it has been
// killed, or has completed, the handle is empty and does nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(Ref<TweenState> state) : _state(state) {}

  Tween SetEase(Ease ease) const;
  Tween SetEase(const Curve& curve) const;
  // The start value is read after the delay, which loops do not repeat.
  Tween SetDelay(float seconds) const;
  // The end value is an amount to add to the start value.
  Tween SetRelative() const;
  // Swaps the ends: the target jumps to the given value now and comes back to where it was.
  Tween From() const;
  Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
  Tween SetUnscaled() const;
  Tween SetTimeScale(float scale) const;
  // Moves on so many steps a second and holds still between them, on the clock's shared steps
  // (`Time::StepsAt`), so that a slow fade draws few frames: its start and its end still come when
  // they would.
  Tween SetSteps(float perSecond) const;
  // Keeps it after it completes, so that it can be restarted.
  Tween Keep() const;
  // What KillTweens finds it by, and what it ends with: for sequences, delays and plain values.
  Tween SetTarget(Ref<Node> target) const;

  Tween OnStart(Action callback) const;
  Tween OnUpdate(Action callback) const;
  // At the end of every loop.
  Tween OnStepComplete(Action callback) const;
  Tween OnComplete(Action callback) const;

  // For a sequence. Append adds at the end, Join where the last tween was added. A tween's own
  // delay counts from there. Set a tween up before adding it.
  Tween Append(Tween tween) const;
  Tween Join(Tween tween) const;
  Tween Insert(float atSeconds, Tween tween) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(Action callback) const;
  Tween InsertCallback(float atSeconds, Action callback) const;

  Tween Play() const;
  Tween Pause() const;
  Tween Restart() const;
  // Back to the start values, paused.
  Tween Rewind() const;
  // Jumps to the end, with its callbacks. An endless tween has no end.
  void Complete() const;
  void Kill(bool complete = false) const;

  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  // Of all its loops, without the delay.
  float Duration() const;
  float Elapsed() const;

  // `co_await tween` goes on once it has completed or been killed.
  auto operator co_await() const {
    return Until([tween = *this] { return !tween.IsActive() || tween.IsComplete(); });
  }

 private:
  template <class Change>
  Tween With(Change change) const;

  Ref<TweenState> _state;
};

}  // namespace quandrel
