/*
 * Keeps a Box2D world in line with the scene, steps it, and answers overlap and ray queries.
 * Enlisting a component makes a link for it. Before a query, or a step that is not skipped,
 * FollowScene drops the links of components that no longer run, regroups colliders under their
 * bodies if need be, and lets the links follow their objects. A step then prepares the bodies,
 * connects the hinges, runs Box2D, moves the objects and reports contacts last. Hinges are
 * connected only in a step, so they may stay detached after a query.
 */
#include "engine/physics/simulation.h"

namespace quandrel {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

constexpr auto IsStale = [](const auto& link) {
  return !link.component || !link.component->IsActiveAndEnabled();
};

// A component that enlists again keeps the link it has, and with it its place in the list. That
// place decides the order of OverlapCircle's results.
template <class Link, class T>
void LinkOnce(std::list<Link>& links, b2World& world, T& component) {
  if (std::ranges::find(links, Ref(component), &Link::component) == links.end())
    links.emplace_back(world, component);
}

class NearestHit : public b2RayCastCallback {
 public:
  NearestHit(LayerMask layers, float length) : _layers(layers), _length(length) {}

  std::optional<RayHit> hit;

 private:
  // What it returns shortens the ray, or passes over the fixture.
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    // Box2D takes -1 as "ignore this fixture and go on with the ray unchanged".
    if (!_layers.Contains(ColliderOf(fixture).physicsLayer)) return -1;
    hit = {ColliderOf(fixture), FromBox2D(point), FromBox2D(normal), fraction * _length};
    // Clips the ray to this hit. Box2D reports fixtures in no particular order, but whatever it
    // reports after this is no farther, so the last hit stored is the nearest.
    return fraction;
  }

  LayerMask _layers;
  float _length;
};

}  // namespace

Simulation::Simulation() {
  const b2BodyDef definition;
  _ground = _world.CreateBody(&definition);
  _world.SetContactListener(&_contacts);
  // A sleeping body would not notice that what it rests on has been moved away or is now ignored.
  _world.SetAllowSleeping(false);
}

void Simulation::Enlist(Body& body) {
  LinkOnce(_bodies, _world, body);
  _needsRegrouping = true;
}

void Simulation::Enlist(Collider& collider) {
  LinkOnce(_colliders, _world, collider);
  _needsRegrouping = true;
}

void Simulation::Enlist(HingeJoint& hinge) {
  // Unlike the other kinds, a hinge that enlists again starts afresh: the old link's destructor
  // detaches its joint, and the new one connects in the next step.
  std::erase_if(_hinges, [&](const HingeLink& link) { return link.component == Ref(hinge); });
  _hinges.emplace_back(_world, hinge);
}

// A body that is no longer running counts as none, even while its link is still in the list.
// Regroup relies on this to move colliders off bodies that are about to go.
BodyLink* Simulation::LinkOf(Ref<Body> body) {
  const auto link = std::ranges::find(_bodies, body, &BodyLink::component);
  return link == _bodies.end() || IsStale(*link) ? nullptr : &*link;
}

void Simulation::FollowScene() {
  std::erase_if(_hinges, IsStale);
  std::erase_if(_colliders, IsStale);
  // The exchange comes first so that the flag is cleared whether or not a stale body is found as
  // well.
  if (std::exchange(_needsRegrouping, false) || std::ranges::any_of(_bodies, IsStale)) Regroup();
  for (BodyLink& body : _bodies) body.FollowObject();
  for (ColliderLink& collider : _colliders) collider.FollowObject();
}

// Nothing may refer to a body by the time it goes.
void Simulation::Regroup() {
  // Destroying a Box2D body also destroys its joints and fixtures, which would leave the links
  // with dangling pointers. So hinges let go and colliders move before the stale bodies are
  // erased.
  for (HingeLink& hinge : _hinges) hinge.Detach();
  for (ColliderLink& link : _colliders) link.AttachTo(LinkOf(link.component->GetInParents<Body>()));
  std::erase_if(_bodies, IsStale);
}

void Simulation::ConnectHinges() {
  for (HingeLink& hinge : _hinges) {
    const Ref<Body> connected = hinge.component->connectedBody;
    BodyLink* body = LinkOf(hinge.component->GetInParents<Body>());
    BodyLink* base = LinkOf(connected);
    // No joint without a running body of its own, between a body and itself, or to a connected
    // body that is set but not running. The last must not fall through to the ground, which is
    // meant for hinges with no connected body.
    if (!body || body == base || (connected && !base)) {
      hinge.Detach();
    } else if (base) {
      hinge.Connect(*body, *connected, base->solid);
    } else {
      hinge.Connect(*body, *body->component->Parent(), *_ground);
    }
  }
}

void Simulation::Step() {
  const auto isIdle = [](const BodyLink& body) { return !IsStale(body) && body.IsHeld(); };
  // True for an empty list too, so with no bodies a step does nothing and reports no triggers. A
  // stale body is not idle, so the step goes on and drops it.
  if (std::ranges::all_of(_bodies, isIdle)) return;

  FollowScene();
  for (BodyLink& body : _bodies) body.BeforeStep();
  ConnectHinges();
  _world.Step(Physics::kStep, kVelocityIterations, kPositionIterations);
  for (BodyLink& body : _bodies) body.DriveObject();
  for (BodyLink& body : _bodies) body.NotePose();
  NoteTriggerOverlaps();
  _contacts.Report();
}

// Box2D's own sensors would miss kinematic and static bodies.
void Simulation::NoteTriggerOverlaps() {
  for (const ColliderLink& link : _colliders) {
    Collider& trigger = *link.component;
    if (!trigger.isTrigger) continue;
    for (b2Fixture* own : link.Fixtures()) {
      const auto note = [this, &trigger, own](b2Fixture* fixture) {
        Collider& other = ColliderOf(fixture);
        // Leaves out the trigger's own fixtures and whatever else shares its body.
        if (fixture->GetBody() == own->GetBody() || !trigger.Meets(other)) return;
        // Two colliders that both have no Body above them are not reported to each other.
        if (other.GetInParents<Body>() || trigger.GetInParents<Body>())
          _contacts.NoteOverlap(trigger, other);
      };
      ForEachOverlap(_world, *own->GetShape(), own->GetBody()->GetTransform(), std::ref(note));
    }
  }
}

Refs<Collider> Simulation::OverlapCircle(Vec2 center, float radius, LayerMask layers) {
  FollowScene();
  b2CircleShape circle;
  circle.m_radius = radius;
  // A collider with several fixtures may be noted more than once. Walking the links below gives it
  // a single place in the result, in the order of enlisting.
  std::vector<const Collider*> touched;
  ForEachOverlap(_world, circle, {ToBox2D(center), b2Rot(0)}, [&](b2Fixture* fixture) {
    if (layers.Contains(ColliderOf(fixture).physicsLayer)) touched.push_back(&ColliderOf(fixture));
  });
  Refs<Collider> found;
  if (touched.empty()) return found;
  for (const ColliderLink& link : _colliders) {
    if (std::ranges::count(touched, link.component.Pointer()) > 0) found.push_back(link.component);
  }
  return found;
}

std::optional<RayHit> Simulation::RayCast(Vec2 from, Vec2 to, LayerMask layers) {
  // Box2D's ray misses a shape that it starts inside, so a circle of no radius looks for one
  // first. That query also follows the scene, which the ray below depends on.
  if (const Refs<Collider> around = OverlapCircle(from, 0, layers); !around.empty())
    return RayHit{around.front(), from, (from - to).Normalized(), 0};
  NearestHit nearest(layers, Distance(from, to));
  // Box2D does not accept a ray of no length.
  if (Distance(from, to) > 0) _world.RayCast(&nearest, ToBox2D(from), ToBox2D(to));
  return nearest.hit;
}

}  // namespace quandrel
