/*
 * Looks for the running app version inside the remote text of active versions, and opens the store
 * page for this app's identifier.
 */
#include "services/store/in_app_update.h"

#include "platform/device.h"
#include "services/game_service_manager.h"

namespace quandrel {

REGISTER_COMPONENT(InAppUpdate);

bool InAppUpdate::IsVersionUpToDate() {
  const std::string& active = GameServiceManager::RemoteConfigValue().Get("versionActive").data;
  return active.find(Device::AppVersion()) != std::string::npos;
}

void InAppUpdate::GoToStore() { Device::OpenUrl("market://details?id=" + Device::AppIdentifier()); }

}  // namespace quandrel
