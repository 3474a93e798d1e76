#include "engine/skeleton/animation_track.h"

#include <algorithm>
#include <limits>

namespace quandrel {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();
// Sixty steps of a sixtieth must finish a one-second animation, however they were rounded.
constexpr double kSlack = 1e-5;

// Whether any channel has keys that differ. One whose keys all hold the same value keeps a still
// pose, however long it plays.
bool ChangesWithTime(const Rig::Animation& animation) {
  return std::ranges::any_of(animation.channels, [](const Channel& channel) {
    return std::ranges::any_of(
        channel.keys, [&](const ChannelKey& key) { return key.value != channel.keys[0].value; });
  });
}

}  // namespace

void AnimationTrack::Set(TrackEntry entry) {
  _queue.clear();
  Begin(std::make_shared<const TrackEntry>(std::move(entry)));
}

void AnimationTrack::Queue(TrackEntry entry) {
  if (!_current) return Set(std::move(entry));
  _queue.push_back(std::make_shared<const TrackEntry>(std::move(entry)));
  if (_queue.size() == 1) ScheduleNext();
}

void AnimationTrack::Clear() {
  _queue.clear();
  if (_current) Begin(nullptr);
}

void AnimationTrack::Begin(std::shared_ptr<const TrackEntry> entry) {
  _current = std::move(entry);
  _currentChanges = _current && ChangesWithTime(*_current->animation);
  _elapsed = 0;
  _loopsDone = 0;
  _eventsDone = 0;
  ++_changes;
  if (!_queue.empty()) ScheduleNext();
}

void AnimationTrack::ScheduleNext() {
  const double end = Ended() ? _elapsed : (_loopsDone + 1.0) * _current->animation->length;
  _nextEntryAt = end + std::max(0.f, _queue.front()->delay);
}

// When the current entry next has an event or an end to report.
double AnimationTrack::NextMoment() const {
  if (Ended()) return kNever;
  const Rig::Animation& animation = *_current->animation;
  const bool eventsLeft = _eventsDone < animation.events.size();
  return static_cast<double>(_loopsDone) * animation.length +
         (eventsLeft ? animation.events[_eventsDone].time : animation.length);
}

void AnimationTrack::PassMoment() {
  const auto entry = _current;  // outlives a callback that replaces it
  if (_eventsDone < entry->animation->events.size()) {
    const Rig::Event& event = entry->animation->events[_eventsDone++];
    if (entry->onEvent) entry->onEvent(event.name);
    return;
  }
  ++_loopsDone;
  _eventsDone = 0;
  if (entry->onComplete) entry->onComplete();
}

void AnimationTrack::Advance(float seconds, const std::function<bool()>& goOn) {
  double left = seconds;
  while (_current) {
    const double moment = NextMoment(), handOver = _queue.empty() ? kNever : _nextEntryAt;
    const double step = std::max(0.0, std::min(moment, handOver) - _elapsed);
    if (step > left + kSlack) {
      _elapsed += left;
      return;
    }
    _elapsed += step;
    left = std::max(0.0, left - step);

    // An event at the very start of a loop belongs to a loop that won't be played.
    const bool loopEnded =
        _current->loop && handOver <= _loopsDone * double{_current->animation->length};
    if (handOver < moment || loopEnded) {
      auto next = std::move(_queue.front());
      _queue.pop_front();
      Begin(std::move(next));
      continue;
    }
    const int changes = _changes;
    PassMoment();
    if (_changes != changes || !goOn()) return;
  }
}

}  // namespace quandrel
