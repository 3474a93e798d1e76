/*
 * Holds the switches and addresses for sending analytics. The fields start with defaults, Read
 * goes through the configuration values, and AnalyticConfigs hands out the result as a shared,
 * read-only object.
 */
#pragma once

#include <memory>
#include <string>

#include "publisher_sdk/config/zorvin_config.h"
#include "publisher_sdk/host/client_context.h"

namespace quandrel::publisher {

struct AnalyticConfig {
  bool zCoreAnalyticShouldNotSendLogToServer = false;
  bool zCoreAnalyticTesting = false;  // every message also goes to the test addresses
  // Built when the object is constructed, so the ClientContext must have its analyticsUrl by then.
  std::string zCoreAnalyticTestingSingleUrl =
      ClientContext::Instance().analyticsUrl + "/fake/event-log-v2";
  std::string zCoreAnalyticTestingBatchUrl =
      ClientContext::Instance().analyticsUrl + "/batch/fake/event-log-v2";
  bool zCoreAnalyticTestHttpV2 = false;

  void Read(const ConfigValues& values) {
    // The quoted keys are the configuration's own names; renaming a field must leave them alone.
    values.Read("zCoreAnalyticShouldNotSendLogToServer", zCoreAnalyticShouldNotSendLogToServer);
    values.Read("zCoreAnalyticTesting", zCoreAnalyticTesting);
    values.Read("zCoreAnalyticTestingSingleUrl", zCoreAnalyticTestingSingleUrl);
    values.Read("zCoreAnalyticTestingBatchUrl", zCoreAnalyticTestingBatchUrl);
    values.Read("zCoreAnalyticTestHttpV2", zCoreAnalyticTestHttpV2);
  }
};

struct AnalyticConfigs {
  // Always the configuration in force.
  static std::shared_ptr<const AnalyticConfig> Instance() {
    // To read several fields from the same configuration, hold on to one result, as
    // LogWrapper::Send does.
    return ZorvinConfig::Instance<AnalyticConfig>();
  }
};

}  // namespace quandrel::publisher
