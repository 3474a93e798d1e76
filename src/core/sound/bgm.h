#pragma once

#include "core/sound/base_audio.h"

namespace quandrel {

// The one music player.
class Bgm : public BaseAudio {
 public:
  static Ref<Bgm> Instance() { return _instance; }

  // Loops the clip, or with none the one it has.
  void Play(Sound clip = {});
  // The object stays active.
  void Stop();
  bool IsPlaying() const { return audioSource->IsPlaying(); }
  bool IsPlayingClip(Sound clip) const { return audioSource->Clip() == clip; }
  // Fades out or back in, in unscaled time. The tune runs on either way.
  void FadePause(bool pause, float duration);

 protected:
  void OnCreate() override;

 private:
  Routine RestoreVolumeWhenGone(Ref<Object> scene);

  static inline Ref<Bgm> _instance;
  RoutineHandle _restore;
};

// Lets a level, or an event in its template, fade the music.
class BGMFade : public Component {
 public:
  void FadeInBgm(float duration);
  void FadeOutBgm(float duration);
};

}  // namespace quandrel
