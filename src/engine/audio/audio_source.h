#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace quandrel {

// Plays one sound at a time. It keeps time by the frames, not by the sound card, so the game runs
// the same with none. It ignores the time scale, waits while its object is paused, and stops when
// its object is hidden.
class AudioSource : public Component {
 public:
  FIELD(bool, loop, false);
  FIELD(AudioGroup, group, AudioGroup::Sfx);

  Sound Clip() const { return _clip; }
  // Another clip stops the one that is playing.
  void SetClip(Sound clip);

  // From the start.
  OPERATION(Play) { PlayDelayed(0); }
  void PlayDelayed(float seconds);
  OPERATION(Stop) { End(Playback::State::Stopped); }
  void Pause() { _held = true; }
  void UnPause() { _held = false; }

  // Also while it waits for a delay, and while it is paused.
  bool IsPlaying() const { return _playing; }
  bool IsHeld() const { return _held || IsPaused(); }

  float Volume() const { return _volume; }
  // From 0 to 1. Each of these takes the place of a fade under way.
  void SetVolume(float volume);
  void FadeTo(float volume, float seconds, float delay = 0);

 protected:
  void OnDeactivate() override { Stop(); }

 private:
  struct Fade {
    float from, to, seconds, elapsed;
  };

  void Tick() override;
  void PlayOn();
  void AdvanceFade();
  void BeginIfDue();
  void End(Playback::State how);

  OPTIONAL_FIELD(Sound, _clip);
  FIELD(float, _volume, 1);

  bool _playing = false;
  bool _held = false;
  double _position = 0;  // in seconds; below 0 during a delay
  int64_t _startFrame = 0;
  std::shared_ptr<Playback> _playback;
  std::optional<Fade> _fade;
};

}  // namespace quandrel
