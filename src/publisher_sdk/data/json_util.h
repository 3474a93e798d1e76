/*
 * Turns values into JSON text and back. ToJson runs Encode and then Dump, FromJson runs Parse and
 * then Decode, and the type picks the branch at compile time. TryFromJson puts the reading path
 * inside Swallowing, so a failure there becomes an empty result.
 */
#pragma once

#include <concepts>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

#include "engine/base/enum.h"
#include "publisher_sdk/data/z_time.h"
#include "publisher_sdk/host/z_sdk_exception.h"

namespace quandrel::publisher {

using Json = nlohmann::ordered_json;

// How the client writes and reads values: no indentation, enums by name, dates with their offset,
// an absent value as null. Reading throws when the text is not JSON or does not fit the type.
namespace JsonUtil {

Json Parse(std::string_view text);
std::string Dump(const Json& json);

template <class T>
constexpr bool kIsOptional = false;
template <class T>
constexpr bool kIsOptional<std::optional<T>> = true;

template <class T>
Json Encode(const T& value) {
  if constexpr (kIsOptional<T>) {
    return value ? Encode(*value) : Json();
  } else if constexpr (NamedEnum<T>) {
    return NameOf(value);
  } else if constexpr (std::same_as<T, DateTime>) {
    return value.ToString();
  } else {
    return Json(value);
  }
}

template <class T>
T Decode(const Json& json) {
  // Stays empty when a branch below refuses the value, which leads to the throw at the end.
  std::optional<T> value;
  if constexpr (std::same_as<T, Json>) {
    return json;
  } else if constexpr (std::same_as<T, Json::object_t>) {
    return json.get_ref<const T&>();
  } else if constexpr (kIsOptional<T>) {
    return json.is_null() ? T() : T(Decode<typename T::value_type>(json));
  } else if constexpr (NamedEnum<T>) {
    value = ParseEnum<T>(json.get<std::string>());
  } else if constexpr (std::same_as<T, DateTime>) {
    value = DateTime::Parse(json.get<std::string>());
  } else if constexpr (std::signed_integral<T>) {
    // get<T>() would narrow silently, so the range is checked first: 300 does not fit int8_t and
    // is refused. Unsigned numbers are asked about first because is_number_integer() is true for
    // them too, and one above the int64_t range would turn negative. 1.0 is neither kind and is
    // refused.
    if (json.is_number_unsigned()
            ? std::in_range<T>(json.get<uint64_t>())
            : json.is_number_integer() && std::in_range<T>(json.get<int64_t>())) {
      value = json.get<T>();
    }
  } else {
    return json.get<T>();
  }
  if (!value) throw ZSdkException("unexpected value " + Dump(json));
  return *value;
}

template <class T>
std::string ToJson(const T& value) {
  return Dump(Encode(value));
}

template <class T>
T FromJson(std::string_view text) {
  return Decode<T>(Parse(text));
}

template <class T>
std::optional<T> TryFromJson(const std::optional<std::string>& text) {
  std::optional<T> value;
  // When T is itself optional, the text "null" gives a present result that holds an empty T.
  if (text) Swallowing([&] { value.emplace(FromJson<T>(*text)); });
  return value;
}

}  // namespace JsonUtil

}  // namespace quandrel::publisher
