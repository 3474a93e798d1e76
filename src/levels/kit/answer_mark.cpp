/*
 * Both scalings are timed from the start: with staysSeconds 1, the mark begins shrinking at 1 s
 * and is gone at 1.25 s.
 */
#include "levels/kit/answer_mark.h"

namespace quandrel {

Tween PopMark(Tweener& owner, Ref<Node> mark, float staysSeconds) {
  return owner.Sequence()
      .Append(owner.ScaleTo(mark, 1, 0.25f).SetEase(Ease::OutBack))
      .Insert(staysSeconds, owner.ScaleTo(mark, 0, 0.25f).SetEase(Ease::InBack));
}

}  // namespace quandrel
