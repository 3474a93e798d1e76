#pragma once

#include "engine/render/image.h"

namespace quandrel {

// Scales an image so that its picture just fits a rectangle.
class ScaleImageToFit : public Component {
 public:
  // 1 when either is missing.
  static float CalculateScaleValue(Sprite icon, Ref<Node> imageBounder);
  OPERATION(Fit) { image->SetScale(CalculateScaleValue(image->GetSprite(), imageBounder)); }

  FIELD(Ref<Image>, image);
  FIELD(Ref<Object>, imageBounder);
};

class FollowLocalScale : public Component {
 public:
  OPTIONAL_FIELD(Ref<Object>, target);

 private:
  void Tick() override {
    if (target) SetScale(target->Scale());
  }
};

class SceneObjectFlip : public Component {
 public:
  OPERATION(FlipX) { SetScale({-Scale().x, Scale().y}); }
};

}  // namespace quandrel
