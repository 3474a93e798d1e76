// TakePhoto: a photo is taken of the stage. The camera flashes twice over all of it with its click,
// the print comes up, shrinks as it is put away, and fades out.
#pragma once

#include "engine/audio/sound.h"
#include "engine/routine/routine.h"
#include "engine/tween/tweener.h"
#include "levels/kit/level_sounds.h"

namespace quandrel {

struct PhotoShoot {
  Ref<Object> flash;  // over the whole stage, shown at alpha 0
  Ref<Object> print;  // the photo that comes out
  Sound click;
  Ref<Object> bulb = {};  // shown on the camera for as long as it flashes, if there is one
  float hold = 1;         // seconds that the print is shown in full
};

// About 2.8 seconds and the hold. The tweens are the level's, and end with it; so does the click.
Routine TakePhoto(Tweener& level, LevelSounds& sounds, PhotoShoot shoot);

}  // namespace quandrel
