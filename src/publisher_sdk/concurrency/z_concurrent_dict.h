#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "publisher_sdk/concurrency/lock_map.h"

namespace quandrel::publisher {

// A map for any number of threads. Changes run under the key's own lock, which the functions they
// call may take again; reads never wait for one. A function that yields no value removes the key.
template <class K, class V>
class ZConcurrentDict {
 public:
  using Value = std::optional<V>;

  explicit ZConcurrentDict(std::map<K, V> items = {}) : _items(std::move(items)) {}

  // For a change of several steps.
  [[nodiscard]] auto Lock(const K& key) { return _lockMap.Lock(key); }

  Value Get(const K& key) const {
    const std::lock_guard lock(_mutex);
    const auto found = _items.find(key);
    return found == _items.end() ? Value() : Value(found->second);
  }

  V GetOrDefault(const K& key, V orDefault) const { return Get(key).value_or(orDefault); }
  bool Contains(const K& key, const V& value) const { return Get(key) == value; }

  std::map<K, V> Snapshot() const {
    const std::lock_guard lock(_mutex);
    return _items;
  }

  // Stores function(the current value, if any) and returns it.
  template <class Function>
  Value Compute(const K& key, Function function) {
    const auto held = Lock(key);
    Value value = function(Get(key));
    const std::lock_guard lock(_mutex);
    if (value) {
      _items.insert_or_assign(key, *value);
    } else {
      _items.erase(key);
    }
    return value;
  }

  // Whether the key was present, and its value now.
  template <class Function>
  std::pair<bool, Value> ComputeIfPresent(const K& key, Function function) {
    const auto held = Lock(key);
    if (!Get(key)) return {false, std::nullopt};
    return {true, Compute(key, [&](const Value& current) { return function(*current); })};
  }

  // Whether the key was absent, and its value now.
  template <class Supplier>
  std::pair<bool, Value> ComputeIfAbsent(const K& key, Supplier supplier) {
    const auto held = Lock(key);
    if (Value current = Get(key)) return {false, std::move(current)};
    return {true, Compute(key, [&](const Value&) { return supplier(); })};
  }

  V GetOrSet(const K& key, const V& orSet) {
    return *ComputeIfAbsent(key, [&] { return orSet; }).second;
  }

  bool Replace(const K& key, const V& value) {
    return ComputeIfPresent(key, [&](const V&) { return value; }).first;
  }

  void Add(const K& key, const V& value) {
    Compute(key, [&](const Value&) { return value; });
  }

  // The value that was there.
  Value Remove(const K& key) {
    Value removed;
    Compute(key, [&](const Value& current) { return std::exchange(removed, current); });
    return removed;
  }

  // Waits for the changes under way.
  void Clear() {
    const auto held = _lockMap.LockAll();
    const std::lock_guard lock(_mutex);
    _items.clear();
  }

 private:
  LockMap<K> _lockMap;
  mutable std::mutex _mutex;
  std::map<K, V> _items;
};

}  // namespace quandrel::publisher
