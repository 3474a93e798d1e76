/*
 * Points the mask at the target and has it clip only while there is a target and the component is
 * enabled.
 */
#include "components/clip_rect_to_target.h"

namespace quandrel {

REGISTER_COMPONENT(ClipRectToTarget);

void ClipRectToTarget::SetTarget(Ref<Object> target) {
  _mask->clipTo = _target = target;
  _mask->SetEnabled(target && IsEnabled());
}

}  // namespace quandrel
