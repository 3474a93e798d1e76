#pragma once

#include "components/wood_nut_bolt/wnb_bolt.h"
#include "engine/input/pointer.h"

namespace quandrel {

class WNBNutOnWood;
class WNBWood;

// A hole in the board. It is empty, holds a bolt, or is locked behind an advert.
class WNBNut : public Component, public PressHandler {
 public:
  void Initialize(Ref<WNBController> controllerRef) { _controller = controllerRef; }

  bool needAds() const { return adsIcon && adsIcon->IsActiveSelf(); }
  void UnlockByAds();

  void OnPointerDown(const PointerEvent&) override;
  void OnTapNut();

  Ref<Collider> boltCollider() const { return bolt ? bolt->collider() : nullptr; }
  void OnPushBoltDown(Ref<WNBBolt> newBolt);
  void OnPullBoltOut();

  // The holes of planks that this one's bolt goes through.
  void ResetWoods() { _nutsOnWood.clear(); }
  void AddWood(Ref<WNBNutOnWood> nutOnWood);
  // The planks that lie over it.
  const Refs<WNBWood>& CoveredWoods() const { return _coveredWoods; }

  OPTIONAL_FIELD(Ref<WNBBolt>, bolt);
  OPTIONAL_FIELD(Ref<Object>, adsIcon);
  OPTIONAL_FIELD(Ref<ParticleEffect>, unlockEfx);
  OPTIONAL_FIELD(Sound, unlockSound);

 protected:
  void OnLoaded() override;

 private:
  Ref<WNBController> _controller;
  Refs<WNBNutOnWood> _nutsOnWood;
  Refs<WNBWood> _coveredWoods;
};

}  // namespace quandrel
