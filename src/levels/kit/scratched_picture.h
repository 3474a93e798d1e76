// ScratchThePicture: the long ending of a level lost to a lurker. His picture comes up, claw marks
// are drawn across it one after another with a scratching sound, and then prints of his hands show.
#pragma once

#include "engine/audio/sound.h"
#include "engine/render/image.h"
#include "engine/routine/routine.h"
#include "engine/tween/tweener.h"
#include "levels/kit/level.h"

namespace quandrel {

template <class Print>
Routine ScratchThePicture(Tweener& level, Ref<Object> picture, Refs<Image> scratches,
                          Refs<Print> prints, Sound scratchSound) {
  picture->Show();
  co_await level.Fade(picture, 1, 0.5f);
  for (size_t i = 0; i < scratches.size(); ++i) {
    level.TweenField(scratches[i], &Image::fillAmount, 1, 0.2f).SetDelay(i * 0.15f);
    level.Fade(scratches[i], 0, 0.2f).SetDelay(i * 0.5f);
  }
  Play(scratchSound);
  co_await Seconds(0.5f);
  for (const Ref<Print>& print : prints) level.Fade(print, 1, 0.25f);
}

}  // namespace quandrel
