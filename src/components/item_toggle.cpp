/*
 * Keeps a bar of toggles and its manager agreed on which one is selected. A press goes to the
 * toggle, which shows its mark, tells the manager and then calls its own action. The manager
 * deselects the previous toggle through SetDeselect, which doesn't report back and so can't loop.
 */
#include "components/item_toggle.h"

#include "components/call.h"
#include "components/player_object.h"

namespace quandrel {

REGISTER_COMPONENT(ItemToggleManager);
REGISTER_COMPONENT(ItemToggle);

void ItemToggleManager::OnLoaded() {
  if (itemToggles.empty()) itemToggles = GetAllInChildren<ItemToggle>();
}

void ItemToggleManager::SetInteractable(bool newValue, bool deselect) {
  _interactable = newValue;
  if (!newValue && deselect && currentToggle) currentToggle->SetDeselect();
}

void ItemToggleManager::SetDeselect() {
  if (currentToggle) currentToggle->SetDeselect();
  currentToggle = nullptr;
}

void ItemToggleManager::OnSelectItem(Ref<ItemToggle> itemToggle) {
  if (!_interactable) return;
  // Selecting the current item again must not deselect it first.
  if (currentToggle != itemToggle) SetDeselect();
  currentToggle = itemToggle;
}

void ItemToggleManager::OnDeselectItem(Ref<ItemToggle> itemToggle) {
  if (_interactable && currentToggle == itemToggle) currentToggle = nullptr;
}

void ItemToggle::OnLoaded() {
  if (!toggleManager) toggleManager = GetInParents<ItemToggleManager>();
  if (!toggleManager) throw FieldError("an ItemToggle needs a toggleManager, or one above it");
  MakePlayerObject(*this);
}

void ItemToggle::OnPointerDown(const PointerEvent&) {
  // With canDeselect off, a press on a selected item selects it again, and onSelect is called once
  // more.
  if (_selecting && canDeselect) {
    OnDeselect();
  } else {
    OnSelect();
  }
}

void ItemToggle::OnSelect() {
  if (!Reacts()) return;
  ShowSelected(true);
  // The manager deselects the old item in here, so its onDeselect runs before this item's
  // onSelect.
  toggleManager->OnSelectItem(this);
  Call(onSelect);
}

void ItemToggle::OnDeselect() {
  if (_interactable) DeselectIfAllowed();
}

void ItemToggle::DeselectIfAllowed() {
  if (!toggleManager->Interactable() || !canDeselect) return;
  // The manager forgets the item first, so onDeselect already finds no current toggle.
  toggleManager->OnDeselectItem(this);
  SetDeselect();
}

void ItemToggle::SetDeselect() {
  ShowSelected(false);
  Call(onDeselect);
}

void ItemToggle::SetComplete() {
  completedMark->Show();
  SetDeselect();
  _interactable = false;
  background->SetEnabled(false);
}

void ItemToggle::SetInteractable(bool newValue, bool deselect) {
  _interactable = newValue;
  // OnDeselect would refuse here, because _interactable is already false.
  if (!newValue && deselect) DeselectIfAllowed();
}

void ItemToggle::ShowSelected(bool selected) {
  _selecting = selected;
  selectedMark->SetActive(selected);
}

}  // namespace quandrel
