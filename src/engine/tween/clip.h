#pragma once

#include "engine/scene/component.h"

namespace quandrel {

// Values over time: "0: 0 0, 0.5: 0 40 OutBack, 1: 0 0". An ease says how a key is approached.
class Keyframes {
 public:
  explicit operator bool() const { return !_keys.empty(); }
  float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }
  Vec2 At(float time) const;
  // The value of the last key that has been reached, with no blending.
  Vec2 Held(float time) const;

  friend void ReadValue(const FieldSource& source, Keyframes& keyframes);

 private:
  struct Key {
    float time;
    Vec2 value;
    Ease ease;
  };

  std::vector<Key> _keys;
};

// Keyframes on any objects, played from the start each time the clip's object is shown.
//
//   <Object name="box" with="Clip">
//     <track of="lid" rotation="0: 0, 0.4: 70 OutBack"/>
//     <event time="0.4" call="level.BoxOpened"/>
class Clip : public Component {
 public:
  OPERATION(Play);
  OPERATION(Stop);
  bool IsPlaying() const { return _playing; }
  float Length() const { return _length; }

  FIELD(float, speed, 1);

 protected:
  void OnLoaded() override;
  void OnActivate() override;

 private:
  struct Track {
    OPTIONAL_FIELD(Ref<Object>, of);  // the clip's own object when left out
    OPTIONAL_FIELD(Keyframes, at);
    OPTIONAL_FIELD(Keyframes, offset);  // from where content put the object
    OPTIONAL_FIELD(Keyframes, rotation);
    OPTIONAL_FIELD(Keyframes, scale);
    OPTIONAL_FIELD(Keyframes, size);
    OPTIONAL_FIELD(Keyframes, alpha);
    OPTIONAL_FIELD(Keyframes, active);  // 1 or 0
    Vec2 home;
  };

  struct Cue {
    FIELD(float, time);
    FIELD(Event<>, call);
  };

  void Animate() override;
  void Pose(float time);
  bool RaiseEventsUpTo(float time);

  FIELD(std::vector<Track>, _track);
  FIELD(std::vector<Cue>, _event);
  FIELD(float, _length);  // up to the last key or event when left out
  FIELD(bool, _loop);
  FIELD(bool, _playWhenShown, true);

  float _time = 0;
  size_t _nextEvent = 0;
  int _plays = 0;
  bool _playing = false;
};

}  // namespace quandrel
