#include "publisher_sdk/delivery/log_send_service.h"

#include "engine/base/log.h"
#include "publisher_sdk/actions/repeat_action.h"
#include "publisher_sdk/data/z_data_pool.h"
#include "publisher_sdk/delivery/analytic_config.h"
#include "publisher_sdk/host/host_events.h"
#include "publisher_sdk/messages/log_json.h"

namespace quandrel::publisher {
namespace {

constexpr std::chrono::seconds kFlushDelay(15);

}  // namespace

SendQueue::SendQueue(std::string storageKey) : _storageKey(std::move(storageKey)) {
  TakeParked();
  HostEvents& events = HostEvents::Instance();
  events.OnGameStop.Subscribe([this] { Park(); });
  events.OnQuitWhileStopped.Subscribe([this] { Park(); });
  events.OnGameContinue.Subscribe([this] { Unpark(); });
}

// What was parked at the last stop. A text that can't all be read is kept aside in the data
// file, as it was, rather than lose the messages that could not be read.
void SendQueue::TakeParked() {
  ZDataPool& pool = ZDataPool::Instance();
  const auto held = pool.Lock(_storageKey);
  if (!pool.HasKey(_storageKey)) return;
  const std::optional<Json> stored = pool.Get<Json>(_storageKey);
  const bool isList = stored && stored->is_array();
  const std::vector<Message> messages = isList ? FromStoredList(*stored) : std::vector<Message>();
  const bool readWhole =
      stored && (stored->is_null() || (isList && messages.size() == stored->size()));
  if (!readWhole) {
    LogWarning("the messages queued under {} can't all be read: kept in the data file as {}",
               _storageKey, pool.CopyAside(_storageKey));
  }
  Requeue(messages);
  pool.Save(_storageKey, Json());
}

void SendQueue::Enqueue(Message message) {
  const std::lock_guard lock(_mutex);
  _waitingQueue.Enqueue(std::move(message));
  // Not before the first message is in, or the first run could miss it and sleep.
  std::call_once(_flushing,
                 [this] { ScheduleNew<RepeatAction>([this] { Flush(); }, kFlushDelay); });
}

void SendQueue::Flush() {
  const std::vector<Message> batch = _waitingQueue.Snapshot();
  if (batch.empty() || !IsSwitchedOn()) return;
  std::vector<DataWrapper> envelopes;
  for (const Message& message : batch) envelopes.push_back(message->Wrap());
  Post(envelopes);

  // While the answer was awaited, any of these may have been dropped or parked, and others queued.
  const std::lock_guard lock(_mutex);
  size_t wereParked = 0;
  for (const Message& message : batch) {
    _waitingQueue.Remove(message);
    wereParked += std::erase(_parked, message);
  }
  if (wereParked > 0) StoreParked();
}

void SendQueue::Park() {
  const std::lock_guard lock(_mutex);
  std::ranges::move(_waitingQueue.Clear(), std::back_inserter(_parked));
  if (_parked.size() > kLimit + 1) _parked.erase(_parked.begin(), _parked.end() - (kLimit + 1));
  StoreParked();
}

void SendQueue::Unpark() {
  const std::lock_guard lock(_mutex);
  std::ranges::move(_waitingQueue.Clear(), std::back_inserter(_parked));
  Requeue(std::exchange(_parked, {}));
  ZDataPool::Instance().Save(_storageKey, Json());
}

// One by one, so that the limit holds.
void SendQueue::Requeue(const std::vector<Message>& messages) {
  for (const Message& message : messages) _waitingQueue.Enqueue(message);
}

void SendQueue::StoreParked() const {
  ZDataPool::Instance().Save(_storageKey, ToStoredList(_parked));
}

void LogSendService::Post(const std::vector<DataWrapper>& envelopes) const {
  BatchWrapper(envelopes).Send();
}

bool TestLogSendService::IsSwitchedOn() const {
  return AnalyticConfigs::Instance()->zCoreAnalyticTesting;
}

void TestLogSendService::Post(const std::vector<DataWrapper>& envelopes) const {
  BatchTestWrapper(envelopes).Send();
}

}  // namespace quandrel::publisher
