/*
 * Gives the game one interface for marketing attribution, where events carry their values as pairs
 * of text and advert revenue travels in a record of its own.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/enum.h"

namespace quandrel {

using AttributionValues = std::vector<std::pair<std::string, std::string>>;

NAMED_ENUM(MediationNetwork, Mediation, MobileAds);

struct AdRevenueRecord {
  std::string monetizationNetwork;
  MediationNetwork mediationNetwork;
  std::string currency;
  double revenue;
  // A list of pairs rather than a map, so the order is kept and a key may occur twice.
  AttributionValues extras;
};

// Marketing attribution. It takes events from its set-up on, started or not.
class AttributionSdk {
 public:
  virtual ~AttributionSdk() = default;

  virtual void SetDebugLogging(bool on) = 0;
  virtual void SetUp(const std::string& devKey, const std::string& appId) = 0;
  virtual void EnableConsentDataCollection() = 0;
  virtual void SetCustomerUserId(const std::string& id) = 0;
  virtual void Start() = 0;
  virtual void SendEvent(const std::string& name, const AttributionValues& values) = 0;
  virtual void SendAdRevenue(const AdRevenueRecord& record) = 0;
};

}  // namespace quandrel
