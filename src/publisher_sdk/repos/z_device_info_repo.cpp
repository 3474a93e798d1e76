/*
 * Copies the platform's device facts once, most of them in lower case, and settles on an id for
 * the device.
 */
#include "publisher_sdk/repos/z_device_info_repo.h"

#include "platform/device.h"
#include "publisher_sdk/data/z_data_pool.h"
#include "publisher_sdk/repos/sha1.h"

namespace quandrel::publisher {
namespace {

// Three characters or fewer are refused, as is "unknown" in any case.
bool IsValidId(const std::string& id) { return id.size() > 3 && ToLower(id) != "unknown"; }

std::string CreateUniqueString(const DeviceFacts& facts) {
  return Sha1Hex(facts.model + facts.type + facts.gpu + facts.graphicsApi);
}

std::string GetDeviceId(const DeviceFacts& facts) {
  if (IsValidId(facts.secureId)) return facts.secureId;
  // A missing advertising id becomes "", which is too short to pass, so the dereference happens
  // only when there is one.
  if (IsValidId(facts.advertisingId.value_or(""))) return *facts.advertisingId;
  return CreateUniqueString(facts);
}

}  // namespace

ZDeviceInfoRepo::ZDeviceInfoRepo() {
  const DeviceFacts& facts = Device::Facts();
  packageName = ToLower(facts.appIdentifier);
  gameName = ToLower(facts.appName);
  appVersion = ToLower(facts.appVersion);
  deviceName = ToLower(facts.name);
  // The id chosen first is stored and wins on later runs, even if the platform's ids have changed
  // since.
  deviceId = ZDataPool::Instance().GetOrSet("ZDeviceInfoRepo_Device_Id", GetDeviceId(facts));
  deviceOs = ToLower(facts.os);
  deviceModel = ToLower(facts.model);
  screenWidth = facts.screenWidth;
  screenHeight = facts.screenHeight;
  screenDpi = facts.dpi;
  deviceGpu = ToLower(facts.gpu);
  deviceCpu = ToLower(facts.cpu);
  language = facts.language;
  idfv = facts.secureId;
}

}  // namespace quandrel::publisher
