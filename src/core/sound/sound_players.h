#pragma once

#include "core/sound/base_audio.h"

namespace quandrel {

// A sound that belongs to a scene object, and stops when that is hidden:
//   <SimpleAudio with="AudioSource" clip="rain-loop" autoPlay="true" loop="true"/>
class SimpleAudio : public BaseAudio {
 public:
  FIELD(bool, autoPlay, false);
  FIELD(bool, loop, false);

  void Play() { audioSource->Play(); }
  void Play(Sound clip, bool isLoop);
  void SetLoop(bool isLoop) { audioSource->loop = isLoop; }

 protected:
  void OnStart() override;
};

// Plays an effect from an event in a template:
//   <SoundPlayer name="creak" clip="door-creak"/>  and  onClick="creak.PlaySound"
class SoundPlayer : public Component {
 public:
  OPERATION(PlaySound) { PlaySound(_clip); }
  void PlaySound(Sound clip);

 private:
  OPTIONAL_FIELD(Sound, _clip);
};

}  // namespace quandrel
