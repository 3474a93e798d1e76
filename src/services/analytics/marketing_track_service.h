/*
 * Declares what attribution can do, a service that passes it to the SDK, one that only logs, and
 * the manager that owns a service through the interface. Init has to come before StartService,
 * because the manager ignores a start while it has no service.
 */
#pragma once

#include <memory>

#include "platform/sdk/attribution_sdk.h"
#include "services/analytics/event_parameters.h"
#include "services/analytics/marketing_track_data.h"

namespace quandrel {

// The manager deletes its service through this type, hence the virtual destructor.
class IMarketingTrackService {
 public:
  virtual ~IMarketingTrackService() = default;

  virtual void Init(const MarketingTrackData& marketingData) = 0;
  virtual void TrackEvent(const std::string& eventName, const EventParameters& parameters) = 0;
  // The data holds "ad_format" and "currency", and may hold "ad_unit_name".
  virtual void TrackAdRevenue(const EventParameters& data, double revenue) = 0;
  // Kept apart from Init so that the caller picks the moment at which the SDK starts.
  virtual void StartService() = 0;
};

class AttributionTrackService : public IMarketingTrackService {
 public:
  AttributionTrackService(AttributionSdk& sdk, bool debug) : _sdk(sdk), _debug(debug) {}

  void Init(const MarketingTrackData& marketingData) override;
  void TrackEvent(const std::string& eventName, const EventParameters& parameters) override;
  void TrackAdRevenue(const EventParameters& data, double revenue) override;
  void StartService() override;

 private:
  AttributionSdk& _sdk;
  // Held from construction until Init passes it to the SDK as its logging switch.
  bool _debug;
};

// For a build without attribution: it only writes debug lines.
class EditorTrackService : public IMarketingTrackService {
 public:
  void Init(const MarketingTrackData&) override;
  void TrackEvent(const std::string&, const EventParameters&) override;
  void TrackAdRevenue(const EventParameters&, double) override;
  void StartService() override {}
};

// Drops what is sent before Init.
class MarketingTrackManager {
 public:
  // The debug flag affects the SDK's logging only; it doesn't select EditorTrackService.
  void Init(AttributionSdk& sdk, const MarketingTrackData& marketingData, bool debug);
  void StartService();
  void TrackEvent(const std::string& eventName, const EventParameters& parameters);
  void TrackAdRevenue(const EventParameters& data, double revenue);

 private:
  // Null until Init, so every forwarding call tests it first.
  std::unique_ptr<IMarketingTrackService> _service;
};

}  // namespace quandrel
