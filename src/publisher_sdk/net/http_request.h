#pragma once

#include <chrono>
#include <map>
#include <string>

#include "platform/http_client.h"
#include "publisher_sdk/actions/start_action.h"

namespace quandrel::publisher {

// Sends through the run's shared client. Throws unless the answer's status is a success.
std::string Fetch(HttpCall call);

// One exchange, which blocks the thread that invokes it. The result is the answer's text.
class HttpRequest : public StartActionOf<std::string> {
 public:
  void Invoke() override;

  std::string url;
  std::string requestType = "GET";
  std::map<std::string, std::string> headers;
  std::string jsonBody;  // sent unless it is blank
  std::chrono::milliseconds timeout = std::chrono::seconds(100);
  bool httpVersion2 = false;
};

// Posts the request and returns the answer's text. Throws on failure, and on an empty answer.
std::string PostForAnswer(HttpRequest& request);

// Whether a well-known site answers.
class NetCheckRequest : public StartActionOf<bool> {
 public:
  NetCheckRequest();  // on the main thread: it asks for the device's language
  void Invoke() override;
  bool Done() const override { return StartAction::Done() || Exception(); }

  std::string probeUrl;
  int timeoutMs = 10000;
};

// Downloads to a file in the background. It must be owned by a shared_ptr.
class FileGetRequest : public StartAction {
 public:
  FileGetRequest(std::string url, std::string destination)
      : _url(std::move(url)), _destination(std::move(destination)) {}

  void Invoke() override;
  int Progress() const { return _progress; }  // 0 to 100

 private:
  void Download();

  const std::string _url, _destination;
  std::atomic<int> _progress = 0;
};

}  // namespace quandrel::publisher
