#pragma once

#include "engine/physics/fixtures.h"

namespace quandrel {

// Gathers what touches what during a step, and tells the colliders once the step is over, so that
// their listeners are free to change the scene.
class Contacts : public b2ContactListener {
 public:
  void NoteOverlap(Collider& trigger, Collider& other);
  // Raises the exits and entries since the last call.
  void Report();

 private:
  struct Pair {
    bool IsSameAs(const Pair& other) const;

    Ref<Collider> a;
    Ref<Collider> b;
    bool isOverlap = false;
    b2ContactImpulse impulse{};
  };

  void PreSolve(b2Contact* contact, const b2Manifold*) override;
  void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override;
  void Note(const Pair& pair);
  static void RaiseEnter(const Pair& pair, Ref<Collider> collider, Ref<Collider> other);
  static void RaiseExit(const Pair& pair, Ref<Collider> collider, Ref<Collider> other);

  std::vector<Pair> _before;
  std::vector<Pair> _now;
};

}  // namespace quandrel
