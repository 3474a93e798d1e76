#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace quandrel {

struct HttpCall {
  std::string method = "GET";
  std::string url;
  std::map<std::string, std::string> headers;
  std::string body;
  std::chrono::milliseconds timeout = std::chrono::seconds(100);  // for the whole exchange
  bool http2 = false;
  bool keepAlive = true;
  std::function<void(int percent)> onProgress;
};

struct HttpAnswer {
  int status = 0;
  std::string body;

  bool Succeeded() const { return status >= 200 && status < 300; }
};

// No answer came: the address was refused, or the connection failed, timed out or was aborted.
struct HttpError : std::runtime_error {
  using runtime_error::runtime_error;
};

// "NotFound" for 404; the number itself for a status without a name.
std::string HttpStatusName(int status);

// Blocking HTTP for worker threads, any number at once, over connections that are kept and reused.
// It speaks https with certificate and host name verified. Plain http is only for loopback and for
// the hosts of `trustedUrls`, and never follows from https; each redirect is checked anew.
class HttpClient {
 public:
  explicit HttpClient(std::vector<std::string> trustedUrls = {});
  ~HttpClient();

  HttpAnswer Send(HttpCall call);  // throws HttpError
  bool Allows(const std::string& url) const;
  // Fails every call under way, within a few milliseconds, and every later one.
  void Abort() { _aborted = true; }

 private:
  class Line;

  std::unique_ptr<Line> TakeLine();
  HttpAnswer Follow(HttpCall& call, Line& line) const;

  const std::vector<std::string> _trustedUrls;
  std::atomic<bool> _aborted = false;
  std::mutex _mutex;
  std::vector<std::unique_ptr<Line>> _idleLines;
};

}  // namespace quandrel
