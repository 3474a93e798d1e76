#pragma once

#include "engine/scene/component.h"

namespace quandrel {

NAMED_ENUM(FitAxes, Width, Height, Both);

// Sizes its object to what the layout group or the label on it needs.
class SizeFitter : public Component {
 public:
  void Fit();

  FIELD(FitAxes, fitAxes, FitAxes::Height);
  FIELD(Vec2, minSize);

 private:
  void UpdateLayout() override { Fit(); }
};

NAMED_ENUM(AspectMode, FitInParent, CoverParent);

// Keeps its object in a given shape, just inside its parent or just covering it.
class AspectFitter : public Component {
 public:
  FIELD(float, aspectRatio, 1);  // width over height
  FIELD(AspectMode, aspectMode, AspectMode::FitInParent);

 private:
  void UpdateLayout() override;
};

}  // namespace quandrel
