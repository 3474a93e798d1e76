#pragma once

#include <optional>
#include <string>
#include <utility>

#include "publisher_sdk/concurrency/z_concurrent_dict.h"
#include "publisher_sdk/concurrency/z_singleton.h"
#include "publisher_sdk/data/json_util.h"
#include "publisher_sdk/data/z_file.h"

namespace quandrel::publisher {

// Everything the client remembers: JSON texts by key, read from the data file at start and written
// to it at each stop. A text that does not fit the type asked for counts as absent. Any thread.
class ZDataPool : public ZSingleton<ZDataPool> {
 public:
  ZDataPool();

  void SaveData() const;
  void OnPostStop() const { SaveData(); }

  // For a change of several steps. The holder may still use the key through the operations below.
  [[nodiscard]] auto Lock(const std::string& key) { return _cache.Lock(key); }

  // Copies the key's text to a key of its own beside it ("Request_Queue_unreadable", numbered if
  // that is taken), for a text that can't be read but should not be lost. Gives that key.
  std::string CopyAside(const std::string& key);

  bool HasKey(const std::string& key) const { return _cache.Get(key).has_value(); }
  bool Delete(const std::string& key) { return _cache.Remove(key).has_value(); }

  template <class T>
  void Save(const std::string& key, const T& value) {
    _cache.Add(key, JsonUtil::ToJson(value));
  }

  template <class T>
  std::optional<T> Get(const std::string& key) const {
    return JsonUtil::TryFromJson<T>(_cache.Get(key));
  }

  template <class T>
  T GetOrDefault(const std::string& key, T defaultValue) const {
    return Get<T>(key).value_or(std::move(defaultValue));
  }

  template <class T>
  T GetOrSet(const std::string& key, T valueIfNotExist) {
    return ComputeIfAbsent<T>(key, [&] { return valueIfNotExist; }).second;
  }

  // Stores function(the current value, if any) and returns it.
  template <class T, class Function>
  T Compute(const std::string& key, Function function) {
    const auto held = Lock(key);
    T value = function(Get<T>(key));
    Save(key, value);
    return value;
  }

  // Adds to a counter that starts at 0, and returns the sum.
  template <class T>
  T Add(const std::string& key, T amount) {
    return Compute<T>(key, [&](std::optional<T> count) { return count.value_or(0) + amount; });
  }

  // Stores function(current value) and returns the value before. If the text is unreadable or the
  // function throws, the key is removed.
  template <class T, class Function>
  std::optional<T> ComputeIfPresent(const std::string& key, Function function) {
    const auto held = Lock(key);
    std::optional<T> before = Get<T>(key);
    try {
      Save(key, function(before.value()));
    } catch (const std::exception&) {
      Delete(key);
    }
    return before;
  }

  // Whether the key was absent, and its value now.
  template <class T, class Supplier>
  std::pair<bool, T> ComputeIfAbsent(const std::string& key, Supplier supplier) {
    const auto held = Lock(key);
    if (std::optional<T> current = Get<T>(key)) return {false, std::move(*current)};
    return {true, Compute<T>(key, [&](const auto&) { return supplier(); })};
  }

 private:
  const ZFile _file{"Sdk/Data"};
  ZConcurrentDict<std::string, std::string> _cache;
};

}  // namespace quandrel::publisher
