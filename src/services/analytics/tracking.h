#pragma once

#include "services/ads/ad_config.h"
#include "services/analytics/event_parameters.h"

namespace quandrel {

// Turns the moments in an advert's life into analytics and attribution events.
class Tracking {
 public:
  static void TrackAdRequest(AdType adType, const std::string& location, int level);
  static void TrackAdLocation(AdType adType, const std::string& location, int level);
  static void TrackAdLoaded(AdType adType);
  static void TrackAdDisplay(AdType adType, const std::string& location, int level);
  static void TrackAdRevenue(const EventParameters& data);
};

}  // namespace quandrel
