#include "publisher_sdk/config/z_config_repo.h"

#include <mutex>

#include "publisher_sdk/data/z_data_pool.h"

namespace quandrel::publisher {
namespace {

constexpr const char* kConfigKey = "ZORVIN_CONFIG_VER_2_";

struct Held : ZSingleton<Held> {
  std::mutex mutex;
  std::shared_ptr<const ConfigResponse> response = std::make_shared<ConfigResponse>(
      ZDataPool::Instance().GetOrSet(kConfigKey, ConfigResponse()));
};

std::string TextOf(const Json& value) {
  if (value.is_null()) return {};
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  if (value.is_number_float()) return fmt::format("{}", value.get<double>());
  return JsonUtil::Dump(value);
}

template <class T>
T MemberOf(const Json& object, const char* name) {
  return JsonUtil::Decode<std::optional<T>>(object.value(name, Json())).value_or(T());
}

}  // namespace

Json ConfigResponse::TestingConfigs() const {
  Json testing = Json::object();
  for (const std::string& name : abTestingFields) testing[name] = configs.value(name, Json());
  return testing;
}

Json ConfigResponse::NonTestConfigs() const {
  Json others = configs;
  for (const std::string& name : abTestingFields) others.erase(name);
  return others;
}

std::string ConfigResponse::AbTestingString() const {
  const Json testing = TestingConfigs();
  std::string text;
  for (const auto& [name, value] : testing.items()) {
    text += fmt::format("{}{}:{}", text.empty() ? "" : "_", name, TextOf(value));
  }
  return text;
}

void to_json(Json& json, const ConfigResponse& response) {
  json = {{"runningAbTesting", JsonUtil::Encode(response.runningAbTesting)},
          {"abTestingFields", response.abTestingFields},
          {"campaignMeta", response.campaignMeta},
          {"configs", response.configs}};
}

void from_json(const Json& json, ConfigResponse& response) {
  response.runningAbTesting =
      JsonUtil::Decode<std::optional<std::string>>(json.value("runningAbTesting", Json()));
  response.abTestingFields = MemberOf<std::vector<std::string>>(json, "abTestingFields");
  response.campaignMeta = MemberOf<std::map<std::string, bool>>(json, "campaignMeta");
  response.configs = MemberOf<Json::object_t>(json, "configs");
}

std::shared_ptr<const ConfigResponse> ZConfigRepo::Current() {
  Held& held = Held::Instance();
  const std::lock_guard lock(held.mutex);
  return held.response;
}

void ZConfigRepo::Save(const ConfigResponse& response) {
  Held& held = Held::Instance();
  const std::lock_guard lock(held.mutex);
  held.response = std::make_shared<ConfigResponse>(response);
  ZDataPool::Instance().Save(kConfigKey, response);
}

}  // namespace quandrel::publisher
