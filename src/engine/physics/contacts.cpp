/*
 * Collects the pairs that touch during a step and raises events from how they differ from the step
 * before. Solid touches arrive from Box2D through PostSolve, and overlaps through NoteOverlap;
 * both end in Note, which keeps one entry for a pair. Report then raises exits before entries.
 */
#include "engine/physics/contacts.h"

namespace quandrel {

bool Contacts::Pair::IsSameAs(const Pair& other) const {
  // The two may come in either order, but a solid touch and an overlap of the same two are
  // different pairs.
  return isOverlap == other.isOverlap &&
         ((a == other.a && b == other.b) || (a == other.b && b == other.a));
}

// Deciding afresh in every step lets layers and ignored pairs change at any time.
void Contacts::PreSolve(b2Contact* contact, const b2Manifold*) {
  const Collider& a = ColliderOf(contact->GetFixtureA());
  const Collider& b = ColliderOf(contact->GetFixtureB());
  contact->SetEnabled(a.Meets(b));
  // AddFixtures gives the fixtures no friction or bounciness, so the colliders' current values are
  // mixed here.
  contact->SetFriction(b2MixFriction(a.friction, b.friction));
  contact->SetRestitution(b2MixRestitution(a.bounciness, b.bounciness));
}

void Contacts::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
  Note({ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()), false, *impulse});
}

void Contacts::NoteOverlap(Collider& trigger, Collider& other) { Note({trigger, other, true}); }

// Colliders of several parts can touch more than once; the hardest blow counts.
void Contacts::Note(const Pair& pair) {
  const auto known = std::ranges::find_if(_now, [&](const Pair& p) { return p.IsSameAs(pair); });
  if (known == _now.end()) {
    _now.push_back(pair);
  } else if (pair.impulse.normalImpulses[0] > known->impulse.normalImpulses[0]) {
    known->impulse = pair.impulse;
  }
}

void Contacts::Report() {
  const auto isIn = [](const std::vector<Pair>& pairs, const Pair& pair) {
    return std::ranges::any_of(pairs, [&](const Pair& p) { return p.IsSameAs(pair); });
  };
  for (const Pair& pair : _before) {
    if (isIn(_now, pair)) continue;
    RaiseExit(pair, pair.a, pair.b);
    RaiseExit(pair, pair.b, pair.a);
  }
  for (const Pair& pair : _now) {
    if (isIn(_before, pair)) continue;
    RaiseEnter(pair, pair.a, pair.b);
    RaiseEnter(pair, pair.b, pair.a);
  }
  // What touches now is what the next call compares with; swapping also lets both buffers be used
  // again.
  _before.swap(_now);
  _now.clear();
}

void Contacts::RaiseEnter(const Pair& pair, Ref<Collider> collider, Ref<Collider> other) {
  if (pair.isOverlap) return collider->onTriggerEnter.Raise(other);
  const float* impulses = pair.impulse.normalImpulses;
  collider->onCollisionEnter.Raise({other, {impulses, impulses + pair.impulse.count}});
}

void Contacts::RaiseExit(const Pair& pair, Ref<Collider> collider, Ref<Collider> other) {
  // The pair is from an earlier step, so its collider may have gone since.
  if (collider) (pair.isOverlap ? collider->onTriggerExit : collider->onCollisionExit).Raise(other);
}

}  // namespace quandrel
