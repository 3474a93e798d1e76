#pragma once

#include "components/skeletal/skeletal_ui_animation_controller.h"
#include "engine/audio/sound.h"

namespace quandrel {

struct AnimationSound {
  FIELD(std::string, eventKey);
  FIELD(Sound, sound);
};

// Loops an animation from the start and plays sounds on its events.
class AnimationSoundPlayer : public Component {
 public:
  FIELD(Ref<SkeletalUIAnimationController>, animator);
  FIELD(std::string, startAnimation);
  FIELD(std::vector<AnimationSound>, animationSounds);

 protected:
  void OnLoaded() override;
  void OnStart() override;

 private:
  void PlaySoundsOf(std::string_view event) const;
};

}  // namespace quandrel
