/*
 * Runs a board of planks held by bolts. It gathers the pieces on load, stacks them on creation,
 * and from Initialize on polls until every plank has dropped to the finish line. One bolt at a
 * time is remembered as lifted, and the methods that lift, seat and move bolts all work through
 * that one reference. Whether a nut is free is judged by how near the planks' own holes lie to it.
 */
#include "components/wood_nut_bolt/wnb_controller.h"

#include "components/wood_nut_bolt/wnb_nut.h"
#include "components/wood_nut_bolt/wnb_wood.h"
#include "engine/base/random.h"

namespace quandrel {
namespace {

// The win check compares list sizes, so a plank listed twice would end the game too early.
template <class T>
void AddOnce(Refs<T>& list, Ref<T> item) {
  if (std::ranges::count(list, item) == 0) list.push_back(item);
}

}  // namespace

REGISTER_COMPONENT(WNBController);

void WNBController::OnLoaded() {
  woods = GetAllInChildren<WNBWood>();
  bolts = GetAllInChildren<WNBBolt>();
  // With no planks, the finished and total counts would both be 0 and the game would be won at
  // once.
  if (woods.empty()) throw FieldError("a board needs at least one plank");
  for (const Ref<WNBBolt>& bolt : bolts) bolt->Initialize(this);
  for (const Ref<WNBNut>& nut : GetAllInChildren<WNBNut>()) {
    nut->Initialize(this);
    (nut->needAds() ? adsNuts : nuts).push_back(nut);
  }
}

void WNBController::OnCreate() {
  clearSelectButton->onClick.Add(this, [this] { PushBoltDownCurrentNut(); });
  // Whatever the order in the file, planks cover holes and bolts cover planks.
  for (const Ref<WNBWood>& wood : woods) wood->SetAsLastSibling();
  for (const Ref<WNBBolt>& bolt : bolts) {
    // Sharing the nut's parent lets the bolt take over the nut's local position unchanged. Each
    // bolt must have its nut by now.
    bolt->SetParentKeepingLocal(bolt->nut->Parent());
    bolt->SetLocalPosition(bolt->nut->LocalPosition());
  }
}

void WNBController::Initialize(std::function<void(bool)> onGameEnd) {
  _freeWoods.clear();
  _finishWoods.clear();
  for (const Ref<WNBWood>& wood : woods) wood->Initialize(this);
  _onGameEndCallback = std::move(onGameEnd);
  // Stops the routine of an earlier Initialize, which would otherwise go on polling beside the new
  // one and call back as well.
  _checkWinConditionRoutine.Stop();
  _checkWinConditionRoutine = StartRoutine(CheckWinCondition());
}

Routine WNBController::CheckWinCondition() {
  while (true) {
    for (const Ref<WNBWood>& wood : _freeWoods) {
      // Only freed planks are looked at, and one that has reached the line stays counted wherever
      // it goes next.
      if (wood->Position().y <= finishThreshold->Position().y) AddOnce(_finishWoods, wood);
    }
    if (_finishWoods.size() == woods.size()) break;
    // The last plank may therefore be noticed about a second late.
    co_await Seconds(1);
  }
  // Calls a copy, so that a callback which runs Initialize again does not replace the function it
  // is running in.
  if (const auto callback = _onGameEndCallback) callback(true);
}

// It falls behind the planks that still hang, rather than across them.
void WNBController::OnWoodFree(Ref<WNBWood> freeWood) {
  AddOnce(_freeWoods, freeWood);
  // Takes the lowest index among this plank and those still held. At 5, with held planks at 3 and
  // 7, it moves to 3; if no others are held, it stays at 5.
  int behind = freeWood->SiblingIndex();
  for (const Ref<WNBWood>& wood : woods) {
    if (std::ranges::find(_freeWoods, wood) == _freeWoods.end())
      behind = std::min(behind, wood->SiblingIndex());
  }
  freeWood->SetSiblingIndex(behind);
}

void WNBController::UnlockRandomAdsNut() {
  if (!adsNuts.empty()) UnlockAdsNut(Random::Pick(adsNuts));
}

void WNBController::UnlockAdsNut(Ref<WNBNut> nut) { nut->UnlockByAds(); }

void WNBController::OnAdsNutUnlocked(Ref<WNBNut> nut) {
  // Moving the nut from one list to the other is what makes HasFreeHole take it into account.
  std::erase(adsNuts, nut);
  AddOnce(nuts, nut);
}

bool WNBController::HasPulledBolt() const {
  return _currentPulledBolt && _currentPulledBolt->isPulled();
}

void WNBController::OnPullBolt(Ref<WNBBolt> bolt) {
  // Seats the bolt lifted before, so that no two are up at once. A null `bolt` then just clears
  // the selection.
  PushBoltDownCurrentNut();
  if (bolt) bolt->PullUp();
  _currentPulledBolt = bolt;
}

void WNBController::PushBoltDownCurrentNut() {
  if (HasPulledBolt()) _currentPulledBolt->PushDownCurrentNut();
  _currentPulledBolt = nullptr;
}

void WNBController::PushBoltDown(Ref<WNBNut> newNut) {
  if (HasPulledBolt()) {
    // PullOut has to come first: it clears the bolt's `nut`, and after PushDown it would release
    // the new one.
    _currentPulledBolt->PullOut();
    _currentPulledBolt->PushDown(newNut);
  }
  _currentPulledBolt = nullptr;
}

Refs<WNBNutOnWood> WNBController::GetNutsOnWoodIntersect(Ref<WNBNut> nut) const {
  Refs<WNBNutOnWood> near;
  for (const Ref<WNBWood>& wood : woods) {
    // Holes of several planks can lie over the same nut, so the search does not stop at the first.
    for (const Ref<WNBNutOnWood>& hole : wood->nutOnWoods) {
      if (Distance(hole->Position(), nut->Position()) < boltInNutThreshold()) near.push_back(hole);
    }
  }
  return near;
}

void WNBController::PinNutOnWood(Ref<WNBNut> nut) const {
  // Without this, planks that have since moved away would stay on the nut's list beside the new
  // ones.
  nut->ResetWoods();
  for (const Ref<WNBNutOnWood>& hole : GetNutsOnWoodIntersect(nut)) nut->AddWood(hole);
}

bool WNBController::CheckNutCovered(Ref<WNBNut> nut) const {
  const Refs<WNBNutOnWood> near = GetNutsOnWoodIntersect(nut);
  // A plank over the nut blocks it unless one of that plank's own holes is near. With two planks
  // over the nut and a hole from only one of them, it counts as covered.
  return std::ranges::any_of(nut->CoveredWoods(), [&](const Ref<WNBWood>& wood) {
    return std::ranges::none_of(near, [&](const auto& hole) { return hole->wood == wood; });
  });
}

bool WNBController::HasFreeHole() const {
  // Nuts still waiting in `adsNuts` are not asked.
  return std::ranges::any_of(
      nuts, [this](const Ref<WNBNut>& nut) { return !nut->bolt && !CheckNutCovered(nut); });
}

}  // namespace quandrel
