#include "publisher_sdk/config/zorvin_config.h"

#include "publisher_sdk/actions/chain_action.h"
#include "publisher_sdk/concurrency/z_concurrent_dict.h"
#include "publisher_sdk/concurrency/z_singleton.h"
#include "publisher_sdk/config/config_request.h"

namespace quandrel::publisher {
namespace {

struct State : ZSingleton<State> {
  ZConcurrentDict<std::type_index, std::shared_ptr<const void>> cache;
  std::atomic<ExecState> updateFromNet = ExecState::NotStarted;
  ZEvent onUpdateFromNet;
};

// The service's values are typed by whoever entered them, so "true" and true must both do.
std::optional<std::string> TextOf(const ConfigResponse& response, const char* name) {
  const Json value = response.configs.value(name, Json());
  if (value.is_null()) return std::nullopt;
  if (value.is_structured()) throw ZSdkException(fmt::format("{} is not a plain value", name));
  return value.is_string() ? value.get<std::string>() : JsonUtil::Dump(value);
}

template <class T>
T Converted(std::optional<T> value, const char* name, const std::string& text) {
  if (!value) throw ZSdkException(fmt::format("{} can't be \"{}\"", name, text));
  return *value;
}

}  // namespace

void ConfigValues::Read(const char* name, bool& field) const {
  const auto text = TextOf(_response, name);
  if (!text) return;
  const std::optional<int> number = ParseInt(*text);
  field = number ? *number != 0 : Converted(ParseBool(ToLower(Trim(*text))), name, *text);
}

void ConfigValues::Read(const char* name, int& field) const {
  if (const auto text = TextOf(_response, name)) field = Converted(ParseInt(*text), name, *text);
}

void ConfigValues::Read(const char* name, std::string& field) const {
  field = TextOf(_response, name).value_or(field);
}

std::optional<std::string> ZorvinConfig::RunningAbTesting() {
  return ZConfigRepo::Current()->runningAbTesting;
}
std::string ZorvinConfig::AbTestingString() { return ZConfigRepo::Current()->AbTestingString(); }
ExecState ZorvinConfig::UpdateFromNet() { return State::Instance().updateFromNet; }
ZEvent& ZorvinConfig::OnUpdateFromNet() { return State::Instance().onUpdateFromNet; }

void ZorvinConfig::Fetch() {
  State& state = State::Instance();
  state.updateFromNet = ExecState::Processing;
  try {
    ZConfigRepo::Save(ConfigRequest().Connect());
    state.cache.Clear();
    state.updateFromNet = ExecState::Succeed;
    ScheduleNew<MainThreadAction>([] { OnUpdateFromNet().Raise(); });
  } catch (const std::exception& failure) {
    LogDebug("no configuration from the publisher: {}", failure.what());
    state.updateFromNet = ExecState::Failed;
  }
}

ZorvinConfig::Untyped ZorvinConfig::Cached(std::type_index type, Untyped (*create)()) {
  return *State::Instance().cache.ComputeIfAbsent(type, create).second;
}

bool ZorvinConfig::TryRead(const std::function<void(const ConfigValues&)>& read) {
  try {
    read(ConfigValues(*ZConfigRepo::Current()));
    return true;
  } catch (const std::exception& failure) {
    LogError("the publisher's configuration: {}", failure.what());
    return false;
  }
}

}  // namespace quandrel::publisher
