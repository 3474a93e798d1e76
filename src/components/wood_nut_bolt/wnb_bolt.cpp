/*
 * Lifts, seats and moves a bolt, and sounds the blows it takes. Lifting leaves `nut` as it is;
 * only PullOut clears it, and PushDown then sets the new one.
 */
#include "components/wood_nut_bolt/wnb_bolt.h"

#include "components/wood_nut_bolt/wnb_nut.h"
#include "core/sound/sound_manager.h"
#include "engine/base/random.h"

namespace quandrel {

REGISTER_COMPONENT(WNBBolt);

void WNBBolt::OnLoaded() {
  fields::ComponentOf<Collider>(GetObject())
      ->onCollisionEnter.Add(this, [this](const Collision& collision) { OnCollision(collision); });
}

void WNBBolt::PullUp() {
  SetAsLastSibling();
  SetPulled(true);
}

void WNBBolt::PushDownCurrentNut() { SetPulled(false); }

void WNBBolt::PullOut() {
  nut->OnPullBoltOut();
  nut = nullptr;
}

void WNBBolt::PushDown(Ref<WNBNut> newNut) {
  // PullOut leaves _isPulled set, so a bolt on the move still gets past this check, while a seated
  // one is left alone.
  if (!_isPulled) return;
  nut = newNut;
  SetPosition(newNut->Position());
  newNut->OnPushBoltDown(this);
  SetPulled(false);
}

void WNBBolt::SetPulled(bool pulled) {
  // Asking for the state it is already in does nothing, so sparkles and sound come only with a
  // real change.
  if (std::exchange(_isPulled, pulled) == pulled) return;
  pullUp->SetActive(pulled);
  pushDown->SetActive(!pulled);
  sparkleEffect->Emit(Random::Int(8, 15));
  SoundManager::PlaySfx(pulled ? pullSound : pushSound);
}

void WNBBolt::OnCollision(const Collision& collision) const {
  for (const float impulse : collision.normalImpulses) {
    if (impulse < impulseThresholdMin) continue;
    // The first impulse to reach the minimum is the only one heard, so a collision with several
    // contacts makes one sound. With the default thresholds an impulse of 0.875 plays at half
    // volume.
    SoundManager::PlaySfx(Random::Pick(woodCollisionSounds))
        .SetVolume(InverseLerp(impulseThresholdMin, impulseThresholdMax, impulse));
    return;
  }
}

}  // namespace quandrel
