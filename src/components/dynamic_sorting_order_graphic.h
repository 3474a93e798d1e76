#pragma once

#include "engine/scene/component.h"

namespace quandrel {

// Changes where its object is drawn, and can put it back.
class DynamicSortingOrderGraphic : public Component {
 public:
  void CacheValues() { _cache = GetSorting(); }
  void ChangeLayerAndSortingOrder(SortingLayer layer, int order) { SetSorting({layer, order}); }
  void ChangeSortingOrder(int order) { SetSortingOrder(order); }
  void RevertValuesToCache() { SetSorting(_cache); }

 protected:
  void OnLoaded() override { CacheValues(); }

 private:
  Sorting _cache;
};

}  // namespace quandrel
