#include "levels/kit/makeover/foam_manager.h"

#include "engine/base/random.h"
#include "engine/content/template.h"

namespace quandrel {

REGISTER_COMPONENT(FoamManager);

void FoamManager::SpawnFoam(Vec2 position) {
  if (!IsPositionAvailable(position)) return;
  const Ref<Object> foam = _foamList.emplace_back(Clone(_washingFoamPref, this));
  foam->SetPosition(position);
  foam->SetLocalRotation(Random::Float(-40, 40));
  foam->Show();
}

bool FoamManager::IsPositionAvailable(Vec2 position) const {
  return std::ranges::none_of(_foamList, [&](const Ref<Object>& foam) {
    return Distance(foam->Position(), position) < _spacing;
  });
}

}  // namespace quandrel
