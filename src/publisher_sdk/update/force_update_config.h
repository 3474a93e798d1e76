#pragma once

#include <string>

#include "publisher_sdk/config/zorvin_config.h"

namespace quandrel::publisher {

// The service also holds an "_ios" twin of each of these, which this app never reads.
struct ForceUpdateConfig {
  std::string z_core_popupUpdate_url_store_android;
  std::string z_core_popupUpdate_minVersion_android;     // below it the update is forced
  std::string z_core_popupUpdate_targetVersion_android;  // below it the update is offered

  void Read(const ConfigValues& values) {
    values.Read("z_core_popupUpdate_url_store_android", z_core_popupUpdate_url_store_android);
    values.Read("z_core_popupUpdate_minVersion_android", z_core_popupUpdate_minVersion_android);
    values.Read("z_core_popupUpdate_targetVersion_android",
                z_core_popupUpdate_targetVersion_android);
  }
};

}  // namespace quandrel::publisher
