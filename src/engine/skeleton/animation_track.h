#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/skeleton/rig.h"

namespace quandrel {

using AnimationCompleteCallback = std::function<void()>;
using AnimationEventCallback = std::function<void(std::string_view name)>;

struct TrackEntry {
  const Rig::Animation* animation = nullptr;
  bool loop = false;
  AnimationCompleteCallback onComplete;  // at the end of every loop
  AnimationEventCallback onEvent;
  float delay = 0;  // of a queued entry: how long it waits once its turn has come
};

// One animation playing and those queued behind it. A callback may set, queue or clear.
class AnimationTrack {
 public:
  void Set(TrackEntry entry);
  // Plays when the last entry ends, or ends a loop; at once when the track is empty.
  void Queue(TrackEntry entry);
  void Clear();
  // `goOn` is asked after each callback; when it says no, the rest of the time is dropped.
  void Advance(float seconds, const std::function<bool()>& goOn);

  // An entry that has ended stays current, and holds its last pose.
  const TrackEntry* Current() const { return _current.get(); }
  float Elapsed() const { return static_cast<float>(_elapsed); }
  // Goes up whenever the current entry changes.
  int Changes() const { return _changes; }
  // Whether its pose changes as time goes on: not when it is empty or has ended, nor when its
  // animation holds a single pose.
  bool Moves() const { return _current && _currentChanges && !Ended(); }

 private:
  void Begin(std::shared_ptr<const TrackEntry> entry);
  void ScheduleNext();
  bool Ended() const { return !_current->loop && _loopsDone > 0; }
  double NextMoment() const;
  void PassMoment();

  std::shared_ptr<const TrackEntry> _current;
  std::deque<std::shared_ptr<const TrackEntry>> _queue;
  double _elapsed = 0;
  double _nextEntryAt = 0;
  int _loopsDone = 0;
  size_t _eventsDone = 0;
  int _changes = 0;
  bool _currentChanges = false;  // some key of the current animation differs from the others
};

}  // namespace quandrel
