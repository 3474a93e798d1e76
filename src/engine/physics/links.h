// Each link keeps one component and its counterpart in Box2D alike. Components are plain data that
// know nothing of Box2D, so game code can change them at any moment.
#pragma once

#include "engine/physics/body.h"
#include "engine/physics/fixtures.h"

namespace quandrel {

class BodyLink {
 public:
  BodyLink(b2World& world, Body& component);
  ~BodyLink() { solid.GetWorld()->DestroyBody(&solid); }
  BodyLink(const BodyLink&) = delete;

  // A body that is paused, or scaled to nothing, keeps its place and its velocity for later.
  bool IsHeld() const;
  void FollowObject();
  void BeforeStep();
  void DriveObject();
  // Once every body has driven its object, as one may lie under another.
  void NotePose() { _pose = component->LocalToWorld(); }

  const Ref<Body> component;
  b2Body& solid;

 private:
  void Weigh();

  Affine _pose{{}, {}, {}};  // of the object, when the two last agreed
  bool _held = false;
};

class ColliderLink {
 public:
  ColliderLink(b2World& world, Collider& component) : component(component), _world(world) {}
  ~ColliderLink() { Detach(); }
  ColliderLink(const ColliderLink&) = delete;

  // Makes it part of that body or, with none, an obstacle of its own.
  void AttachTo(BodyLink* body);
  void FollowObject();
  const std::vector<b2Fixture*>& Fixtures() const { return _fixtures; }

  const Ref<Collider> component;

 private:
  struct Build {
    Affine pose{{}, {}, {}};
    Rect rect;
    int revision = 0;
    bool isTrigger = false;

    bool operator==(const Build&) const = default;
  };

  void Detach();
  void DropFixtures();

  b2World& _world;
  BodyLink* _body = nullptr;
  b2Body* _solid = nullptr;
  std::vector<b2Fixture*> _fixtures;
  std::optional<Build> _seen;   // with the object's pose in the world
  std::optional<Build> _built;  // with its pose on the body
};

class HingeLink {
 public:
  HingeLink(b2World& world, HingeJoint& component) : component(component), _world(world) {}
  ~HingeLink() { Detach(); }
  HingeLink(const HingeLink&) = delete;

  // `base` is the solid of `baseNode`, or the ground if that has none.
  void Connect(BodyLink& body, const Node& baseNode, b2Body& base);
  void Detach();

  const Ref<HingeJoint> component;

 private:
  b2World& _world;
  b2RevoluteJoint* _joint = nullptr;
  std::optional<Vec2> _pin;  // in the base node's canvas units
};

}  // namespace quandrel
