/*
 * Checks bodies and hinges as they load, and enlists them with the current simulation when they
 * are activated.
 */
#include "engine/physics/body.h"

#include "engine/physics/simulation.h"

namespace quandrel {

REGISTER_COMPONENT(Body);
REGISTER_COMPONENT(HingeJoint);

void Body::OnLoaded() {
  // Put as a negation so that NaN is refused too.
  if (!(mass > 0)) throw FieldError("a body's mass must be above 0");
}

void Body::OnActivate() { Physics::Current().GetSimulation().Enlist(*this); }

void HingeJoint::OnLoaded() {
  const Ref<Body> body = GetInParents<Body>();
  if (!body) throw FieldError("a HingeJoint needs a Body on its object or above it");
  if (body == connectedBody) throw FieldError("a body cannot be hinged to itself");
}

void HingeJoint::OnActivate() { Physics::Current().GetSimulation().Enlist(*this); }

}  // namespace quandrel
