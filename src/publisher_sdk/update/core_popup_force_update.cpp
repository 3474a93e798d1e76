/*
 * Compares the app's version with two configured ones and shows an update popup if it is behind.
 * Init waits for the SDK's own initialisation to finish before adding the component, and OnCreate
 * then reads the configuration and decides.
 */
#include "publisher_sdk/update/core_popup_force_update.h"

#include "platform/device.h"
#include "publisher_sdk/host/z_game_obj.h"
#include "publisher_sdk/host/zorvin_main.h"
#include "publisher_sdk/update/force_update_config.h"
#include "publisher_sdk/update/zorvin_popup_force_update.h"

namespace quandrel::publisher {

void CorePopupForceUpdate::Init() {
  ZorvinMain::OnInitComplete().Subscribe(
      [] { ZGameObj::Instance().AddIfNotExist<CorePopupForceUpdate>(); });
}

// Gives 1 if the configured version is newer. Parts are compared as numbers, so "1.10" is newer
// than "1.9".
int CorePopupForceUpdate::CompareVersion(std::string_view configured, std::string_view app) {
  const auto configuredParts = Split(configured, '.'), appParts = Split(app, '.');
  for (size_t i = 0; i < std::min(configuredParts.size(), appParts.size()); ++i) {
    const std::optional<int> wanted = ParseInt(configuredParts[i]), actual = ParseInt(appParts[i]);
    // A part that isn't a number gives -1, which counts as not newer and so brings up no popup.
    if (!wanted || !actual) return -1;
    if (*wanted != *actual) return *wanted > *actual ? 1 : -1;
  }
  return 0;
}

void CorePopupForceUpdate::OnCreate() {
  const auto config = ZorvinConfig::Instance<ForceUpdateConfig>();
  const auto isNewer = [](const std::string& version) {
    return CompareVersion(version, Device::AppVersion()) == 1;
  };
  // With a minimum of 1.4 and a target of 2.0, app 1.3 gets the popup without a cancel button, 1.5
  // gets it with one, and 2.0 gets none.
  const bool forced = isNewer(config->z_core_popupUpdate_minVersion_android);
  if (!forced && !isNewer(config->z_core_popupUpdate_targetVersion_android)) return;

  const auto popup = ZorvinPopupForceUpdate::Create(this);
  forced ? popup->ShowOkOnly() : popup->ShowOkCancel();
  popup->UpdateUI();
}

}  // namespace quandrel::publisher
