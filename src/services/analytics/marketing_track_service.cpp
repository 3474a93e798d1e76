/*
 * Sends events and advert revenue to the attribution SDK, or writes debug lines in their place.
 * MarketingTrackManager makes the service in Init, which only sets the SDK up; starting it is a
 * separate, later call. Parameters go out as text, without the typing that analytics applies.
 */
#include "services/analytics/marketing_track_service.h"

#include <algorithm>

#include "engine/base/log.h"
#include "publisher_sdk/repos/z_device_info_repo.h"

namespace quandrel {
namespace {

// The first match wins if a key occurs twice. No value means the key is absent, which differs from
// a key with an empty text.
std::optional<std::string> TextOf(const EventParameters& data, std::string_view key) {
  const auto found = std::ranges::find(data, key, &EventParameter::key);
  if (found == data.end()) return std::nullopt;
  return found->text;
}

}  // namespace

void AttributionTrackService::Init(const MarketingTrackData& marketingData) {
  _sdk.SetDebugLogging(_debug);
  _sdk.SetUp(marketingData.devKey, marketingData.appId);
}

void AttributionTrackService::TrackEvent(const std::string& eventName,
                                         const EventParameters& parameters) {
  AttributionValues values;
  for (const auto& [key, text] : parameters) values.emplace_back(key, text);
  _sdk.SendEvent(eventName, values);
}

// Without a format or a currency nothing is sent and an error is logged. A missing unit name
// doesn't stop the report; it goes out as empty text.
void AttributionTrackService::TrackAdRevenue(const EventParameters& data, double revenue) {
  const auto format = TextOf(data, "ad_format");
  const auto currency = TextOf(data, "currency");
  if (!format || !currency) {
    LogError("advert revenue needs \"ad_format\" and \"currency\"");
    return;
  }
  // The network is given as Mediation whatever the data holds.
  _sdk.SendAdRevenue(
      {std::string(NameOf(MediationNetwork::Mediation)),
       MediationNetwork::Mediation,
       *currency,
       revenue,
       {{"ad_format", *format}, {"ad_unit_name", TextOf(data, "ad_unit_name").value_or("")}}});
}

// The consent setting and the user ID come before Start, so the SDK has both when it begins.
void AttributionTrackService::StartService() {
  _sdk.EnableConsentDataCollection();
  _sdk.SetCustomerUserId(publisher::ZDeviceInfoRepo::DeviceId());
  _sdk.Start();
}

void EditorTrackService::Init(const MarketingTrackData&) {
  LogDebug("Marketing Editor Tracking: Init");
}

void EditorTrackService::TrackEvent(const std::string&, const EventParameters&) {
  LogDebug("Marketing Editor Tracking: LogEvent");
}

void EditorTrackService::TrackAdRevenue(const EventParameters&, double) {
  LogDebug("Marketing Editor Tracking: TrackAdRevenue");
}

// Calling this again replaces the service, and the new one needs its own StartService.
void MarketingTrackManager::Init(AttributionSdk& sdk, const MarketingTrackData& marketingData,
                                 bool debug) {
  _service = std::make_unique<AttributionTrackService>(sdk, debug);
  _service->Init(marketingData);
}

void MarketingTrackManager::StartService() {
  if (_service) _service->StartService();
}

void MarketingTrackManager::TrackEvent(const std::string& eventName,
                                       const EventParameters& parameters) {
  if (_service) _service->TrackEvent(eventName, parameters);
}

void MarketingTrackManager::TrackAdRevenue(const EventParameters& data, double revenue) {
  if (_service) _service->TrackAdRevenue(data, revenue);
}

}  // namespace quandrel
