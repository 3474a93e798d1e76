#include "engine/physics/physics.h"

#include "engine/physics/simulation.h"
#include "engine/scene/world.h"

namespace quandrel {
namespace {

// After a hitch, time is dropped rather than caught up with.
constexpr double kMostStepsInAFrame = 12;
// A frame that is a whole number of steps but for rounding counts as exactly that.
constexpr double kRounding = 1e-4;

}  // namespace

Physics::Physics() = default;
Physics::~Physics() = default;

Simulation& Physics::GetSimulation() {
  if (!_simulation) _simulation = std::make_unique<Simulation>();
  return *_simulation;
}

void Physics::Run() {
  _stepsDue = std::min(_stepsDue + Time::Delta() / kStep, kMostStepsInAFrame);
  for (; _stepsDue > 1 - kRounding; _stepsDue = std::max(_stepsDue - 1, 0.0)) {
    World::Current().Run(World::Phase::PhysicsTick);
    if (_simulation) _simulation->Step();
  }
}

Refs<Collider> Physics::OverlapCircle(Vec2 center, float radius, LayerMask layers) {
  if (!(radius > 0)) return {};
  return Current().GetSimulation().OverlapCircle(center, radius, layers);
}

std::optional<RayHit> Physics::RayCast(Vec2 origin, Vec2 direction, float distance,
                                       LayerMask layers) {
  const Vec2 end = origin + direction.Normalized() * std::max(distance, 0.f);
  return Current().GetSimulation().RayCast(origin, end, layers);
}

}  // namespace quandrel
