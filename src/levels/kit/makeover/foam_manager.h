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
  // Hides the blobs that lie within `radius` world units of that point; they still count as laid.
  void WipeAround(Vec2 position, float radius);

  FIELD(int, maxAmount, 39);  // how many are enough; more can be laid

 private:
  bool IsPositionAvailable(Vec2 position) const;

  FIELD(Ref<Object>, _washingFoamPref);
  FIELD(float, _spacing, 0.5f);        // world units
  OPTIONAL_FIELD(Ref<Object>, _area);  // with one, blobs are laid only inside its bounds

  Refs<Object> _foamList;
};

// How many blobs a screen of that width over height needs: a narrow one, which has less room to
// lay them in, three quarters (rounded up) of `amount`.
int AmountForAspect(int amount, float aspect);

}  // namespace quandrel
