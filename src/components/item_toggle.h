#pragma once

#include "engine/input/pointer.h"
#include "engine/render/image.h"

namespace quandrel {

class ItemToggle;

// A tool bar, of whose items at most one is selected.
class ItemToggleManager : public Component {
 public:
  bool Interactable() const { return _interactable; }
  // A toggle that is deselected this way stays the current one.
  void SetInteractable(bool newValue, bool deselect);
  void SetDeselect();

  void OnSelectItem(Ref<ItemToggle> itemToggle);
  void OnDeselectItem(Ref<ItemToggle> itemToggle);

  OPTIONAL_FIELD(Refs<ItemToggle>, itemToggles);  // all under this object when left out
  Ref<ItemToggle> currentToggle;

 protected:
  void OnLoaded() override;

 private:
  FIELD(bool, _interactable, true);
};

// One item of a tool bar. A press selects it, and another deselects it.
class ItemToggle : public Component, public PressHandler {
 public:
  bool Interactable() const { return _interactable; }
  bool IsSelecting() const { return _selecting; }
  void SetInteractable(bool newValue, bool deselect);

  // As the player would.
  void OnSelect();
  void OnDeselect();
  // Whatever is interactable, and without telling the manager.
  void SetDeselect();
  // Ticks the item off for good.
  void SetComplete();

  void OnPointerDown(const PointerEvent&) override;

  Action onSelect;
  Action onDeselect;

  OPTIONAL_FIELD(Ref<ItemToggleManager>, toggleManager);  // the one above it when left out
  FIELD(Ref<Object>, selectedMark);
  FIELD(Ref<Object>, completedMark);
  FIELD(Ref<Image>, background);
  FIELD(bool, canDeselect, true);

 protected:
  void OnLoaded() override;

 private:
  bool Reacts() const { return _interactable && toggleManager->Interactable(); }
  void ShowSelected(bool selected);
  void DeselectIfAllowed();

  FIELD(bool, _interactable, true);
  bool _selecting = false;
};

}  // namespace quandrel
