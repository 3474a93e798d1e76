#pragma once

#include <string>
#include <vector>

#include "engine/content/field.h"

namespace quandrel {

enum class AdType { AppOpen, Banner, Interstitial, Rewarded, Mrec };

// What the advert services know the game and its advert units by.
struct AdConfig {
  FIELD(std::string, appKey);
  FIELD(std::string, appOpenId);
  FIELD(std::string, nativeAdId);
  FIELD(std::string, mrecAdId);
  FIELD(std::vector<std::string>, testDevices);
  FIELD(std::string, policyUrlAndroid);
  FIELD(std::string, privacyUrlAndroid);
};

}  // namespace quandrel
