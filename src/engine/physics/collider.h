#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/scene/component.h"

namespace quandrel {

class Collider;

// A set of physics layers, which are numbered from 0 to 31. In content: "0 2". All by default.
struct LayerMask {
  static constexpr int kLayerCount = 32;

  static constexpr LayerMask Of(std::initializer_list<int> layers) {
    LayerMask mask{0};
    for (const int layer : layers) mask.bits |= 1u << layer;
    return mask;
  }
  constexpr bool Contains(int layer) const { return bits >> (layer & (kLayerCount - 1)) & 1; }

  uint32_t bits = ~0u;
};

void ReadValue(const FieldSource& source, LayerMask& value);

struct Collision {
  Ref<Collider> other;
  std::vector<float> normalImpulses;  // one for each point of contact
};

using Polygon = std::vector<Vec2>;

// A shape in its object's canvas units: all that its discs and polygons cover.
struct Outline {
  struct Disc {
    Vec2 center;
    float radius;
  };

  std::vector<Disc> discs;
  std::vector<Polygon> polygons;
};

// A shape that queries find and bodies bump into. With no Body on or above its object, it is an
// obstacle that goes wherever the object goes.
class Collider : public Component {
 public:
  virtual Outline GetOutline() const = 0;
  // What a box, a circle or a capsule is fitted into.
  Rect ShapeRect() const;
  // Changes with the outline, unless ShapeRect tells of that change.
  int Revision() const { return _revision; }

  // Makes the two pass through each other, or meet again.
  void IgnoreCollision(Ref<Collider> other, bool ignore = true);
  bool Meets(const Collider& other) const;

  FIELD(std::optional<Vec2>, colliderSize);  // the object's size when left out
  FIELD(Vec2, colliderOffset);
  FIELD(int, physicsLayer);
  FIELD(LayerMask, collidesWith);
  FIELD(bool, isTrigger);  // reports what overlaps it, and stops nothing
  FIELD(float, friction, 0.4f);
  FIELD(float, bounciness);

  // Raised on both colliders, after the step. At an exit the other may be gone.
  Event<const Collision&> onCollisionEnter;
  Event<Ref<Collider>> onCollisionExit;
  Event<Ref<Collider>> onTriggerEnter;
  Event<Ref<Collider>> onTriggerExit;

 protected:
  void OnLoaded() override;
  void OnActivate() override;
  void MarkReshaped() { ++_revision; }

 private:
  Refs<Collider> _ignored;
  int _revision = 0;
};

class BoxCollider : public Collider {
 public:
  Outline GetOutline() const override;
};

class CircleCollider : public Collider {
 public:
  Outline GetOutline() const override;
};

// Round at both ends of its longer side.
class CapsuleCollider : public Collider {
 public:
  Outline GetOutline() const override;
};

// Closed paths, which may be concave but must not cross themselves.
class PolygonCollider : public Collider {
 public:
  Outline GetOutline() const override { return {{}, _paths}; }
  const std::vector<Polygon>& Paths() const { return _paths; }
  void SetPaths(std::vector<Polygon> paths);

 protected:
  void OnLoaded() override;

 private:
  FIELD(Polygon, _points);
  std::vector<Polygon> _paths;
};

}  // namespace quandrel
