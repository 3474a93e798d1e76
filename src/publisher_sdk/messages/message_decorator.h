#pragma once

#include <string>

#include "publisher_sdk/data/json_util.h"

namespace quandrel::publisher {

// Ways to add a member to a message's JSON object. Each returns the object it was given.
namespace MessageDecorator {

inline std::string AsSortKey(const std::string& name) { return name + "$"; }
inline std::string AsDistKey(const std::string& name) { return name + "$$"; }

inline Json& Put(Json& map, const std::string& key, Json value) {
  if (!map.emplace(key, std::move(value)).second) throw ZSdkException(key + " is already set");
  return map;
}

inline Json& PutIfNotNull(Json& map, const std::string& key, Json value) {
  return value.is_null() ? map : Put(map, key, std::move(value));
}

inline Json& PutIfAbsent(Json& map, const std::string& key, Json value) {
  return map.contains(key) ? map : Put(map, key, std::move(value));
}

inline Json& PutIfAbsentAndNotNull(Json& map, const std::string& key, Json value) {
  return map.contains(key) ? map : PutIfNotNull(map, key, std::move(value));
}

}  // namespace MessageDecorator

}  // namespace quandrel::publisher
