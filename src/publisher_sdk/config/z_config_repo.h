#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "publisher_sdk/data/json_util.h"

namespace quandrel::publisher {

// The configuration service's answer, which is also the stored form.
struct ConfigResponse {
  std::optional<std::string> runningAbTesting;
  std::vector<std::string> abTestingFields;
  std::map<std::string, bool> campaignMeta;
  Json configs = Json::object();

  Json TestingConfigs() const;  // null for a test field that has no value
  Json NonTestConfigs() const;
  std::string AbTestingString() const;  // "buttonColor:red_lives:3"
};

void to_json(Json& json, const ConfigResponse& response);
void from_json(const Json& json, ConfigResponse& response);

// The configuration in force: the last answer that arrived, in this run or an earlier one.
class ZConfigRepo {
 public:
  static std::shared_ptr<const ConfigResponse> Current();
  static void Save(const ConfigResponse& response);
};

}  // namespace quandrel::publisher
