#include "publisher_sdk/config/config_request.h"

#include "publisher_sdk/host/client_context.h"
#include "publisher_sdk/net/http_request.h"
#include "publisher_sdk/repos/z_device_info_repo.h"
#include "publisher_sdk/repos/z_player_info_repo.h"

namespace quandrel::publisher {
namespace {

Json Properties() {
  using Player = ZPlayerInfoRepo;
  const ZDeviceInfoRepo& device = ZDeviceInfoRepo::Instance();
  const int64_t firstLogin = Player::FirstLogInMillis();
  Json properties = {{"platform", device.platform},
                     {"appversion", device.appVersion},
                     {"deviceId", device.deviceId},
                     {"deviceName", device.deviceName},
                     {"deviceOs", device.deviceOs},
                     {"firstLogin", firstLogin},
                     {"installVersion", Player::InstallVersion()},
                     {"accountId", Player::AccountID()},
                     {"level", Player::MaxPassedLevel()},
                     {"adLtv", JsonUtil::Encode(Player::Ad::AdLtv())},
                     {"interAdCount", Player::Ad::AdCountOf(Player::Ad::Type::Interstitial)},
                     {"rewardAdCount", Player::Ad::AdCountOf(Player::Ad::Type::Reward)},
                     {"inAppCount", Player::InApp::kCount},
                     {"inAppMax", Player::InApp::kMax},
                     {"inAppTotal", Player::InApp::kTotal},
                     {"inAppCurrency", Player::InApp::kCurrency},
                     {"retentionDay", ZTime::DateSinceEpoch(ZTime::CurrentTimeMillis()) -
                                          ZTime::DateSinceEpoch(firstLogin)}};
  properties.update(Player::SelfDefine::Properties());
  return properties;
}

}  // namespace

ConfigRequest::ConfigRequest() {
  const auto current = ZConfigRepo::Current();
  _body = {{"runningAbTesting", JsonUtil::Encode(current->runningAbTesting)},
           {"packageName", ZDeviceInfoRepo::Instance().packageName},
           {"abTestingConfigs", current->TestingConfigs()},
           {"campaignMeta", current->campaignMeta},
           {"properties", Properties()}};
}

ConfigResponse ConfigRequest::Connect() const {
  HttpRequest request;
  request.url =
      ClientContext::Instance().configUrl + "/vorngateway/abtestingservice/sdk-request/get-config";
  request.jsonBody = JsonUtil::Dump(_body);
  return JsonUtil::FromJson<ConfigResponse>(PostForAnswer(request));
}

}  // namespace quandrel::publisher
