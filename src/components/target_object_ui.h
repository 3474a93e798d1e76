#pragma once

#include "engine/render/image.h"
#include "engine/render/label.h"

namespace quandrel {

// A card in the strip of found things. The thing flies into it from its place in the picture.
class TargetObjectUI : public Component {
 public:
  // Unless the thing has a separate picture, the sprite is the whole scene, which `contentRect`
  // shows, and the card frames the part of it round `targetRect`.
  void Initialize(Ref<Node> contentRect, Ref<Node> targetRect, Sprite targetSprite,
                  bool isSeparateObj);
  // By way of a close-up at a world position, and with a count.
  void InitializeNoMaskTarget(Ref<Node> targetRect, Sprite targetSprite, Vec2 centerPos, int count);

 private:
  void ShowPicture(Sprite sprite);
  // Shrinks a picture of its own to sit wholly inside the frame, clear of its edges.
  void FitInsideFrame();
  // In flight the picture is lifted over the scene, out of the strip's mask.
  void SetFlying(Ref<Node> part, bool flying);

  FIELD(Ref<Object>, _maskImgRect);  // the frame, with a mask
  FIELD(Ref<Image>, _contentImg);
  OPTIONAL_FIELD(Ref<Label>, _txtCountObject);
};

}  // namespace quandrel
