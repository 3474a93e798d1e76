/*
 * Posts messages to the analytics service and logs what it rejects. Send is the common path: it
 * takes the address and body from the derived class, waits for the answer and hands it to
 * ValidateResponse. JSON is nested as text on the way: a message is a string inside its envelope,
 * and an envelope is a string inside a batch.
 */
#include "publisher_sdk/delivery/log_wrapper.h"

#include "publisher_sdk/delivery/analytic_config.h"
#include "publisher_sdk/messages/log_json.h"
#include "publisher_sdk/net/http_request.h"
#include "publisher_sdk/repos/z_device_info_repo.h"

namespace quandrel::publisher {
namespace {

// Of UTF-8 text: the ASCII controls, and U+0080 to U+009F.
std::string WithoutControlCharacters(std::string_view text) {
  std::string clean;
  for (const unsigned char byte : text) {
    // U+0085 is the bytes C2 85: the C2 has already been kept and must go too. After another lead
    // byte, as in C3 80, the byte belongs to a printable letter and stays.
    if (byte >= 0x80 && byte <= 0x9f && clean.ends_with('\xc2')) {
      clean.pop_back();
    } else if (byte >= ' ' && byte != 0x7f) {
      clean += static_cast<char>(byte);
    }
  }
  return clean;
}

std::string TextOf(const Json& object, const char* name) {
  // A missing or null member gives "", while a value that is not a string throws.
  return JsonUtil::Decode<std::optional<std::string>>(object.value(name, Json())).value_or("");
}

void LogRejection(const std::string& what, const std::string& reason) {
  LogError("{} has been sent failed with the response of: {}", what, reason);
}

}  // namespace

void LogWrapper::Send() const {
  const auto config = AnalyticConfigs::Instance();
  if (config->zCoreAnalyticShouldNotSendLogToServer) return;

  HttpRequest request;
  request.url = URL();
  request.jsonBody = Body();
  request.timeout = std::chrono::seconds(60);
  request.httpVersion2 = config->zCoreAnalyticTestHttpV2;
  // Control characters go first because DataWrapper compares the whole answer, and a trailing
  // newline would look like a rejection.
  ValidateResponse(WithoutControlCharacters(PostForAnswer(request)));
}

DataWrapper::DataWrapper(const PlainLog& message, std::string event)
    : DataWrapper(JsonUtil::Dump(ToDictionary(message)), message.CreatedTime(), std::move(event)) {}

DataWrapper::DataWrapper(std::string data, int64_t clientSendTime, std::string event)
    : clientSendTime(clientSendTime), event(std::move(event)) {
  // The member belongs to the base class, so it can't be in the initializer list, and the
  // parameter hides its name.
  this->data = std::move(data);
}

std::string DataWrapper::URL() const {
  return ClientContext::Instance().analyticsUrl + "/event-log-v2";
}

std::string DataWrapper::Body() const {
  const ZDeviceInfoRepo& device = ZDeviceInfoRepo::Instance();
  // URL() is virtual, so a TestWrapper writes its own address into the body.
  return JsonUtil::Dump({{"data", data},
                         {"clientSendTime", clientSendTime},
                         {"event", event},
                         {"packageName", device.packageName},
                         {"platform", device.platform},
                         {"URL", URL()}});
}

void DataWrapper::ValidateResponse(const std::string& answer) const {
  if (answer != "Request processed successfully.") LogRejection(event, answer);
}

std::string TestWrapper::URL() const {
  return AnalyticConfigs::Instance()->zCoreAnalyticTestingSingleUrl;
}

BatchWrapper::BatchWrapper(const std::vector<DataWrapper>& envelopes) {
  // Starts as an array so that no envelopes give "[]" and not "null".
  Json texts = Json::array();
  for (const DataWrapper& envelope : envelopes) texts.push_back(envelope.Body());
  data = JsonUtil::Dump(texts);
}

std::string BatchWrapper::URL() const {
  return ClientContext::Instance().analyticsUrl + "/batch/event-log-v2";
}

void BatchWrapper::ValidateResponse(const std::string& answer) const {
  // An answer without "errors" logs no rejection. One that can't be read ends the loop without
  // making Send throw, so SendQueue::Flush still removes the batch.
  Swallowing([&] {
    for (const Json& error : JsonUtil::Parse(answer).value("errors", Json::array())) {
      LogRejection(TextOf(error, "data"), TextOf(error, "exception"));
    }
  });
}

std::string BatchTestWrapper::URL() const {
  return AnalyticConfigs::Instance()->zCoreAnalyticTestingBatchUrl;
}

}  // namespace quandrel::publisher
