#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quandrel {

class RemoteConfigManager;

// For the reader only: every read works on the text.
enum class RemoteValueType { STRING, BOOLEAN, JSON, NUMBER };

class RemoteConfigParameter {
 public:
  RemoteConfigParameter(std::string key, RemoteValueType type, std::string text);
  // Infers the type from the text.
  RemoteConfigParameter(std::string key, std::string text);

  const std::string& StringValue() const { return data; }
  bool BoolValue() const;
  // Anything but a number of that kind is logged and reads as 0. A text with other characters
  // than a number has is also replaced by "0".
  int IntValue();
  float FloatValue();

  void SetData(std::string text) { data = std::move(text); }
  void SetBoolValue(bool value) { data = value ? "TRUE" : "FALSE"; }
  void SetIntValue(int value) { data = std::to_string(value); }
  void SetFloatValue(float value);

  std::string parameter;
  RemoteValueType valueType;
  std::string data;

 private:
  void ReportNotANumber();
};

// Every remote key that the game reads, with its default until a fetch says otherwise.
class RemoteConfigValue {
 public:
  RemoteConfigValue();

  // An unlisted key is a logged error, and reads as empty.
  RemoteConfigParameter& Get(std::string_view key);
  // Takes the fetched text of every listed key that has one.
  void OnFetchComplete(const RemoteConfigManager& fetched);

  std::vector<RemoteConfigParameter> configList;

 private:
  RemoteConfigParameter _unlisted{"", ""};
};

}  // namespace quandrel
