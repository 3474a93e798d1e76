#include "shell/back_key.h"

#include "engine/engine.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/screen.h"
#include "shell/popups/base_popup.h"

namespace quandrel {
namespace {

// Back presses only what a finger could: nothing covers the button's middle.
bool WithinReach(const Ref<Button>& button) {
  if (!button || !button->IsActiveInHierarchy() || !button->IsInteractable()) return false;
  const Object& object = button->GetObject();
  for (Ref<Object> hit = Hit(Screen::FromWorld(object.WorldBounds().Center())); hit;
       hit = hit->Parent()) {
    if (hit.Pointer() == &object) return true;
  }
  return false;
}

Refs<Button>& BackButtons() {
  static Refs<Button> buttons;
  std::erase(buttons, nullptr);
  return buttons;
}

Ref<Button> ShownBackButton() {
  const Refs<Button>& buttons = BackButtons();
  const auto shown = std::ranges::find_if(buttons.rbegin(), buttons.rend(), WithinReach);
  return shown == buttons.rend() ? nullptr : *shown;
}

}  // namespace

void BackKey::Answer(Ref<Button> backButton) { BackButtons().push_back(backButton); }

void BackKey::Poll() {
  if (Input::TakeKey(Key::Escape)) Press();
}

bool BackKey::Press() {
  // A full-screen advert holds the game; nothing under it is pressed.
  if (Engine::IsSuspended()) return false;
  const Ref<BasePopup> popup = PopupSortingOrder::Topmost();
  const Ref<Button> button = popup ? popup->WayOut() : ShownBackButton();
  if (!WithinReach(button)) return false;
  // It answers after the frame's callbacks, as a tap would in the next.
  World::Current().NoteChange();
  button->Press();
  return true;
}

}  // namespace quandrel
