#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "publisher_sdk/messages/plain_log.h"

namespace quandrel::publisher {

// Something to post to the analytics service.
class LogWrapper {
 public:
  virtual ~LogWrapper() = default;

  virtual std::string URL() const = 0;
  virtual std::string Body() const = 0;
  // Blocks, and throws unless the service answers. With sending switched off it does nothing.
  void Send() const;

  std::string data;

 protected:
  // Logs what the service rejected. Nothing rejected is sent again.
  virtual void ValidateResponse(const std::string& answer) const = 0;
};

// One message in its envelope.
class DataWrapper : public LogWrapper {
 public:
  explicit DataWrapper(const PlainLog& message) : DataWrapper(message, message.Event()) {}
  DataWrapper(const PlainLog& message, std::string event);
  DataWrapper(std::string data, int64_t clientSendTime, std::string event);

  std::string URL() const override;
  std::string Body() const override;

  int64_t clientSendTime;  // when the message was made
  std::string event;

 protected:
  void ValidateResponse(const std::string& answer) const override;
};

class TestWrapper : public DataWrapper {
 public:
  using DataWrapper::DataWrapper;
  std::string URL() const override;
};

// An array of envelopes, each as a JSON text.
class BatchWrapper : public LogWrapper {
 public:
  explicit BatchWrapper(const std::vector<DataWrapper>& envelopes);

  std::string URL() const override;
  std::string Body() const override { return data; }

 protected:
  void ValidateResponse(const std::string& answer) const override;
};

class BatchTestWrapper : public BatchWrapper {
 public:
  using BatchWrapper::BatchWrapper;
  std::string URL() const override;
};

}  // namespace quandrel::publisher
