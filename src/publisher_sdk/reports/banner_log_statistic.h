#pragma once

#include <optional>
#include <string>
#include <vector>

#include "publisher_sdk/concurrency/z_concurrent_dict.h"
#include "publisher_sdk/concurrency/z_singleton.h"

namespace quandrel::publisher {

class DataWrapper;

// Banners pay too little and too often for a message each. This adds up their revenue and, from its
// first use on, posts one summary at each stop; a summary that fails is lost.
class BannerLogStatistic : public ZSingleton<BannerLogStatistic> {
 public:
  BannerLogStatistic();

  // Any thread.
  void Log(const std::optional<std::string>& adWhere, const std::string& adPrecision,
           const std::string& adCountry, double adRev, const std::string& adNetwork,
           const std::string& adMediation, std::optional<double> adLtv = {});
  // One advert message for each group of impressions since the last call.
  std::vector<DataWrapper> FlushCountMap();

 private:
  struct BannerKey {
    std::optional<std::string> adWhere;
    std::string adPrecision, adCountry, adNetwork, adMediation;
    auto operator<=>(const BannerKey&) const = default;
  };
  struct BannerValue {
    double adRev = 0;
    std::optional<double> adLtv;
  };

  void PostSummary();

  ZConcurrentDict<BannerKey, BannerValue> _cache;
};

}  // namespace quandrel::publisher
