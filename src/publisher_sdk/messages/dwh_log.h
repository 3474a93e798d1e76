#pragma once

#include <chrono>
#include <string>

#include "publisher_sdk/concurrency/z_singleton.h"
#include "publisher_sdk/messages/plain_log.h"

namespace quandrel::publisher {

// An older way to send messages, for code written against it: one call builds and sends one.
// The forms that take `maxPassedLevel` first raise the player's highest passed level to it.
class DWHLog : public ZSingleton<DWHLog> {
 public:
  using AdType = ZorvinAnalytics::AdType;
  using Span = std::chrono::duration<double>;
  using Text = const std::string&;

  static DWHLog& Log() { return Instance(); }

  void ActionLog(Text /*actionName*/) {}
  void AdsLog(AdType type, Text adWhere);
  void AdsLog(AdType type, Text adWhere, Text adPrecision, Text adCountry, double adRev,
              Text adNetwork, Text adMediation);
  void AdsLog(int maxPassedLevel, AdType type, Text adWhere);
  void FunnelLog(Text funnelName, Text action, int priority);
  void FunnelLog(int maxPassedLevel, Text funnelName, Text action, int priority);
  void LevelLog(int level, Span duration, int wave, Text difficulty, LevelStatus status);
  void PropertyLog(Text name, Text value, int priority);
  void PropertyLog(int maxPassedLevel, Text name, Text value, int priority);
  void ResourceLog(FlowType flowType, Text itemType, Text itemId, Text currency, int64_t amount);
  void ResourceLog(int maxPassedLevel, FlowType flowType, Text itemType, Text itemId, Text currency,
                   int64_t amount);
  void SessionLog(Span sessionTime, Text gameMode);
  void SessionLog(int maxPassedLevel, Span sessionTime, Text gameMode);
};

using DwhLogCache = DWHLog;
using DwhSimplifyLog = DWHLog;

}  // namespace quandrel::publisher
