/*
 * Poses objects from keyframes and raises events at set times. OnLoaded must come first: it sorts
 * the events, gives each track its object and settles the length. From then on Animate moves the
 * clock, wraps it when the clip loops, poses the tracks and raises the events that have come due.
 * An event may stop or restart the clip, so Animate gives up its frame when RaiseEventsUpTo
 * reports that.
 */
#include "engine/tween/clip.h"

namespace quandrel {

REGISTER_COMPONENT(Clip);

void ReadValue(const FieldSource& source, Keyframes& keyframes) {
  for (const std::string_view text : Split(source.text, ',')) {
    const auto sides = Split(text, ':');
    if (sides.size() != 2) throw FieldError(fmt::format("'{}' is not 'time: value'", text));
    std::string_view value = sides[1];
    Keyframes::Key key{.ease = Ease::InOutSine};
    // Without a space, rfind gives npos, and adding 1 wraps it to 0, so the whole value is tried
    // as an ease.
    const size_t lastWord = value.rfind(' ') + 1;
    if (const auto ease = ParseEnum<Ease>(value.substr(lastWord))) {
      key.ease = *ease;
      value = value.substr(0, lastWord);
    }
    ReadValue(source.WithText(sides[0]), key.time);
    ReadValue(source.WithText(value), key.value);
    // EndTime is 0 while there are no keys, so a first key before 0 is refused as well. Equal
    // times pass and make a jump.
    if (key.time < keyframes.EndTime()) throw FieldError("keys must be in order of time");
    keyframes._keys.push_back(key);
  }
}

Vec2 Keyframes::At(float time) const {
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
  if (next == _keys.begin() || next == _keys.end()) return Held(time);
  const Key& last = next[-1];
  return Lerp(last.value, next->value,
              Evaluate(next->ease, InverseLerp(last.time, next->time, time)));
}

Vec2 Keyframes::Held(float time) const {
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
  return next == _keys.begin() ? next->value : next[-1].value;
}

void Clip::OnLoaded() {
  std::ranges::stable_sort(_event, {}, &Cue::time);
  float end = _event.empty() ? 0 : _event.back().time;
  for (Track& track : _track) {
    if (!track.of) track.of = GetObject();
    track.home = track.of->AnchoredPosition();
    end = std::max({end, track.at.EndTime(), track.offset.EndTime(), track.rotation.EndTime(),
                    track.scale.EndTime(), track.size.EndTime(), track.alpha.EndTime(),
                    track.active.EndTime()});
  }
  if (_length <= 0) _length = end;
  // With a length of 0 the wrapping loop in Animate would never end.
  if (_loop && _length <= 0) throw FieldError("a clip that loops must take some time");
}

void Clip::OnActivate() {
  if (_playWhenShown) Play();
}

void Clip::Play() {
  ++_plays;
  _playing = true;
  _time = 0;
  _nextEvent = 0;
  Pose(0);
}

void Clip::Stop() { _playing = false; }

void Clip::Animate() {
  // Held, as between the steps of a motion, it keeps the pose that it has.
  if (!_playing || Time::Delta() * speed == 0) return HeldStill();
  _time += Time::Delta() * speed;
  // With a length of 1 and a time of 2.5, the events up to the end are raised twice and 0.5 is
  // left to pose.
  for (; _loop && _time >= _length; _time -= _length) {
    if (!RaiseEventsUpTo(_length)) return;
    _nextEvent = 0;
  }
  Pose(std::min(_time, _length));
  // The result is tested first, since an event that called Play has begun a new run that must not
  // be ended here.
  if (RaiseEventsUpTo(_time) && _time >= _length) _playing = false;
}

// False when an event stopped or restarted the clip.
bool Clip::RaiseEventsUpTo(float time) {
  // Play raises the count, so a restart shows even though the clip is playing again.
  const int plays = _plays;
  while (_nextEvent < _event.size() && _event[_nextEvent].time <= time) {
    _event[_nextEvent++].call.Raise();
    if (!_playing || plays != _plays) return false;
  }
  return true;
}

void Clip::Pose(float time) {
  for (const Track& track : _track) {
    if (!track.of) continue;
    Object& object = *track.of;
    if (track.at) object.SetAnchoredPosition(track.at.At(time));
    if (track.offset) object.SetAnchoredPosition(track.home + track.offset.At(time));
    if (track.rotation) object.SetLocalRotation(track.rotation.At(time).x);
    if (track.scale) object.SetScale(track.scale.At(time));
    if (track.size) object.SetSizeDelta(track.size.At(time));
    if (track.alpha) object.SetAlpha(track.alpha.At(time).x);
    // Blending from 0 to 1 would turn the object on too early, as anything but 0 counts as active.
    if (track.active) object.SetActive(track.active.Held(time).x != 0);
  }
}

}  // namespace quandrel
