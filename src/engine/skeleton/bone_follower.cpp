/*
 * Keeps an object at a fixed offset from a bone. OnLoaded or Follow checks the bone's name and
 * stores the offset; LateTick then works out the object's local transform afresh from the bone's
 * present place, so nothing builds up from tick to tick.
 */
#include "engine/skeleton/bone_follower.h"

namespace quandrel {

REGISTER_COMPONENT(BoneFollower);

void BoneFollower::OnLoaded() {
  if (!_figure) _figure = Parent()->GetInParents<SkeletonGraphic>();
  if (!_figure) throw FieldError("it needs a figure above it, or one named as its figure");
  const Rig& rig = *_figure->GetRig();
  if (IndexOf(rig.bones, _bone) == Rig::kNone)
    throw FieldError(fmt::format("{} has no bone '{}'", rig.path, _bone));
  _offset = Affine::From(AnchoredPosition(), LocalRotation(), Scale());
}

void BoneFollower::Follow(Ref<SkeletonGraphic> figure, std::string bone, Vec2 offset) {
  if (IndexOf(figure->GetRig()->bones, bone) == Rig::kNone)
    return LogError("{}: {} has no bone '{}'", Path(), figure->GetRig()->path, bone);
  _figure = figure;
  _bone = std::move(bone);
  _offset = Affine::From(offset, 0, Scale());
  SetEnabled(true);
}

void BoneFollower::LateTick() {
  // It moves its object only through setters, which tell of a change themselves: on a figure that
  // holds still, a still screen stays still.
  HeldStill();
  const int bone = _figure ? IndexOf(_figure->GetRig()->bones, _bone) : Rig::kNone;
  if (bone == Rig::kNone || !Parent()->LocalToWorld().Invertible()) return;
  // Read from the right: from the offset to the bone, the figure, the world, then into the parent.
  const Affine local = Parent()->LocalToWorld().Inverse() * _figure->LocalToWorld() *
                       _figure->BoneTransform(bone) * _offset;
  SetLocalPosition(local.origin);
  if (_upright) return;
  const float mirror = local.Determinant() < 0 ? -1 : 1;
  // An unturned y axis points at 90 degrees. Lengths carry no sign, so a mirrored transform shows
  // it on the x scale.
  SetLocalRotation(local.yAxis.Angle() - 90);
  SetScale({local.xAxis.Length() * mirror, local.yAxis.Length()});
}

}  // namespace quandrel
