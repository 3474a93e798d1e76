#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace quandrel {

// Sounds and hooks for the events of a Clip, or for a PreparedTween, on the same object:
//
//   <Object with="Clip AnimationManager" startSfx="whoosh">
//     <event time="0" call="PlayStartSfx"/>
class AnimationManager : public Component {
 public:
  OPERATION(PlayStartSfx);
  OPERATION(PlayEndSfx);
  OPERATION(PlayEventSfx);
  // Shows the object and plays its clip or, if it has none, its tween.
  OPERATION(Enable);
  OPERATION(OnAnimationComplete) { OnComplete.Raise(); }

  FIELD(Event<>, OnComplete);

 private:
  OPTIONAL_FIELD(Sound, _startSfx);
  OPTIONAL_FIELD(Sound, _endSfx);
  OPTIONAL_FIELD(Sound, _eventSfx);
  FIELD(float, _delayEventSfx);  // seconds that ignore the time scale
};

// Marks an object whose animation makes sounds.
class AnimationSfxEvent : public Component {};

}  // namespace quandrel
