#pragma once

#include "engine/scene/component.h"

namespace quandrel {

// A static body stays where its object is put, a kinematic one moves at its velocity whatever it
// meets, and a dynamic one falls and is pushed.
NAMED_ENUM(BodyType, Static, Kinematic, Dynamic);

// Moves its object, with the colliders on and under it as its shape. Moving the object moves the
// body. Every field may be changed at any time.
class Body : public Component {
 public:
  FIELD(BodyType, bodyType, BodyType::Dynamic);
  FIELD(float, mass, 1);
  // In the object's canvas units; the middle of its shape when left out.
  FIELD(std::optional<Vec2>, centerOfMass);
  FIELD(float, gravityScale, 1);
  FIELD(float, linearDamping);
  FIELD(float, angularDamping, 0.05f);

  FIELD(Vec2, velocity);          // world units a second
  FIELD(float, angularVelocity);  // degrees a second

 protected:
  void OnLoaded() override;
  void OnActivate() override;
};

// While it is enabled, pins the body on or above its object at the spot where this object was when
// it was enabled. The pin is fixed to connectedBody or, with none, to the body's parent.
class HingeJoint : public Component {
 public:
  OPTIONAL_FIELD(Ref<Body>, connectedBody);

 protected:
  void OnLoaded() override;
  void OnActivate() override;
};

}  // namespace quandrel
