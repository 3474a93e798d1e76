/*
 * Adds up banner revenue by placement, precision, country, network and mediation, and posts the
 * sums when the game stops. Log feeds the cache from any thread, FlushCountMap empties it into
 * messages, and PostSummary hands those to a worker. The constructor subscribes to the host's
 * events, so nothing is posted until the instance is first used.
 */
#include "publisher_sdk/reports/banner_log_statistic.h"

#include "publisher_sdk/concurrency/worker_pool.h"
#include "publisher_sdk/delivery/analytic_config.h"
#include "publisher_sdk/delivery/log_wrapper.h"
#include "publisher_sdk/host/host_events.h"
#include "publisher_sdk/messages/z_ad_log.h"

namespace quandrel::publisher {

BannerLogStatistic::BannerLogStatistic() {
  HostEvents::Instance().OnGameStop.Subscribe([this] { PostSummary(); });
  // An unfocused window still shows banners.
  HostEvents::Instance().OnQuitWhileStopped.Subscribe([this] {
    if (!_cache.Snapshot().empty()) PostSummary();
  });
}

void BannerLogStatistic::Log(const std::optional<std::string>& adWhere,
                             const std::string& adPrecision, const std::string& adCountry,
                             double adRev, const std::string& adNetwork,
                             const std::string& adMediation, std::optional<double> adLtv) {
  // With the same five key values, revenues of 0.002 and 0.003 become one sum of 0.005. adLtv
  // isn't added up: the latest one given wins, and a call without one keeps the earlier.
  _cache.Compute({adWhere, adPrecision, adCountry, adNetwork, adMediation},
                 [&](const std::optional<BannerValue>& current) {
                   const BannerValue sum = current.value_or(BannerValue());
                   return BannerValue{sum.adRev + adRev, adLtv ? adLtv : sum.adLtv};
                 });
}

std::vector<DataWrapper> BannerLogStatistic::FlushCountMap() {
  std::vector<DataWrapper> envelopes;
  for (const auto& [key, ignored] : _cache.Snapshot()) {
    // The sum comes from Remove, not from the snapshot, so revenue logged in between is still
    // counted. A key that another flush has already taken is skipped.
    const std::optional<BannerValue> sum = _cache.Remove(key);
    if (!sum) continue;
    envelopes.emplace_back(ZAdLog(ZorvinAnalytics::AdType::Banner, key.adWhere, key.adPrecision,
                                  key.adCountry, sum->adRev, key.adNetwork, key.adMediation, 0,
                                  sum->adLtv));
  }
  return envelopes;
}

void BannerLogStatistic::PostSummary() {
  // The capture runs FlushCountMap on the calling thread, before the task is queued. Only the
  // sending is left to the worker.
  WorkerPool::Instance().Run([envelopes = FlushCountMap()] {
    BatchWrapper(envelopes).Send();
    if (AnalyticConfigs::Instance()->zCoreAnalyticTesting) BatchTestWrapper(envelopes).Send();
  });
}

}  // namespace quandrel::publisher
