/*
 * Keeps the last known advertising id in the data pool and copies a newly read one into the
 * player's extra properties.
 */
#include "publisher_sdk/repos/zorvin_advertising_id.h"

#include "platform/device.h"
#include "publisher_sdk/data/z_data_pool.h"
#include "publisher_sdk/repos/z_player_info_repo.h"

namespace quandrel::publisher {
namespace {

constexpr const char* kKey = "zorvin_analytics_advertising_id";

}  // namespace

std::string ZorvinAdvertisingId::Value() {
  return ZDataPool::Instance().GetOrSet(kKey, std::string());
}

void ZorvinAdvertisingId::Refresh() {
  const std::optional<std::string>& id = Device::Facts().advertisingId;
  // When the platform gives no id, the stored one is saved back, so a known id isn't lost.
  ZDataPool::Instance().Save(kKey, id.value_or(Value()));
  if (id) ZPlayerInfoRepo::SelfDefine::AddProperty("advertisingId", *id);
}

}  // namespace quandrel::publisher
