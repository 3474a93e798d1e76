/*
 * Holds the state of one tween or sequence and works out what it shows at a given time. Advance
 * moves the clock and calls Seek, which finishes the loops passed on the way and has Show set a
 * value or, in a sequence, seek the items. Items have no clock of their own in this: the sequence
 * hands them positions. Callbacks may kill or rewind the tween at any point, so after each one the
 * code checks that it is alive and that _rewinds is unchanged before it goes on.
 */
#include "engine/tween/tween_state.h"

#include <ranges>

#include "engine/time.h"
#include "engine/tween/tween_runner.h"

namespace quandrel {
namespace {

// Summed frame times can fall just short of a boundary; this much short still counts as reaching
// it.
constexpr double kRoundingError = 1e-4;
constexpr double kEndlessSeconds = 1e7;

}  // namespace

TweenState::TweenState(Ref<Node> owner, Ref<Node> target, Motion motion, float seconds)
    : _owner(owner),
      _target(target),
      _hasTarget(target),
      _motion(std::move(motion)),
      _seconds(std::max(seconds, 0.f)) {
  // A sequence's progress is its time line, which has to run evenly unless an ease is set on it.
  if (!_motion.set) _ease = Ease::Linear;
}

bool TweenState::IsAlive() const {
  return GetLifeline().Alive() && _owner && (_target || !_hasTarget);
}

void TweenState::Kill() {
  CutLifeline();
  for (const Item& item : _items) item.tween->Kill();
}

double TweenState::TotalSeconds() const {
  return _loops == kEndless ? kEndlessSeconds : _seconds * _loops;
}

// Motions set and callbacks run: a tween that only waits, as a delayed call does until its
// time, changes nothing.
static uint64_t actions = 0;

bool TweenState::Advance() {
  if (!_playing || _owner->IsPaused()) return false;
  _clock += (_unscaled ? Time::UnscaledDelta() : Time::Delta()) * _timeScale;
  // The clock has already moved when a step is held, so the next step shown catches up.
  if (_clock < _delay - kRoundingError || _shownAt == _clock || IsHeldBetweenSteps()) return false;
  _shownAt = _clock;
  const uint64_t before = actions;
  Seek(std::max(_clock - _delay, 0.0), true);
  if (_complete && !_keep) Kill();
  return actions != before;
}

bool TweenState::IsHeldBetweenSteps() const {
  if (_steps <= 0 || !_started) return false;
  const bool ends = _loops != kEndless && _clock - _delay >= TotalSeconds() - kRoundingError;
  return !ends && !Time::StepsAt(_steps);
}

void TweenState::Finish() {
  // A nested tween is placed by its sequence and cannot jump ahead alone.
  if (_loops == kEndless || _complete || _nested) return;
  _clock = _delay + TotalSeconds();
  Seek(TotalSeconds(), true);
  if (_complete && !_keep) Kill();
}

void TweenState::Rewind() {
  // Lets a Seek or SeekItems that is still running further up the stack see that its position is
  // out of date. _started is left alone, so OnStart is not raised a second time.
  ++_rewinds;
  _clock = 0;
  _shownAt.reset();
  _loopsDone = 0;
  _complete = false;
  if (!_endsRead) return;
  if (_motion.set && IsAlive()) Show(0, false);
  // Goes backwards so that, where several items move one value, the earliest start value is the
  // one that remains.
  for (Item& item : _items | std::views::reverse) {
    if (std::exchange(item.reached, false)) item.tween->Rewind();
  }
}

// Runs once in a tween's life, so a restart returns to the first start value, not to wherever the
// object is by then.
void TweenState::ReadEnds() {
  if (std::exchange(_endsRead, true) || !_motion.set) return;
  _from = _motion.get();
  _to = _motion.relative ? _from + _motion.end : _motion.end;
  if (_motion.shortestTurn && !_motion.relative) _to.x = _from.x + DeltaAngle(_from.x, _to.x);
}

// With a start of 5 and a relative end of 3, the ends are 5 and 8, and the tween then jumps to 8
// and returns to 5.
void TweenState::SwapEnds() {
  ReadEnds();
  std::swap(_from, _to);
  if (_motion.set) _motion.set(_from);
}

void TweenState::Add(double start, TweenState& tween) {
  // A tween belongs to one sequence at most; adding it again, or to itself, does nothing.
  if (&tween == this || std::exchange(tween._nested, true)) return;
  _lastAddedAt = start;
  // The delay becomes part of the start. A tween of 2 seconds with a delay of 0.5, added at 1,
  // starts at 1.5 and ends at 3.5, while Join still counts from 1.
  start += tween._delay;
  _seconds = std::max(_seconds, start + tween.TotalSeconds());
  _items.insert(std::ranges::upper_bound(_items, start, {}, &Item::start),
                {start, TweenRunner::Current().Share(tween)});
}

// False when the callback killed or rewound this tween, so that the caller must leave it alone.
bool TweenState::Notify(const Action& callback) {
  const int rewinds = _rewinds;
  if (callback) {
    ++actions;
    Guarded(callback);
  }
  return IsAlive() && rewinds == _rewinds;
}

int TweenState::LoopsBefore(double position) const {
  // With no length, finite loops are all over at once. An endless tween reports none, or Seek
  // would have loops without end to finish.
  if (_seconds <= 0) return _loops == kEndless ? 0 : _loops;
  const int loops = static_cast<int>((position + kRoundingError) / _seconds);
  return _loops == kEndless ? loops : std::min(loops, _loops);
}

// For 3 loops of 0.5 seconds, a first seek to 1.2 shows the end of two loops, with their
// callbacks, and then the third at 0.4.
void TweenState::Seek(double position, bool notify) {
  static const Action kNothing;
  const int rewinds = _rewinds;
  const auto goesOn = [&](const Action& callback) {
    return IsAlive() && rewinds == _rewinds && Notify(notify ? callback : kNothing);
  };
  if (!goesOn(std::exchange(_started, true) ? kNothing : _onStart)) return;
  ReadEnds();

  const int loops = LoopsBefore(position);
  // A sequence that plays back seeks its items to earlier positions, so loops already counted may
  // have to be undone.
  _loopsDone = std::min(_loopsDone, loops);
  _complete = false;
  while (_loopsDone < loops) {
    Show(1, notify);
    if (!goesOn(_onUpdate)) return;
    ++_loopsDone;
    if (!goesOn(_onStepComplete)) return;
    // Skipped after the last loop, so that the end pose stays.
    if (_loopsDone != _loops) PrepareNextLoop();
  }
  if (_loopsDone == _loops) {
    // Set before the callback, so that a restart made there is not overwritten.
    _complete = true;
    _playing = false;
    goesOn(_onComplete);
  } else {
    Show(_seconds > 0 ? static_cast<float>(position / _seconds - _loopsDone) : 1, notify);
    goesOn(_onUpdate);
  }
}

void TweenState::Show(float progress, bool notify) {
  // Mirrored before the ease, so the way back retraces the way there.
  if (_loopType == LoopType::Yoyo && _loopsDone % 2 == 1) progress = 1 - progress;
  const float t = _curve ? _curve.Evaluate(progress) : Evaluate(_ease, progress);
  // An ease that overshoots must not push a sequence outside its time line.
  if (!_motion.set) return SeekItems(Clamp01(t) * _seconds, notify);

  TweenedValue value = t == 1 ? _to : Lerp(_from, _to, t);
  if (_motion.shape) value = _motion.shape(_from, _to, t);
  // From 0 to 10, halfway through the third loop, this gives 5 + 20 = 25.
  if (_loopType == LoopType::Incremental)
    value = value + (_to - _from) * static_cast<float>(_loopsDone);
  ++actions;
  _motion.set(value);
}

void TweenState::SeekItems(double time, bool notify) {
  // Items that now lie ahead are put back first, the latest first, before the reached ones are
  // shown in order of start.
  for (Item& item : _items | std::views::reverse) {
    if (item.start > time + kRoundingError && std::exchange(item.reached, false))
      item.tween->Rewind();
  }
  const int rewinds = _rewinds;
  for (size_t i = 0; i < _items.size() && _items[i].start <= time + kRoundingError; ++i) {
    TweenState& tween = *_items[i].tween;
    const double position = std::max(time - _items[i].start, 0.0);
    _items[i].reached = true;
    // An item that is over is left alone, so that it neither sets its end value again nor repeats
    // its callbacks.
    if (tween._complete && position + kRoundingError >= tween.TotalSeconds()) continue;
    tween.Seek(position, notify);
    if (!IsAlive() || rewinds != _rewinds) return;
  }
}

void TweenState::PrepareNextLoop() {
  if (_loopType == LoopType::Yoyo) return;
  if (_loopType == LoopType::Incremental) {
    // Shifted before the rewind below, which then shows the new start values.
    for (const Item& item : _items) item.tween->ShiftByOneLoop();
  }
  SeekItems(-1, false);
}

void TweenState::ShiftByOneLoop() {
  // Ends of 0 and 10 become 10 and 20.
  _from = std::exchange(_to, _to + (_to - _from));
  for (const Item& item : _items) item.tween->ShiftByOneLoop();
}

}  // namespace quandrel
