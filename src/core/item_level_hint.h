#pragma once

#include <string>

namespace quandrel {

// One of a level's items, with the key of the hint that points to it.
template <class T>
struct ItemLevelHint {
  T ItemType;
  std::string HintName;
};

}  // namespace quandrel
