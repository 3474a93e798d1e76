#pragma once

#include <memory>

#include "engine/base/per_engine.h"
#include "engine/physics/collider.h"

namespace quandrel {

class Simulation;

struct RayHit {
  Ref<Collider> collider;
  Vec2 point;
  Vec2 normal;
  float distance = 0;
};

// Moves bodies in fixed steps, and tells what is where. All in world units. See docs/physics.md.
class Physics : public PerEngine<Physics> {
 public:
  // Frames at 30, 60 and 120 a second all hold a whole number of steps.
  static constexpr float kStep = 1 / 120.f;
  static constexpr Vec2 kGravity{0, -9.81f};

  Physics();
  ~Physics();

  // Queries see the colliders where their objects are now, triggers included.
  // In the order in which they became active.
  static Refs<Collider> OverlapCircle(Vec2 center, float radius, LayerMask layers = {});
  // The nearest hit. A ray that starts inside a collider hits it at once.
  static std::optional<RayHit> RayCast(Vec2 origin, Vec2 direction, float distance,
                                       LayerMask layers = {});

  // The steps that this frame covers, each after the components' PhysicsTick.
  void Run();

  // For the physics components, which enlist in it.
  Simulation& GetSimulation();

 private:
  std::unique_ptr<Simulation> _simulation;  // made when first needed
  double _stepsDue = 0;
};

}  // namespace quandrel
