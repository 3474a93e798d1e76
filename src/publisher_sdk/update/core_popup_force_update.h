#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace quandrel::publisher {

// Once the start-up chain has succeeded, shows the update prompt if the app is too old.
class CorePopupForceUpdate : public Component {
 public:
  static void Init();

  // 1 if the configured version is newer than the app's; -1 if it is older or can't be compared.
  // Parts beyond the shorter of the two are ignored.
  static int CompareVersion(std::string_view configured, std::string_view app);

 private:
  void OnCreate() override;
};

}  // namespace quandrel::publisher
