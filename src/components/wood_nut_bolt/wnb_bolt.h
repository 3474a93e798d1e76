#pragma once

#include "engine/audio/sound.h"
#include "engine/particles/particle_effect.h"
#include "engine/physics/collider.h"

namespace quandrel {

class WNBController;
class WNBNut;

// A bolt. A lifted one still holds its planks, until it is moved to another hole.
class WNBBolt : public Component {
 public:
  void Initialize(Ref<WNBController> controllerRef) { controller = controllerRef; }
  Ref<Collider> collider() const { return Get<Collider>(); }
  bool isPulled() const { return _isPulled; }

  void PullUp();
  void PushDownCurrentNut();
  // Moving it is PullOut, then PushDown.
  void PullOut();
  void PushDown(Ref<WNBNut> newNut);

  Ref<WNBController> controller;
  Ref<WNBNut> nut;

  FIELD(Ref<Object>, pullUp);    // shown while it is lifted
  FIELD(Ref<Object>, pushDown);  // and while it is seated
  FIELD(Ref<ParticleEffect>, sparkleEffect);
  FIELD(Sound, pullSound);
  FIELD(Sound, pushSound);
  FIELD(std::vector<Sound>, woodCollisionSounds);
  // The blows that are just heard, and heard at full volume.
  FIELD(float, impulseThresholdMin, 0.25f);
  FIELD(float, impulseThresholdMax, 1.5f);

 protected:
  void OnLoaded() override;

 private:
  void SetPulled(bool pulled);
  void OnCollision(const Collision& collision) const;

  bool _isPulled = false;
};

}  // namespace quandrel
