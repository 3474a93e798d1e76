#pragma once

#include "engine/base/enum.h"

namespace quandrel::publisher {

// In a namespace of its own, as the game's services have an AdType with other values.
namespace ZorvinAnalytics {
NAMED_ENUM(AdType, Banner, Interstitial, Reward, AppOpen, Native);
}

}  // namespace quandrel::publisher
