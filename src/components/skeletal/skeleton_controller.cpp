/*
 * Turns the controllers' calls into plays, queues and resets of whichever graphic the derived
 * class returns. Each entry it plays or queues names this controller as its owner.
 */
#include "components/skeletal/skeleton_controller.h"

namespace quandrel {

void SkeletonController::SetAnimation(std::string_view animation, bool loop,
                                      Action onCompleteCallback,
                                      AnimationEventCallback trackEntryEvent, int trackIndex) {
  // The options go by position: the 0 stands where AddAnimation passes its delay.
  GetSkeletonGraphic()->Play(animation, {loop, std::move(onCompleteCallback),
                                         std::move(trackEntryEvent), trackIndex, 0, this});
}

void SkeletonController::AddAnimation(std::string_view animation, bool loop,
                                      Action onCompleteCallback,
                                      AnimationEventCallback trackEntryEvent, int trackIndex,
                                      float delay) {
  GetSkeletonGraphic()->Queue(animation, {loop, std::move(onCompleteCallback),
                                          std::move(trackEntryEvent), trackIndex, delay, this});
}

void SkeletonController::SetSkin(std::string skin) {
  const Ref<SkeletonGraphic> graphic = GetSkeletonGraphic();
  // The reset keeps the present rig but clears the figure, so the new skin does not go on over an
  // old one. An empty name stops there.
  graphic->Reset(graphic->GetRig());
  if (!skin.empty()) graphic->Wear({std::move(skin)});
}

void SkeletonController::SetSkinAndAnimation(RigAsset skeletonDataAsset, std::string skin,
                                             std::string_view animation) {
  // The rig is swapped first because SetSkin resets to whatever rig the graphic holds by then. The
  // animation comes last, since SetSkin would stop it.
  GetSkeletonGraphic()->Reset(std::move(skeletonDataAsset));
  SetSkin(std::move(skin));
  SetAnimation(animation);
}

}  // namespace quandrel
