// The rules of the fake brides' wedding that do not depend on the scene: which brides a means
// exposes, and which hint the player is given.
#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/random.h"

namespace quandrel::level017 {

enum class BrideCatchType {
  GhostMirror,
  SaltBowl,
  WoodenSword,
  Bone,
  WoodenFish,
  TaoistRobe,
  BridalDress,
  Scratches,
  Window,
};

// Takes `count` brides out of those standing and gives them back, never the last one standing.
// The groom's scratches name those at the end of the line; every other means picks at random.
inline std::vector<int> ExposeBrides(std::vector<int>& standing, int count, BrideCatchType type) {
  count = std::clamp(count, 0, static_cast<int>(standing.size()) - 1);
  std::vector<int> exposed;
  for (int n = 0; n < count; ++n) {
    const auto at = type == BrideCatchType::Scratches
                        ? standing.end() - 1
                        : standing.begin() + Random::Int(0, static_cast<int>(standing.size()));
    exposed.push_back(*at);
    standing.erase(at);
  }
  return exposed;
}

// The mirror and the robe need the mage, and the mage needs his sword taken: until then their
// hints point at what comes first.
inline BrideCatchType HintedMeans(BrideCatchType drawn, bool usedWoodenSword,
                                  bool usedGhostMirror) {
  const bool needsSword =
      drawn == BrideCatchType::GhostMirror || drawn == BrideCatchType::TaoistRobe;
  if (needsSword && !usedWoodenSword) return BrideCatchType::WoodenSword;
  if (drawn == BrideCatchType::TaoistRobe && !usedGhostMirror) return BrideCatchType::GhostMirror;
  return drawn;
}

// The sword, the mirror and the robe are all the mage's: their hints name him, so they are not
// given before he has walked in.
template <class Entry>
std::vector<Entry> HintableMeans(const std::vector<Entry>& left, bool mageArrived) {
  if (mageArrived) return left;
  std::vector<Entry> hintable;
  std::ranges::copy_if(left, std::back_inserter(hintable), [](const Entry& entry) {
    return entry.step != BrideCatchType::GhostMirror && entry.step != BrideCatchType::WoodenSword &&
           entry.step != BrideCatchType::TaoistRobe;
  });
  return hintable.empty() ? left : hintable;
}

}  // namespace quandrel::level017
