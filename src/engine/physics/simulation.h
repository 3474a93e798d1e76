#pragma once

#include <list>

#include "engine/physics/contacts.h"
#include "engine/physics/links.h"
#include "engine/physics/physics.h"

namespace quandrel {

// The Box2D world, brought into line with the scene before every step and query. A component
// enlists when it is activated, and is dropped once it is no longer running.
class Simulation {
 public:
  Simulation();

  void Enlist(Body& body);
  void Enlist(Collider& collider);
  void Enlist(HingeJoint& hinge);

  void Step();
  Refs<Collider> OverlapCircle(Vec2 center, float radius, LayerMask layers);
  std::optional<RayHit> RayCast(Vec2 from, Vec2 to, LayerMask layers);

 private:
  void FollowScene();
  void Regroup();
  void ConnectHinges();
  void NoteTriggerOverlaps();
  BodyLink* LinkOf(Ref<Body> body);

  // In this order, as each kind depends on those before it.
  Contacts _contacts;
  b2World _world{ToBox2D(Physics::kGravity)};
  b2Body* _ground = nullptr;
  std::list<BodyLink> _bodies;
  std::list<ColliderLink> _colliders;
  std::list<HingeLink> _hinges;
  bool _needsRegrouping = false;
};

}  // namespace quandrel
