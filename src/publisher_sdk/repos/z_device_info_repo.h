#pragma once

#include <string>

#include "publisher_sdk/concurrency/z_singleton.h"

namespace quandrel::publisher {

// The device as the publisher's services see it, fixed for the run. First used on the main thread.
struct ZDeviceInfoRepo : ZSingleton<ZDeviceInfoRepo> {
  ZDeviceInfoRepo();

  static void Init() { Instance(); }
  // The same for the life of the installation.
  static std::string DeviceId() { return Instance().deviceId; }

  std::string packageName;
  std::string gameName;
  std::string platform = "android";  // the only build of the game that the services know
  std::string appVersion;
  std::string sdkCoreVersion = "2.2.4";
  std::string deviceName;
  std::string deviceId;
  std::string deviceOs;
  std::string deviceModel;
  int screenWidth;
  int screenHeight;
  float screenDpi;
  std::string deviceGpu;
  std::string deviceCpu;
  std::string language;
  std::string idfv;
};

}  // namespace quandrel::publisher
