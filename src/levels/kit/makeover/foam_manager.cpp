/*
 * Lays foam blobs where asked, if the spot is free and inside the area, and keeps each in one list
 * that serves both spacing and progress.
 */
#include "levels/kit/makeover/foam_manager.h"

#include <cmath>

#include "engine/base/random.h"
#include "engine/content/template.h"

namespace quandrel {

REGISTER_COMPONENT(FoamManager);

void FoamManager::SpawnFoam(Vec2 position) {
  if (!IsPositionAvailable(position)) return;
  if (_area && !_area->WorldBounds().Contains(position)) return;
  const Ref<Object> foam = _foamList.emplace_back(Clone(_washingFoamPref, this));
  foam->SetPosition(position);
  foam->SetLocalRotation(Random::Float(-40, 40));
  foam->Show();
}

bool FoamManager::IsPositionAvailable(Vec2 position) const {
  // Wiped blobs stay in the list, so they still keep new foam off their spot.
  return std::ranges::none_of(_foamList, [&](const Ref<Object>& foam) {
    return Distance(foam->Position(), position) < _spacing;
  });
}

void FoamManager::WipeAround(Vec2 position, float radius) {
  for (const Ref<Object>& foam : _foamList) {
    if (Distance(foam->Position(), position) < radius) foam->Hide();
  }
}

int AmountForAspect(int amount, float aspect) {
  // An amount of 39 at 4:3 gives 29.25, so 30; at 16:9 it stays 39.
  return aspect < 1.5f ? static_cast<int>(std::ceil(amount * 0.75f)) : amount;
}

}  // namespace quandrel
