#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "publisher_sdk/concurrency/z_queue.h"
#include "publisher_sdk/concurrency/z_singleton.h"
#include "publisher_sdk/delivery/log_wrapper.h"

namespace quandrel::publisher {

// Messages waiting for the service. They go out in a batch every 15 seconds and leave only when it
// is answered. While the app is stopped they are parked in the data pool, and so in the data file.
class SendQueue {
 public:
  using Message = std::shared_ptr<const PlainLog>;

  virtual ~SendQueue() = default;
  void Enqueue(Message message);  // any thread

 protected:
  explicit SendQueue(std::string storageKey);
  virtual bool IsSwitchedOn() const { return true; }
  virtual void Post(const std::vector<DataWrapper>& envelopes) const = 0;

 private:
  void TakeParked();
  void Flush();
  void Park();
  void Unpark();
  void Requeue(const std::vector<Message>& messages);
  void StoreParked() const;

  static constexpr size_t kLimit = 100;  // which lets 101 wait

  const std::string _storageKey;
  std::once_flag _flushing;
  std::mutex _mutex;  // so that no message is in both lists or in neither
  ZLimitQueue<Message> _waitingQueue{kLimit};
  std::vector<Message> _parked;
};

class LogSendService : public SendQueue, public ZSingleton<LogSendService> {
 public:
  LogSendService() : SendQueue("Request_Queue") {}

 private:
  void Post(const std::vector<DataWrapper>& envelopes) const override;
};

class TestLogSendService : public SendQueue, public ZSingleton<TestLogSendService> {
 public:
  TestLogSendService() : SendQueue("Request_Queue_Test") {}

 private:
  bool IsSwitchedOn() const override;
  void Post(const std::vector<DataWrapper>& envelopes) const override;
};

}  // namespace quandrel::publisher
