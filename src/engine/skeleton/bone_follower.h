#pragma once

#include "engine/skeleton/skeleton_graphic.h"

namespace quandrel {

// Carries its object on a bone: a torch in a hand. The place, rotation and scale that content
// gives the object count from the bone. Disable the follower to let go.
class BoneFollower : public Component {
 public:
  void Follow(Ref<SkeletonGraphic> figure, std::string bone, Vec2 offset = {});

 protected:
  void OnLoaded() override;

 private:
  void LateTick() override;

  OPTIONAL_FIELD(Ref<SkeletonGraphic>, _figure);  // the nearest above, unless given
  FIELD(std::string, _bone);
  FIELD(bool, _upright);  // follows the bone's place only

  Affine _offset;
};

}  // namespace quandrel
