#pragma once

#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/skeleton/rig.h"

namespace quandrel {

// How a rig stands at one moment.
struct Pose {
  struct Bone {
    Rig::Placement local;
    bool reaching = false;
    Vec2 target;  // in the coordinates of the rig at rest
    float bend = 1;
    int layer = 0;
  };
  struct Slot {
    int variant = Rig::kNone;
    Color color;
    int layer = 0;
  };

  std::vector<Bone> bones;
  std::vector<Slot> slots;

  static Pose AtRest(const Rig& rig);

  // Sets what the animation keys, `elapsed` seconds after it began, relative to `rest`.
  void Apply(const Rig& rig, const Pose& rest, const Rig::Animation& animation, float elapsed,
             bool loop);
  // Turns the bones of every limb that has a target. `world` is room to work in.
  void SolveLimbs(const Rig& rig, std::span<const Affine> restWorld, std::span<Affine> world);
  // Goes back towards `earlier`: all the way at weight 1. Pictures and layers don't blend.
  void BlendTowards(const Pose& earlier, float weight);
  // Each bone's transform in the rig's space.
  void Place(const Rig& rig, std::span<Affine> world) const;
};

}  // namespace quandrel
