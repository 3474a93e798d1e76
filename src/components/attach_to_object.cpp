/*
 * Records the offsets from the target at the start and reapplies them on each tick.
 */
#include "components/attach_to_object.h"

namespace quandrel {

REGISTER_COMPONENT(AttachToObject);

void AttachToObject::OnStart() {
  _startRotation = Rotation();
  // Target minus self: from (5, 0) and (3, 0) comes (2, 0), so a target at (9, 1) puts this object
  // at (7, 1).
  _offsetPosition = target->Position() - Position();
  _offsetRotation = target->Rotation() - Rotation();
}

void AttachToObject::Tick() {
  if (!target) return;
  if (rotateType == RotateType::FixedToTarget) SetRotation(target->Rotation() - _offsetRotation);
  if (rotateType == RotateType::FixedWorldSpace) SetRotation(_startRotation);
  SetPosition(target->Position() - _offsetPosition);
}

}  // namespace quandrel
