#pragma once

#include "engine/audio/audio_source.h"

namespace quandrel {

// What to do when a sound ends: {this, [this] { ... }}. Players outlive scenes, so it is dropped
// if its owner has gone by then.
class SoundCallback {
 public:
  SoundCallback() = default;
  SoundCallback(const Tracked* owner, Action action)
      : _owner(owner->GetLifeline()), _action(std::move(action)) {}

  void operator()() const {
    if (_owner.Alive() && _action) Guarded(_action);
  }

 private:
  Lifeline _owner;
  Action _action;
};

// A player: the audio source on the same object, with a watch for the end of its sound.
class BaseAudio : public Component {
 public:
  Ref<AudioSource> audioSource;

  void PlayOnceShot(Sound clip, float delay = 0, SoundCallback onComplete = {});
  void PlayLoop(Sound clip);
  void Pause() { audioSource->Pause(); }
  void Resume() { audioSource->UnPause(); }
  // Also hides the object, which frees a pooled player.
  void Stop();

 protected:
  void OnLoaded() override;
  void OnCreate() override { audioSource = Get<AudioSource>(); }

 private:
  Routine WatchForFinish(SoundCallback onComplete);

  RoutineHandle _finishWatch;
};

}  // namespace quandrel
