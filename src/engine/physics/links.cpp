/*
 * Keeps Box2D's bodies, fixtures and joints in line with the components they stand for. BeforeStep
 * hands a body's fields to its solid, and DriveObject, which relies on the _held set there, writes
 * the outcome back. Collider and hinge links rebuild only when what they need differs from what
 * they have. Solids take a node's position and rotation but not its scale, so scale goes into the
 * fixtures and anchors instead.
 */
#include "engine/physics/links.h"

#include "engine/screen.h"

namespace quandrel {
namespace {

// In world units and radians: far less than can be seen, and more than rounding adds up to.
constexpr float kNegligible = 2e-4f;

bool IsNear(Vec2 a, Vec2 b) { return Distance(a, b) < kNegligible; }

bool IsNear(const Affine& a, const Affine& b) {
  // The axes are in world units for each canvas unit. Converted, they have length 1 at scale 1, so
  // the tolerance measures a change of scale or angle.
  return IsNear(a.origin, b.origin) && IsNear(WorldToCanvas(a.xAxis), WorldToCanvas(b.xAxis)) &&
         IsNear(WorldToCanvas(a.yAxis), WorldToCanvas(b.yAxis));
}

// Takes world points into the space of a solid that stands where the node does.
Affine WorldToSolid(const Node& node) {
  return Affine::From(node.Position(), node.Rotation()).Inverse();
}

void PlaceAt(b2Body& solid, const Node& node) {
  solid.SetTransform(ToBox2D(node.Position()), Radians(node.Rotation()));
}

b2Body& NewSolid(b2World& world) {
  const b2BodyDef definition;
  return *world.CreateBody(&definition);
}

b2BodyType SolidType(BodyType type) {
  if (type == BodyType::Static) return b2_staticBody;
  return type == BodyType::Kinematic ? b2_kinematicBody : b2_dynamicBody;
}

}  // namespace

BodyLink::BodyLink(b2World& world, Body& component) : component(component), solid(NewSolid(world)) {
  PlaceAt(solid, component);
}

bool BodyLink::IsHeld() const {
  // An object scaled to nothing cannot be inverted, so its body waits as a paused one does.
  return component->IsPaused() || !component->LocalToWorld().Invertible();
}

void BodyLink::FollowObject() {
  if (component->LocalToWorld() == _pose) return;
  PlaceAt(solid, *component);
  NotePose();
}

void BodyLink::BeforeStep() {
  const Body& body = *component;
  _held = IsHeld();
  // The type goes first: changing it makes Box2D work out the mass anew, which would undo Weigh.
  solid.SetType(SolidType(body.bodyType));
  if (body.bodyType == BodyType::Dynamic) Weigh();
  solid.SetGravityScale(_held ? 0 : body.gravityScale);
  solid.SetLinearDamping(body.linearDamping);
  solid.SetAngularDamping(body.angularDamping);
  // The component keeps its own velocity while held, ready for when the body is let go.
  solid.SetLinearVelocity(ToBox2D(_held ? Vec2{} : body.velocity));
  solid.SetAngularVelocity(_held ? 0 : Radians(body.angularVelocity));
}

// The shape decides how the mass is spread, and the component how much there is and where.
void BodyLink::Weigh() {
  const Body& body = *component;
  // Goes back to the mass of the fixtures, or GetMassData would return what the last call set.
  solid.ResetMassData();
  b2MassData data;
  solid.GetMassData(&data);
  // Box2D gives inertia about the body's origin, so the part due to the centre's distance is taken
  // off. Mass 2, inertia 10 and a centre 2 away leave 5 - 4 = 1 for each unit of mass.
  const float spread = data.mass > 0 ? data.I / data.mass - data.center.LengthSquared() : 0;
  if (body.centerOfMass)
    data.center = ToBox2D(CanvasToWorld(*body.centerOfMass * body.TotalScale()));
  data.mass = body.mass;
  // The new centre's distance is added back in. Without any spread, as with triggers alone, the
  // inertia is 0 and Box2D lets no push turn the body.
  data.I = spread > kNegligible ? body.mass * (spread + data.center.LengthSquared()) : 0;
  solid.SetMassData(&data);
}

void BodyLink::DriveObject() {
  Body& body = *component;
  // Other solids may have pushed the held one during the step, so it is put back on its object.
  if (_held) return PlaceAt(solid, body);
  body.velocity = FromBox2D(solid.GetLinearVelocity());
  body.angularVelocity = Degrees(solid.GetAngularVelocity());
  // A body at rest leaves its object alone, so that the frame need not be drawn again.
  const Vec2 position = FromBox2D(solid.GetPosition());
  if (!IsNear(position, body.Position())) body.SetPosition(position);
  if (std::abs(solid.GetAngle() - Radians(body.Rotation())) > kNegligible)
    body.SetRotation(Degrees(solid.GetAngle()));
}

void ColliderLink::AttachTo(BodyLink* body) {
  // A null body means a solid of the collider's own. At first _body is null as well, so _solid
  // must be checked too.
  if (_solid && body == _body) return;
  Detach();
  _body = body;
  _solid = body ? &body->solid : &NewSolid(_world);
}

void ColliderLink::Detach() {
  DropFixtures();
  // A solid without a body link was made by AttachTo and is destroyed here. This goes by the old
  // _body, so AttachTo must detach before changing it.
  if (_solid && !_body) _world.DestroyBody(_solid);
  _seen = _built = std::nullopt;
}

void ColliderLink::DropFixtures() {
  for (b2Fixture* fixture : _fixtures) _solid->DestroyFixture(fixture);
  _fixtures.clear();
}

void ColliderLink::FollowObject() {
  Collider& collider = *component;
  Build wanted{collider.LocalToWorld(), collider.ShapeRect(), collider.Revision(),
               collider.isTrigger};
  // Nothing has changed since the last call, so the comparison in the solid's space can be
  // skipped.
  if (std::exchange(_seen, wanted) == wanted) return;

  if (!_body) PlaceAt(*_solid, collider);
  // In the solid's space, a collider that moves along with its body keeps its pose and needs no
  // new fixtures.
  wanted.pose = (_body ? WorldToSolid(*_body->component) : WorldToSolid(collider)) * wanted.pose;
  // Rounding is ignored by taking over the built pose exactly. Since the distance is measured from
  // what was built, slow drift adds up until it counts.
  if (_built && IsNear(_built->pose, wanted.pose)) wanted.pose = _built->pose;
  if (std::exchange(_built, wanted) == wanted) return;

  DropFixtures();
  _fixtures = AddFixtures(*_solid, collider, wanted.pose);
}

void HingeLink::Connect(BodyLink& body, const Node& baseNode, b2Body& base) {
  if (!baseNode.LocalToWorld().Invertible()) return Detach();
  // Noted once, in the base's own space, so that the pin follows the base. Detach leaves it, and a
  // joint made again uses the same spot.
  if (!_pin) _pin = baseNode.WorldToLocal(component->Position());

  const Vec2 pin = baseNode.LocalToWorld() * *_pin;
  // With no connectedBody, the base solid must stand unturned at the world's origin, as the world
  // point itself is the anchor.
  const Vec2 onBase = component->connectedBody ? WorldToSolid(baseNode) * pin : pin;
  const Vec2 onBody = WorldToSolid(*body.component) * component->Position();
  // A new joint would lose the impulses that Box2D carries from step to step, so the old one stays
  // while its base and anchors do.
  if (_joint && _joint->GetBodyA() == &base &&
      IsNear(FromBox2D(_joint->GetLocalAnchorA()), onBase) &&
      IsNear(FromBox2D(_joint->GetLocalAnchorB()), onBody))
    return;

  Detach();
  b2RevoluteJointDef definition;
  definition.bodyA = &base;
  definition.bodyB = &body.solid;
  definition.localAnchorA = ToBox2D(onBase);
  definition.localAnchorB = ToBox2D(onBody);
  _joint = static_cast<b2RevoluteJoint*>(_world.CreateJoint(&definition));
}

void HingeLink::Detach() {
  if (_joint) _world.DestroyJoint(std::exchange(_joint, nullptr));
}

}  // namespace quandrel
