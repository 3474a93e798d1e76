/*
 * Keeps a table of remote parameters as texts, filled with defaults first and overwritten by
 * fetched texts when OnFetchComplete runs. Get finds an entry by its key, and the entry converts
 * its text at the moment of reading. The declared type does not steer that conversion; the
 * character and word tests below do. Numeric reads may rewrite the stored text, so they are not
 * const.
 */
#include "services/remote/remote_config_value.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "services/remote/remote_config_manager.h"

namespace quandrel {
namespace {

bool IsOneOf(std::string_view text, std::initializer_list<std::string_view> words) {
  return std::ranges::any_of(words, [text](auto word) { return EqualIgnoringCase(text, word); });
}

bool MatchesTrue(std::string_view text) {
  return IsOneOf(text, {"1", "true", "t", "yes", "y", "on"});
}
// Used for inferring a type. BoolValue does not consult it: a text that is not one of the true
// words reads as false.
bool MatchesFalse(std::string_view text) {
  return IsOneOf(text, {"0", "false", "f", "no", "n", "off", ""});
}
// Looks at the characters and not at their order, so "1.2.3" passes and "1e5" does not. The parse
// that follows in IntValue and FloatValue has the last word.
bool MatchesNumber(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789.-") == std::string_view::npos;
}

// The number test must come first, since "1" and "0" are also boolean words. So "1" gives NUMBER,
// "on" gives BOOLEAN, an empty text gives BOOLEAN through the false words, and "abc" gives STRING.
RemoteValueType InferType(std::string_view text) {
  if (MatchesNumber(text)) return RemoteValueType::NUMBER;
  if (MatchesTrue(text) || MatchesFalse(text)) return RemoteValueType::BOOLEAN;
  return RemoteValueType::STRING;
}

// docs/services.md says what each key does.
std::vector<RemoteConfigParameter> Defaults() {
  using enum RemoteValueType;
  return {
      {"versionReview", STRING, ""},
      {"versionActive", STRING, ""},
      {"adInterval", NUMBER, "30"},
      {"activeOpenAd", BOOLEAN, "true"},
      {"activeBanner", BOOLEAN, "true"},
      {"activeInterstitial", BOOLEAN, "true"},
      {"levelOrder", STRING, ""},
      {"assetBundleToLoad", NUMBER, "1"},
      {"ingameAdInterval", NUMBER, "600"},
      {"afkInterval", NUMBER, "86400"},  // a player who is thinking is left in peace
      {"moreTime_Duration", STRING, "60"},
      {"unlockAllLevel_AdCount", NUMBER, "3"},
      {"showRate_levelCount", NUMBER, "15"},
      {"refreshNativeAd_Rate", NUMBER, "20"},
      {"loadNativeAd_Rate", NUMBER, "3"},
      {"enable_popupTimeOut", BOOLEAN, "true"},
      {"enableAd_selectLevel", BOOLEAN, "false"},
      {"enableMREC_loading", BOOLEAN, "false"},
      {"enableMREC_popupMoreTime", BOOLEAN, "false"},
      {"enableMREC_popupSkip", BOOLEAN, "false"},
      {"enableMREC_popupHint", BOOLEAN, "false"},
      {"enableMREC_popupTimeOut", BOOLEAN, "false"},
      {"enableMREC_popupRate", BOOLEAN, "false"},
      {"enableMREC_popupUnlockLevel", BOOLEAN, "false"},
      {"enableInter_popupQuit", BOOLEAN, "false"},
      {"enableInter_popupUnlock", BOOLEAN, "false"},
      {"event_LastDay", STRING, ""},
      {"specialEvent_LastDay", STRING, ""},
  };
}

}  // namespace

RemoteConfigParameter::RemoteConfigParameter(std::string key, RemoteValueType type,
                                             std::string text)
    : parameter(std::move(key)), valueType(type), data(std::move(text)) {}

// InferType reads `text` before it is moved away, because valueType is declared ahead of data in
// the class. Swapping those two fields would infer the type from a moved-from string.
RemoteConfigParameter::RemoteConfigParameter(std::string key, std::string text)
    : parameter(std::move(key)), valueType(InferType(text)), data(std::move(text)) {}

bool RemoteConfigParameter::BoolValue() const { return MatchesTrue(data); }

int RemoteConfigParameter::IntValue() {
  const std::optional<int> value = MatchesNumber(data) ? ParseInt(data) : std::nullopt;
  if (!value) ReportNotANumber();
  return value.value_or(0);
}

float RemoteConfigParameter::FloatValue() {
  const std::optional<float> value = MatchesNumber(data) ? ParseFloat(data) : std::nullopt;
  if (!value) ReportNotANumber();
  return value.value_or(0);
}

void RemoteConfigParameter::SetFloatValue(float value) { data = fmt::format("{}", value); }

void RemoteConfigParameter::ReportNotANumber() {
  LogWarning("remote value \"{}\" is \"{}\", which reads as 0", parameter, data);
  // With "abc" the text becomes "0", so the next read is quiet. A text of number characters that
  // did not parse is kept, since the other numeric read may still accept it.
  if (!MatchesNumber(data)) data = "0";
}

RemoteConfigValue::RemoteConfigValue() : configList(Defaults()) {}

RemoteConfigParameter& RemoteConfigValue::Get(std::string_view key) {
  const auto found = std::ranges::find(configList, key, &RemoteConfigParameter::parameter);
  if (found != configList.end()) return *found;
  LogError("there is no remote value \"{}\"", key);
  // The reference leads to one shared spare entry, which the next unlisted key overwrites. Copy
  // the text if it has to last longer.
  return _unlisted = {std::string(key), ""};
}

void RemoteConfigValue::OnFetchComplete(const RemoteConfigManager& fetched) {
  LogDebug("fetch complete");
  for (RemoteConfigParameter& entry : configList) {
    // Asking first protects the default: GetStringValue on a missing key would log an error and
    // give an empty text. When this runs again, a key that is no longer fetched keeps its last
    // text.
    if (fetched.ContainKey(entry.parameter)) entry.data = fetched.GetStringValue(entry.parameter);
  }
}

}  // namespace quandrel
