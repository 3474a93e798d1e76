/*
 * Plays a sign that pops up, wags and shrinks away as one sequence, then hides it and reports
 * back.
 */
#include "levels/kit/makeover/hand_done_sign.h"

namespace quandrel {

REGISTER_COMPONENT(HandDoneSign);

void HandDoneSign::Wag(float angle, Color color, Action callBack) {
  // A run still going is stopped first, or two sequences would drive the same scale and rotation.
  _sequence.Kill();
  _disc->color = color;
  SetLocalRotation(angle);
  SetScale(0);
  Show();
  // An angle of 30 swings to 45, then 15, and settles at 30.
  _sequence = Sequence()
                  .SetUnscaled()
                  .Append(ScaleTo(this, 1, _tweenTime).SetEase(Ease::OutBack))
                  .Append(RotateLocal(this, angle + 15, _tweenTime))
                  .Append(RotateLocal(this, angle - 15, _tweenTime))
                  .Append(RotateLocal(this, angle, _tweenTime / 2))
                  .Append(ScaleTo(this, 0, _tweenTime).SetEase(Ease::InBack))
                  .OnComplete([this, callBack] {
                    Hide();
                    if (callBack) callBack();
                  });
}

}  // namespace quandrel
