// Where the engine's shapes and Box2D's meet. Not for use outside engine/physics.
#pragma once

#include <box2d/box2d.h>

#include "engine/physics/collider.h"

namespace quandrel {

inline b2Vec2 ToBox2D(Vec2 vector) { return {vector.x, vector.y}; }
inline Vec2 FromBox2D(b2Vec2 vector) { return {vector.x, vector.y}; }

// Gives the body the collider's outline, which `placement` takes into the body's own space.
// Parts that are too small to simulate are left out.
std::vector<b2Fixture*> AddFixtures(b2Body& body, Collider& collider, const Affine& placement);

inline Collider& ColliderOf(b2Fixture* fixture) {
  return *reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

// Calls `visit` with each fixture that the shape overlaps.
void ForEachOverlap(const b2World& world, const b2Shape& shape, const b2Transform& pose,
                    const std::function<void(b2Fixture*)>& visit);

}  // namespace quandrel
