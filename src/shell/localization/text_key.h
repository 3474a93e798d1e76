#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace quandrel {

struct FieldSource;

// Names a text. As a field it is checked when the content is loaded.
class TextKey {
 public:
  TextKey() = default;
  TextKey(const char* key) : _key(key) {}
  TextKey(std::string_view key) : _key(key) {}
  TextKey(std::string key) : _key(std::move(key)) {}

  explicit operator bool() const { return !_key.empty(); }
  bool operator==(const TextKey&) const = default;
  const std::string& Name() const { return _key; }

 private:
  std::string _key;
};

void ReadValue(const FieldSource& source, TextKey& value);

// What stands for {0}, {1} and so on in a text.
using TextParams = std::vector<std::string>;

template <class... Args>
TextParams MakeTextParams(const Args&... args) {
  return {fmt::format("{}", args)...};
}

// A placeholder that has no parameter stays as it is.
std::string FormatText(std::string_view text, const TextParams& params);

// The text in the player's language: Localized("level_title", 7).
std::string Localized(const TextKey& key, const TextParams& params);

template <class... Args>
std::string Localized(const TextKey& key, const Args&... args) {
  return Localized(key, MakeTextParams(args...));
}

}  // namespace quandrel
