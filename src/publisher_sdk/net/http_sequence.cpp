/*
 * Starts a blocking HttpRequest on a worker thread and checks it once a frame until it ends, then
 * yields its text or rethrows its failure.
 */
#include "publisher_sdk/net/http_sequence.h"

#include "publisher_sdk/concurrency/worker_pool.h"

namespace quandrel::publisher {

HttpSequence::HttpSequence(std::string requestType, std::string url,
                           std::map<std::string, std::string> headers, std::string jsonBody) {
  _request->requestType = std::move(requestType);
  _request->url = std::move(url);
  _request->headers = std::move(headers);
  _request->jsonBody = std::move(jsonBody);
}

Steps HttpSequence::Body() {
  // The task holds its own shared_ptr, so the request outlives a sequence that is dropped midway.
  WorkerPool::Instance().Run([request = _request] { request->Invoke(); });
  while (!_request->Ended()) co_yield OneFrame();
  if (!_request->Done()) std::rethrow_exception(_request->Exception());
  co_yield *_request->Result();
}

}  // namespace quandrel::publisher
