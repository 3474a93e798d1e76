#pragma once

#include "engine/scene/component.h"

namespace quandrel {

// Whether the player wants haptics. In the first scene, it applies what they chose last time.
class HapticSetting : public Component {
 public:
  static bool IsOn();
  static void Set(bool on);

 private:
  void OnCreate() override;
};

}  // namespace quandrel
