/*
 * Forwards older names to the player and device repositories. Neither struct keeps state of its
 * own, so a value set here is the one that callers of the repositories read. PlayerParams inherits
 * privately, which hides whatever isn't named in a using line or wrapped below.
 */
#pragma once

#include "publisher_sdk/repos/z_device_info_repo.h"
#include "publisher_sdk/repos/z_player_info_repo.h"

namespace quandrel::publisher {

// Two older views of the repositories, for code written against them.

struct PlayerParams : private ZPlayerInfoRepo {
  using ZPlayerInfoRepo::AbTestingValue;
  using ZPlayerInfoRepo::AbTestingVariable;
  using ZPlayerInfoRepo::AccountID;
  using ZPlayerInfoRepo::FirstLoginDate;
  using ZPlayerInfoRepo::MaxPassedLevel;
  using ZPlayerInfoRepo::SessionId;
  using ZPlayerInfoRepo::SetAccountID;
  using ZPlayerInfoRepo::SetMaxPassedLevel;

  // These four share their counters with ZPlayerInfoRepo::Ad, including what IncrementAdCount
  // adds.
  static int InterstitialAdCount() { return Ad::AdCountOf(Ad::Type::Interstitial); }
  static void SetInterstitialAdCount(int count) { Ad::SetAdCountOf(Ad::Type::Interstitial, count); }
  static int RewardAdCount() { return Ad::AdCountOf(Ad::Type::Reward); }
  static void SetRewardAdCount(int count) { Ad::SetAdCountOf(Ad::Type::Reward, count); }
};

// The first call that needs the device repository also builds it, so the main-thread rule for its
// first use applies here too.
struct ZDeviceInfo {
  static std::string GameId() { return ZDeviceInfoRepo::Instance().packageName; }
  static std::string GameName() { return ZDeviceInfoRepo::Instance().gameName; }
  static std::string Platform() { return ZDeviceInfoRepo::Instance().platform; }
  static std::string AppVersion() { return ZDeviceInfoRepo::Instance().appVersion; }
  static std::string SdkCoreVersion() { return ZDeviceInfoRepo::Instance().sdkCoreVersion; }
  static std::string DeviceName() { return ZDeviceInfoRepo::Instance().deviceName; }
  static std::string DeviceId() { return ZDeviceInfoRepo::DeviceId(); }
  static DateTime FirstLogInDateTime() { return ZPlayerInfoRepo::FirstLogInDateTime(); }
  // Reading this can also write: if no first login is stored yet, the current time becomes it.
  static int64_t FirstLogInMillis() { return ZPlayerInfoRepo::FirstLogInMillis(); }
};

}  // namespace quandrel::publisher
