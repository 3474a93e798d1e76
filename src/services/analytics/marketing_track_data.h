#pragma once

#include <string>

#include "engine/content/field.h"

namespace quandrel {

// What the attribution service knows the game by.
struct MarketingTrackData {
  FIELD(std::string, devKey);
  FIELD(std::string, appId);
};

}  // namespace quandrel
