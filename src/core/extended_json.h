#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/preferences.h"

// For types that convert to and from JSON. Text that is not a T throws.
namespace quandrel::Extended {

template <class T>
void Save(std::string_view key, const T& value) {
  Preferences::SetString(key, nlohmann::json(value).dump());
  Preferences::Save();
}

// Nothing when the key is absent.
template <class T>
std::optional<T> Load(std::string_view key) {
  const std::string text = Preferences::GetString(key);
  if (text.empty()) return std::nullopt;
  return nlohmann::json::parse(text).get<T>();
}

template <class T>
T Clone(const T& baseObject) {
  return nlohmann::json(baseObject).get<T>();
}

}  // namespace quandrel::Extended
