/*
 * Fills the common facts when a message is constructed and queues a copy when it is sent.
 * Construction reads the player, device and session stores and takes the event's next apiId, so it
 * has a lasting effect even if Send is not called. Fields joins a class's own fields with the
 * common ones into the single list that sending and storing share.
 */
#include "publisher_sdk/messages/plain_log.h"

#include "platform/uuid.h"
#include "publisher_sdk/data/z_data_pool.h"
#include "publisher_sdk/delivery/analytic_config.h"
#include "publisher_sdk/delivery/log_send_service.h"
#include "publisher_sdk/messages/log_json.h"
#include "publisher_sdk/reports/play_time_check_service.h"
#include "publisher_sdk/reports/retention_check_service.h"
#include "publisher_sdk/repos/z_device_info_repo.h"
#include "publisher_sdk/repos/z_player_info_repo.h"

namespace quandrel::publisher {

void PlainLog::Send() {
  // With no Client running the message goes no further, though its apiId was already taken at
  // construction.
  if (!ClientContext::Instance().running) return;
  // Both queues share this one const copy, so the caller may change or destroy the message after
  // Send.
  const std::shared_ptr<const PlainLog> copy = CopyOf(*this);
  LogSendService::Instance().Enqueue(copy);
  if (AnalyticConfigs::Instance()->zCoreAnalyticTesting)
    TestLogSendService::Instance().Enqueue(copy);
}

DataWrapper PlainLog::Wrap() const { return DataWrapper(*this); }

BaseZorvinLog::BaseZorvinLog(const std::string& event) {
  using Player = ZPlayerInfoRepo;
  clientCreateDate = ZTime::CurrentTimeMillis();
  appVersion = ZDeviceInfoRepo::Instance().appVersion;
  abTestingValue = Player::AbTestingValue();
  abTestingVariable = Player::AbTestingVariable();
  retentionDay = RetentionCheckService::Retention();
  level = Player::MaxPassedLevel();
  sessionId = Player::SessionId();
  sessionUid = PlayTimeCheckService::SessionUid();
  inAppCount = Player::InApp::kCount;
  interAdCount = Player::Ad::AdCountOf(Player::Ad::Type::Interstitial);
  rewardAdCount = Player::Ad::AdCountOf(Player::Ad::Type::Reward);
  // Banner adverts are not in this sum: 3 interstitial and 2 rewarded adverts give 5.
  adCount = interAdCount + rewardAdCount;
  // Made once per message; the queued copy carries the same value.
  uuid = NewUuid();
  inAppLtv = Player::InApp::kTotal;
  maxInApp = Player::InApp::kMax;
  ltvIsoCurrencyCode = Player::InApp::kCurrency;
  adLtv = Player::Ad::AdLtv();
  sessionsSum = PlayTimeCheckService::SessionsSum();
  activeDays = Player::ActiveDays();
  // Each event name has its own stored counter. With nothing stored, -1 + 1 gives 0; the next
  // message gets 0 + 1 = 1.
  apiId = ZDataPool::Instance().Compute<int>(event + "app_id",
                                             [](auto last) { return last.value_or(-1) + 1; });
}

// The pointers lead into this object, so the list is valid only while the message lives.
// clientCreateDate is marked kIgnore: the data file keeps it, but the sent object leaves it out.
LogFields BaseZorvinLog::Fields() {
  const LogFields common = {{"appVersion$", &appVersion},
                            {"abTestingValue$", &abTestingValue, kRemoveIfNull},
                            {"abTestingVariable$", &abTestingVariable, kRemoveIfNull},
                            {"retentionDay$", &retentionDay},
                            {"level$", &level},
                            {"sessionId", &sessionId},
                            {"sessionUid", &sessionUid},
                            {"inAppCount", &inAppCount},
                            {"adCount", &adCount},
                            {"interAdCount", &interAdCount},
                            {"rewardAdCount", &rewardAdCount},
                            {"uuid", &uuid},
                            {"inAppLtv", &inAppLtv},
                            {"maxInApp", &maxInApp},
                            {"ltvIsoCurrencyCode", &ltvIsoCurrencyCode},
                            {"adLtv", &adLtv, kRemoveIfNull},
                            {"sessionsSum", &sessionsSum},
                            {"activeDays", &activeDays},
                            {"apiId", &apiId},
                            {"clientCreateDate", &clientCreateDate, kIgnore}};
  LogFields fields = OwnFields();
  fields.insert(fields.end(), common.begin(), common.end());
  return fields;
}

}  // namespace quandrel::publisher
