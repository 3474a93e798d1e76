#pragma once

#include "engine/scene/component.h"

namespace quandrel {

// For a scene that wants to send the player to the store for a newer version.
class InAppUpdate : public Component {
 public:
  static bool IsVersionUpToDate();
  OPERATION(GoToStore);
};

}  // namespace quandrel
