#pragma once

#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace quandrel {

class WNBController;
class WNBNut;
class WNBWood;

// A hole in a plank, with the hinge that a bolt through it makes.
class WNBNutOnWood : public Component {
 public:
  void FixedByBolt(Ref<WNBNut> nut);
  void StopFixedByBolt(Ref<WNBNut> nut);
  void SetNut(Ref<WNBNut> nutRef) { connectNut = nutRef; }

  Ref<WNBWood> wood;
  FIELD(Ref<HingeJoint>, hingeJoint);
  // The board's hole whose bolt goes through it, or none. Content names the one it starts over.
  FIELD(Ref<WNBNut>, connectNut);
};

// A plank. It lays itself through the board's holes that its own holes name.
class WNBWood : public Component {
 public:
  void Initialize(Ref<WNBController> controllerRef);
  Ref<Collider> collider() const { return Get<Collider>(); }

  // Hinges it at its outermost bolts. With none it is free.
  void RefreshPhysic();
  // Lets it overlap the bolts that go through it.
  void IgnoreCollision();
  static int RandomSign();

  FIELD(Ref<Body>, body);
  FIELD(Refs<WNBNutOnWood>, nutOnWoods);  // from one end to the other
  FIELD(Refs<Object>, spans);             // the pictures that reach from each hole to the next
  // A plank is a little off balance, so that it never stands on end or lies level on one bolt.
  FIELD(Vec2, centerMassOffsetMin);
  FIELD(Vec2, centerMassOffsetMax);

 protected:
  void OnLoaded() override;
  void OnCreate() override;

 private:
  void Tick() override;
  void LayThroughHoles();
  void CheckClearOfOtherBolts() const;
  Vec2 PlaceOf(const Node& nut) const;

  Ref<WNBController> _controller;
};

}  // namespace quandrel
