/*
 * Declares a mobile advert service whose loads answer through callbacks, while CreateMrec returns
 * at once a view that is loaded separately. The service and its adverts keep a reference to the
 * agency, which must outlive them.
 */
#pragma once

#include "platform/local/advert_agency.h"
#include "platform/sdk/mobile_ads_sdk.h"

namespace quandrel {

class LocalMobileAds : public MobileAdsSdk {
 public:
  explicit LocalMobileAds(AdvertAgency& agency);

  void Start(const Settings& settings,
             std::function<void(const std::vector<Adapter>&)> started) override;
  float DeviceScale() const override;

  void LoadFullScreen(FullScreenAd::Format format, const std::string& unitId,
                      Loaded<FullScreenAd> loaded) override;
  void LoadNative(const std::string& unitId, Loaded<NativeAd> loaded) override;
  std::unique_ptr<MrecView> CreateMrec(const std::string& unitId) override;

 private:
  AdvertAgency& _agency;
};

}  // namespace quandrel
