/*
 * Turns presses on a hole into moves of the puzzle. A press goes through the advert first if the
 * hole is locked, and OnTapNut then picks a controller call from two facts: whether a bolt is
 * pulled, and whether this hole holds one. Trigger events keep the list of planks lying over the
 * hole, while AddWood keeps the list of plank holes that its bolt fixes.
 */
#include "components/wood_nut_bolt/wnb_nut.h"

#include "components/player_object.h"
#include "components/wood_nut_bolt/wnb_controller.h"
#include "components/wood_nut_bolt/wnb_wood.h"
#include "core/gameplay_manager.h"
#include "core/sound/sound_manager.h"
#include "services/game_service_manager.h"

namespace quandrel {

REGISTER_COMPONENT(WNBNut);

void WNBNut::OnLoaded() {
  MakePlayerObject(*this);
  if (bolt) bolt->nut = this;

  const Ref<Collider> area = fields::ComponentOf<Collider>(GetObject());
  area->onTriggerEnter.Add(this, [this](Ref<Collider> other) {
    if (const auto wood = other->Get<WNBWood>()) _coveredWoods.push_back(wood);
  });
  area->onTriggerExit.Add(this, [this](Ref<Collider> other) {
    std::erase(_coveredWoods, other ? other->Get<WNBWood>() : nullptr);
  });
}

void WNBNut::OnPointerDown(const PointerEvent&) {
  if (!needAds()) return OnTapNut();
  const Ref<GameplayManager> gameplay = GameplayManager::Instance();
  const int level = gameplay ? gameplay->LevelId() : 0;
  // The press that asked for the advert also counts as the tap, once the hole is unlocked. Without
  // the reward nothing changes.
  GameServiceManager::ShowRewardedAdInGame(this, "unlock_ads_nut", level, [this](bool earned) {
    if (!earned) return;
    UnlockByAds();
    OnTapNut();
  });
}

void WNBNut::OnTapNut() {
  if (!_controller->HasPulledBolt()) {
    if (bolt) _controller->OnPullBolt(bolt);
  } else if (bolt) {
    _controller->PushBoltDownCurrentNut();
  } else if (!_controller->CheckNutCovered(this)) {
    _controller->PushBoltDown(this);
  }
}

void WNBNut::UnlockByAds() {
  if (!needAds()) return;
  // Hiding the icon is what unlocks the hole, as needAds() reads its state. A second call
  // therefore stops at the check above.
  adsIcon->Hide();
  SetAlpha(1);  // a board may show its extras faded until they are paid for
  _controller->OnAdsNutUnlocked(this);
  if (unlockEfx) unlockEfx->Play();
  if (unlockSound) SoundManager::PlaySfx(unlockSound);
}

void WNBNut::OnPushBoltDown(Ref<WNBBolt> newBolt) {
  if (bolt) return;
  // Set before the pinning, because FixedByBolt asks this hole for its bolt's collider.
  bolt = newBolt;
  _controller->PinNutOnWood(this);
}

void WNBNut::OnPullBoltOut() {
  // The bolt must still be set here: StopFixedByBolt needs its collider to turn the collision on
  // again.
  for (const Ref<WNBNutOnWood>& hole : _nutsOnWood) hole->StopFixedByBolt(this);
  bolt = nullptr;
}

void WNBNut::AddWood(Ref<WNBNutOnWood> nutOnWood) {
  // A hole that is already listed is still fixed again below, since a pull clears its connectNut
  // but leaves this list as it was.
  if (std::ranges::count(_nutsOnWood, nutOnWood) == 0) _nutsOnWood.push_back(nutOnWood);
  nutOnWood->FixedByBolt(this);
}

}  // namespace quandrel
