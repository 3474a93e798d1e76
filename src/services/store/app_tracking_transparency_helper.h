#pragma once

#include "engine/scene/event.h"

namespace quandrel {

// The step at which some platforms ask whether the player may be tracked. This one does not ask.
class AppTrackingTransparencyHelper {
 public:
  static void RequestAtt(const Action& /*onRequest*/, const Action& onResponse) {
    if (onResponse) onResponse();
  }
  static bool IsAppTrackingAuthorized() { return true; }
};

}  // namespace quandrel
