#pragma once

#include "engine/scene/component.h"

namespace quandrel {

// Lays copies of a hidden blob under its own object, none too near another.
class FoamManager : public Component {
 public:
  void SpawnFoam(Vec2 position);
  bool FinishSpawnFoam() const { return std::ssize(_foamList) >= maxAmount; }
  // Reaches 1 when there is enough.
  float Progress() const { return FinishSpawnFoam() ? 1 : 1.f * _foamList.size() / maxAmount; }

  FIELD(int, maxAmount, 39);  // how many are enough; more can be laid

 private:
  bool IsPositionAvailable(Vec2 position) const;

  FIELD(Ref<Object>, _washingFoamPref);
  FIELD(float, _spacing, 0.5f);  // world units

  Refs<Object> _foamList;
};

}  // namespace quandrel
