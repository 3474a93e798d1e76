#pragma once

#include "publisher_sdk/messages/plain_log.h"

namespace quandrel::publisher {

// An advert shown. Making one counts the advert. `adLtv` is a lifetime total, not an increment.
class ZAdLog : public BaseZorvinLog {
 public:
  ZAdLog(ZorvinAnalytics::AdType type, std::optional<std::string> adWhere, std::string adPrecision,
         std::string adCountry, double adRev, std::string adNetwork, std::string adMediation,
         std::optional<int> currentLevel = {}, std::optional<double> adLtv = {});
  ZAdLog(ZorvinAnalytics::AdType type, std::optional<std::string> adWhere,
         std::optional<int> currentLevel = {}, std::optional<double> adLtv = {});
  explicit ZAdLog(Blank) {}

  std::string Event() const override { return kEvent; }

  ZorvinAnalytics::AdType type = ZorvinAnalytics::AdType::Banner;
  std::optional<std::string> adWhere;  // sent as null when there is none
  int typeCount = 0;
  std::optional<std::string> adPrecision, adCountry, adNetwork, adMediation;
  std::optional<double> adRev;
  std::optional<int> currentLevel;

 private:
  static constexpr const char* kEvent = "z_sdk_ads_data";
  LogFields OwnFields() override;
};

}  // namespace quandrel::publisher
