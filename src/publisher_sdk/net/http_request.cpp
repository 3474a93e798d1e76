/*
 * Runs HTTP calls through one shared client and keeps their outcome in action objects. Everything
 * here goes through Fetch, which turns a missing client or a failed status into an exception, and
 * the Invoke methods call it inside Attempt. HttpRequest and NetCheckRequest work on the calling
 * thread, while FileGetRequest moves its work to the worker pool.
 */
#include "publisher_sdk/net/http_request.h"

#include "engine/base/text.h"
#include "platform/device.h"
#include "platform/safe_file.h"
#include "publisher_sdk/concurrency/worker_pool.h"
#include "publisher_sdk/host/client_context.h"
#include "publisher_sdk/host/z_sdk_exception.h"

namespace quandrel::publisher {
namespace {

const char* ProbeSiteFor(std::string_view locale) {
  if (locale.starts_with("fa")) return "https://ut.ac.ir/";
  if (locale.starts_with("zh")) return "https://www.tsinghua.edu.cn/";
  return "https://www.debian.org/";
}

}  // namespace

std::string Fetch(HttpCall call) {
  HttpClient* client = ClientContext::Instance().http.get();
  if (client == nullptr) throw ZSdkException("no service address was given");
  HttpAnswer answer = client->Send(std::move(call));
  if (!answer.Succeeded()) throw ZSdkException(HttpStatusName(answer.status) + answer.body);
  return std::move(answer.body);
}

void HttpRequest::Invoke() {
  HttpCall call{.method = requestType,
                .url = url,
                .headers = headers,
                .timeout = timeout,
                .http2 = httpVersion2};
  // A body of nothing but spaces counts as none, so it gets no content type either. emplace leaves
  // a Content-Type that the caller has set as it is.
  if (!Trim(jsonBody).empty()) {
    call.body = jsonBody;
    call.headers.emplace("Content-Type", "application/json");
  }
  Attempt([&] { SetResult(Fetch(std::move(call))); });
}

std::string PostForAnswer(HttpRequest& request) {
  request.requestType = "POST";
  std::optional<std::string> answer = request.InvokeAndGet();
  if (!answer) std::rethrow_exception(request.Exception());
  if (answer->empty()) throw ZSdkException("an empty answer from " + request.url);
  return std::move(*answer);
}

NetCheckRequest::NetCheckRequest() : probeUrl(ProbeSiteFor(Device::Facts().locale)) {}

void NetCheckRequest::Invoke() {
  // The result is false before the probe starts, so a failed Fetch leaves that answer in place.
  // Done then holds as well, since it accepts an exception.
  SetResult(false);
  Attempt([this] {
    Fetch({.url = probeUrl, .timeout = std::chrono::milliseconds(timeoutMs), .keepAlive = false});
    SetResult(true);
  });
}

void FileGetRequest::Invoke() {
  // The captured shared_ptr keeps this object alive until the download ends, even if the caller
  // drops it.
  WorkerPool::Instance().Run(
      [this, keptAlive = shared_from_this()] { Attempt([this] { Download(); }); });
}

void FileGetRequest::Download() {
  // Progress stops at 99 while bytes arrive, because the file isn't written yet. Only a successful
  // ReplaceFile lets it reach 100.
  const auto report = [this](int percent) { _progress = std::min(percent, 99); };
  const std::string contents = Fetch({.url = _url, .onProgress = report});
  if (const std::error_code error = ReplaceFile(_destination, contents)) {
    throw ZSdkException("can't write " + _destination + ": " + error.message());
  }
  _progress = 100;
}

}  // namespace quandrel::publisher
