/*
 * Turns a rig and an animation's channels into bone transforms. AtRest gives the starting pose,
 * Apply writes keyed values over it, SolveLimbs turns the upper two bones of limbs that reach, and
 * Place multiplies local placements into the rig's space. Bones and slots are matched by index
 * throughout, so poses that are combined must come from the same rig.
 */
#include "engine/skeleton/pose.h"

namespace quandrel {
namespace {

// Places and turns add to the rest and scales multiply it: a rest turn of 30 keyed with 10 gives
// 40, a rest scale of 2 keyed with 1.5 gives 3. Counting from the rest, not from the present
// value, keeps repeated calls from piling up.
void SetOnBone(Pose::Bone& bone, const Rig::Placement& rest, Keyed property, float value) {
  switch (property) {
    case Keyed::X: bone.local.at.x = rest.at.x + value; break;
    case Keyed::Y: bone.local.at.y = rest.at.y + value; break;
    case Keyed::Turn: bone.local.turn = rest.turn + value; break;
    case Keyed::ScaleX: bone.local.scale.x = rest.scale.x * value; break;
    case Keyed::ScaleY: bone.local.scale.y = rest.scale.y * value; break;
    case Keyed::ReachX: bone.target.x = value; break;
    case Keyed::ReachY: bone.target.y = value; break;
    case Keyed::Bend: bone.bend = value; break;
    default: bone.layer = static_cast<int>(value); break;
  }
  // Only ReachX starts a reach; ReachY alone just moves the target.
  bone.reaching |= property == Keyed::ReachX;
}

void SetOnSlot(Pose::Slot& slot, Keyed property, float value) {
  switch (property) {
    case Keyed::Variant: slot.variant = static_cast<int>(value); break;
    case Keyed::Red: slot.color.r = value; break;
    case Keyed::Green: slot.color.g = value; break;
    case Keyed::Blue: slot.color.b = value; break;
    case Keyed::Alpha: slot.color.a = value; break;
    default: slot.layer = static_cast<int>(value); break;
  }
}

// The angle between the sides a and b of a triangle; flat when the three don't meet.
float CornerAngle(float a, float b, float opposite) {
  // A side without length would divide by zero. The clamp below covers sides that can't meet: 1, 1
  // and 3 give a cosine of -3.5, taken as -1, so 180 degrees.
  if (a * b == 0) return 0;
  return Degrees(
      std::acos(std::clamp((a * a + b * b - opposite * opposite) / (2 * a * b), -1.f, 1.f)));
}

// Turns `upper` and `lower` so that `end` lies at `target`, given in the upper bone's parent.
void Reach(Rig::Placement& upper, Rig::Placement& lower, Vec2 end, Vec2 target, float bend) {
  // With both bones along x, lengths 3 and 4, a target 5 away along x and bend 1, the upper bone
  // turns to 53 degrees and the lower to -90, which puts the end at (5, 0). A target out of reach
  // leaves the limb straight, pointing at it.
  const Vec2 way = target - upper.at;
  const float upperLength = lower.at.Length() * std::abs(upper.scale.y);
  const float lowerLength = end.Length() * std::abs(upper.scale.y * lower.scale.y);
  const float side = bend < 0 ? -1 : 1;
  upper.turn =
      way.Angle() + side * CornerAngle(upperLength, way.Length(), lowerLength) - lower.at.Angle();
  lower.turn = lower.at.Angle() - end.Angle() -
               side * (180 - CornerAngle(upperLength, lowerLength, way.Length()));
}

}  // namespace

Pose Pose::AtRest(const Rig& rig) {
  Pose pose;
  for (const Rig::Bone& bone : rig.bones)
    pose.bones.push_back({.local = bone.rest, .reaching = bone.planted, .bend = bone.bend});
  for (const Rig::Slot& slot : rig.slots) pose.slots.push_back({slot.variant, kWhite, slot.layer});
  return pose;
}

void Pose::Apply(const Rig& rig, const Pose& rest, const Rig::Animation& animation, float elapsed,
                 bool loop) {
  const float played = loop ? elapsed : std::min(elapsed, animation.length);
  // For a looping animation of length 1 at 2.5 seconds, plain channels read 0.5. Those with a
  // period get the full 2.5, since they wrap by themselves and their period need not fit the
  // length.
  const float inLoop = loop ? std::fmod(elapsed, animation.length) : played;
  for (const Channel& channel : animation.channels) {
    const float value = channel.ValueAt(channel.endless      ? elapsed
                                        : channel.period > 0 ? played
                                                             : inLoop);
    const int target = channel.target;
    // Relies on the order of Keyed, where the slot properties start at Variant.
    if (channel.property >= Keyed::Variant) {
      SetOnSlot(slots[target], channel.property, value);
      continue;
    }
    SetOnBone(bones[target], rest.bones[target].local, channel.property, value);
    // Turning a limb by hand lets go of its target.
    const int limbEnd = rig.bones[target].limbEnd;
    // Channels apply in order, so a ReachX channel later in the list takes hold of the target
    // again.
    if (channel.property == Keyed::Turn && limbEnd != Rig::kNone) bones[limbEnd].reaching = false;
  }
}

void Pose::SolveLimbs(const Rig& rig, std::span<const Affine> restWorld, std::span<Affine> world) {
  if (std::ranges::none_of(bones, &Bone::reaching)) return;
  // These transforms date from before the limbs turn, so `world` needs another Place to show the
  // solved pose.
  Place(rig, world);
  for (size_t i = 0; i < bones.size(); ++i) {
    Bone& end = bones[i];
    if (!end.reaching) continue;
    const int space = rig.bones[i].reachSpace, lower = rig.bones[i].parent;
    const int upper = rig.bones[lower].parent;
    // Takes a target from the rig at rest into the space bone, along with that bone to where it is
    // now, and into the parent of the upper bone. That parent exists because the reader refuses
    // the root as an upper bone.
    const Affine toLimb =
        world[rig.bones[upper].parent].Inverse() * world[space] * restWorld[space].Inverse();
    Reach(bones[upper].local, bones[lower].local, end.local.at, toLimb * end.target, end.bend);
    // Must follow Reach, whose turns it cancels: with upper 30, lower -50 and no turn in toLimb,
    // the end gains 20 and the three add up to its own turn.
    if (rig.bones[i].planted)
      end.local.turn += toLimb.xAxis.Angle() - bones[upper].local.turn - bones[lower].local.turn;
  }
}

void Pose::BlendTowards(const Pose& earlier, float weight) {
  for (size_t i = 0; i < bones.size(); ++i) {
    Rig::Placement& now = bones[i].local;
    const Rig::Placement& then = earlier.bones[i].local;
    now.at = Lerp(now.at, then.at, weight);
    // Not a plain Lerp, because 350 and 10 degrees are close though their numbers are far apart.
    now.turn += DeltaAngle(now.turn, then.turn) * weight;
    now.scale = Lerp(now.scale, then.scale, weight);
  }
  for (size_t i = 0; i < slots.size(); ++i)
    slots[i].color = Lerp(slots[i].color, earlier.slots[i].color, weight);
}

void Pose::Place(const Rig& rig, std::span<Affine> world) const {
  for (size_t i = 0; i < bones.size(); ++i) {
    const auto& [at, turn, scale] = bones[i].local;
    const int parent = rig.bones[i].parent;
    world[i] = Affine::From(at, turn, scale);
    // A parent has a lower index than its children, so its transform is ready here.
    if (parent != Rig::kNone) world[i] = world[parent] * world[i];
  }
}

}  // namespace quandrel
