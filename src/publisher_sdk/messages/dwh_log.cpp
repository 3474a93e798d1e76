/*
 * Turns each call into one message object and sends it at once. The forms that take maxPassedLevel
 * set the level and then call the plain form, in that order, because a message copies the player's
 * highest passed level while it is being constructed. The messages are temporaries, which is
 * enough because Send queues a copy.
 */
#include "publisher_sdk/messages/dwh_log.h"

#include "publisher_sdk/messages/custom_logs.h"
#include "publisher_sdk/messages/report_logs.h"
#include "publisher_sdk/messages/z_ad_log.h"
#include "publisher_sdk/messages/z_funnel_log.h"
#include "publisher_sdk/messages/z_level_log.h"
#include "publisher_sdk/messages/z_resource_log.h"
#include "publisher_sdk/repos/player_params.h"

namespace quandrel::publisher {

// This form leaves precision, country, network, mediation and revenue null, so those keys are not
// sent.
void DWHLog::AdsLog(AdType type, Text adWhere) { ZAdLog(type, adWhere).Send(); }

void DWHLog::AdsLog(AdType type, Text adWhere, Text adPrecision, Text adCountry, double adRev,
                    Text adNetwork, Text adMediation) {
  ZAdLog(type, adWhere, adPrecision, adCountry, adRev, adNetwork, adMediation).Send();
}

void DWHLog::AdsLog(int maxPassedLevel, AdType type, Text adWhere) {
  PlayerParams::SetMaxPassedLevel(maxPassedLevel);
  AdsLog(type, adWhere);
}

void DWHLog::FunnelLog(Text funnelName, Text action, int priority) {
  // The unfiltered class: a repeated or out-of-order step is logged as an error and still sent.
  ZFunnelLog(funnelName, action, priority).Send();
}

void DWHLog::FunnelLog(int maxPassedLevel, Text funnelName, Text action, int priority) {
  PlayerParams::SetMaxPassedLevel(maxPassedLevel);
  FunnelLog(funnelName, action, priority);
}

void DWHLog::LevelLog(int level, Span duration, int wave, Text difficulty, LevelStatus status) {
  // wave is a plain int here, so the message has one even when it is 0.
  ZLevelLog(level, difficulty, status, duration, wave).Send();
}

void DWHLog::PropertyLog(Text name, Text value, int priority) {
  ZPropertyLog(name, value, priority).Send();
}

void DWHLog::PropertyLog(int maxPassedLevel, Text name, Text value, int priority) {
  PlayerParams::SetMaxPassedLevel(maxPassedLevel);
  PropertyLog(name, value, priority);
}

void DWHLog::ResourceLog(FlowType flowType, Text itemType, Text itemId, Text currency,
                         int64_t amount) {
  // The constructor takes currency before itemId. Both are strings, so a swap would still compile.
  ZResourceLog(flowType, itemType, currency, itemId, amount).Send();
}

void DWHLog::ResourceLog(int maxPassedLevel, FlowType flowType, Text itemType, Text itemId,
                         Text currency, int64_t amount) {
  PlayerParams::SetMaxPassedLevel(maxPassedLevel);
  ResourceLog(flowType, itemType, itemId, currency, amount);
}

void DWHLog::SessionLog(Span sessionTime, Text gameMode) {
  // Constructing the message already adds the time to the mode's stored total, so call this once
  // for a stretch of play.
  ZSessionLog(gameMode, sessionTime).Send();
}

void DWHLog::SessionLog(int maxPassedLevel, Span sessionTime, Text gameMode) {
  PlayerParams::SetMaxPassedLevel(maxPassedLevel);
  SessionLog(sessionTime, gameMode);
}

}  // namespace quandrel::publisher
