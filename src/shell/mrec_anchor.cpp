/*
 * Turns an object's place in the world into whole density-independent units from the screen's top
 * left.
 */
#include "shell/mrec_anchor.h"

#include "engine/screen.h"
#include "platform/device.h"
#include "services/game_service_manager.h"

namespace quandrel {

void ShowMrecAt(const Node& anchor) {
  const Vec2 point = Screen::FromWorld(anchor.Position());
  // At 320 dpi this is 2, so 300 pixels become 150.
  const float pixelsPerDp = Device::Facts().dpi / 160;
  const Vec2 fromTopLeft{std::trunc(point.x), Screen::Size().y - std::trunc(point.y)};
  GameServiceManager::ShowMrec(static_cast<int>(fromTopLeft.x / pixelsPerDp),
                               static_cast<int>(fromTopLeft.y / pixelsPerDp));
}

}  // namespace quandrel
