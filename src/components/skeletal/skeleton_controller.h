#pragma once

#include "engine/skeleton/skeleton_graphic.h"

namespace quandrel {

// What the two animation controllers have in common.
class SkeletonController : public Component {
 public:
  virtual Ref<SkeletonGraphic> GetSkeletonGraphic() const = 0;

  // Replaces what the track plays. The completion callback runs at the end of every loop.
  void SetAnimation(std::string_view animation, bool loop = true, Action onCompleteCallback = {},
                    AnimationEventCallback trackEntryEvent = {}, int trackIndex = 0);
  // Plays `delay` seconds after the track's last entry has ended, or ended a loop.
  void AddAnimation(std::string_view animation, bool loop = true, Action onCompleteCallback = {},
                    AnimationEventCallback trackEntryEvent = {}, int trackIndex = 0,
                    float delay = 0);

  // Starts the figure afresh in this skin, with nothing playing.
  void SetSkin(std::string skin);
  void SetSkinAndAnimation(RigAsset skeletonDataAsset, std::string skin,
                           std::string_view animation);
  void SetTimeScale(float scale) { GetSkeletonGraphic()->timeScale = scale; }
};

}  // namespace quandrel
