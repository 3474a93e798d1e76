#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace quandrel {

class Graphic;
class Mask;

// A graphic with what it takes from the objects above it.
struct DrawItem {
  const Graphic* graphic = nullptr;
  SortingLayer layer = SortingLayer::Default;
  int order = 0;
  size_t sceneIndex = 0;
  float alpha = 1;
  std::optional<Rect> clip;  // in world units
  const Mask* mask = nullptr;
};

// The visible graphics on and under `root`, from back to front. The root counts as active.
void ListInDrawOrder(const Object& root, std::vector<DrawItem>& items);

}  // namespace quandrel
