/*
 * Keeps the debug panel's settings in one shared object and tells listeners of PropertyChanged
 * which one was written. The three switches share one path, which also logs the change. A position
 * is stored and announced by its setter, and ShowMREC and SetPos hand both coordinates to the
 * advert service.
 */
#include "core/debug_panel_options.h"

#include "services/game_service_manager.h"

namespace quandrel {

DebugPanelOptions& DebugPanelOptions::Current() {
  static DebugPanelOptions options;
  return options;
}

void DebugPanelOptions::SetTop(bool shown) { Switch(_top, shown, "TOP"); }
void DebugPanelOptions::SetBottom(bool shown) { Switch(_bottom, shown, "BOTTOM"); }

void DebugPanelOptions::SetOnlyClockAndTitle(bool only) {
  Switch(_onlyClockAndTitle, only, "ONLYCLOCKANDTITLE");
}

void DebugPanelOptions::Switch(bool& option, bool value, std::string_view name) {
  // Stored before the event is raised, so that a listener reads the new value.
  option = value;
  LogDebug("{} is now {}", name, value);
  PropertyChanged.Raise(*this, name);
}

void DebugPanelOptions::SetXPosition(int x) {
  _xPosition = x;
  // Listeners that go by name must look for "XPos", which differs from the getter's name.
  PropertyChanged.Raise(*this, "XPos");
}

void DebugPanelOptions::SetYPosition(int y) {
  _yPosition = y;
  PropertyChanged.Raise(*this, "YPos");
}

void DebugPanelOptions::ShowMREC() const { GameServiceManager::ShowMrec(_xPosition, _yPosition); }
void DebugPanelOptions::SetPos() const { GameServiceManager::SetMrecPos(_xPosition, _yPosition); }
void DebugPanelOptions::HideMREC() const { GameServiceManager::HideMrec(); }
void DebugPanelOptions::ShowCreativeDebug() const { GameServiceManager::OpenAdTestSuite(); }

}  // namespace quandrel
