/*
 * Plays the photo as one timed routine, in which the waits, not the tweens, set the pace.
 */
#include "levels/kit/photo_flash.h"

#include "engine/scene/object.h"

namespace quandrel {

Routine TakePhoto(Tweener& level, LevelSounds& sounds, PhotoShoot shoot) {
  co_await Seconds(1);
  shoot.flash->Show();
  if (shoot.bulb) shoot.bulb->Show();
  sounds.Play(shoot.click);
  // Not awaited: the fades last 0.2 + 0.2 + 0.2 + 0.5 = 1.1 seconds, while the waits below show
  // the print after 1.0, during the last of the flash.
  level.Sequence()
      .Append(level.Fade(shoot.flash, 0.6f, 0.2f).SetEase(Ease::InSine))
      .Append(level.Fade(shoot.flash, 0, 0.2f).SetEase(Ease::InSine))
      .Append(level.Fade(shoot.flash, 1, 0.2f).SetEase(Ease::InSine))
      .Append(level.Fade(shoot.flash, 0, 0.5f).SetEase(Ease::OutSine));
  co_await Seconds(0.3f);
  if (shoot.bulb) shoot.bulb->Hide();
  co_await Seconds(0.7f);
  shoot.print->Show();
  co_await Seconds(shoot.hold);
  level.ScaleTo(shoot.print, Vec2{0.2f, 0.2f}, 0.5f);
  co_await Seconds(0.5f);
  level.Fade(shoot.print, 0, 0.3f);
  co_await Seconds(0.3f);
}

}  // namespace quandrel
