#pragma once

#include "publisher_sdk/actions/sequence.h"
#include "publisher_sdk/net/http_request.h"

namespace quandrel::publisher {

// An HTTP request as a sequence, for the main thread, which it never blocks. Its last value is the
// answer's text.
class HttpSequence : public SequenceOf<std::string> {
 public:
  HttpSequence(std::string requestType, std::string url,
               std::map<std::string, std::string> headers = {}, std::string jsonBody = {});

 private:
  Steps Body() override;
  void OnException(std::exception_ptr failure) override { Record(failure); }

  const std::shared_ptr<HttpRequest> _request = std::make_shared<HttpRequest>();
};

}  // namespace quandrel::publisher
