#include "publisher_sdk/data/json_util.h"

namespace quandrel::publisher {

Json JsonUtil::Parse(std::string_view text) {
  // Copying and writing a value recurse, so a deep enough answer would overflow the stack.
  constexpr int kMaxDepth = 64;
  return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxDepth) throw ZSdkException("JSON nested too deeply");
    return true;
  });
}

std::string JsonUtil::Dump(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace quandrel::publisher
