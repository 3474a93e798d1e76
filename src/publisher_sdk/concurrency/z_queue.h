#pragma once

#include <algorithm>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace quandrel::publisher {

// A short first-in-first-out queue for any number of threads. Every operation is one atomic step.
template <class T>
class ZQueue {
 public:
  void Enqueue(T item) {
    const std::lock_guard lock(_mutex);
    _items.push_back(std::move(item));
  }

  void EnqueueAll(const std::vector<T>& items) {
    const std::lock_guard lock(_mutex);
    _items.insert(_items.end(), items.begin(), items.end());
  }

  std::optional<T> TryDequeue() {
    const std::lock_guard lock(_mutex);
    if (_items.empty()) return std::nullopt;
    T front = std::move(_items.front());
    _items.erase(_items.begin());
    return front;
  }

  // Moves the front item to the back and returns it. It never leaves the queue, so a Remove on
  // another thread can't miss it.
  std::optional<T> Rotate() {
    const std::lock_guard lock(_mutex);
    if (_items.empty()) return std::nullopt;
    std::ranges::rotate(_items, _items.begin() + 1);
    return _items.back();
  }

  // Takes out the first equal item, if there is one.
  bool Remove(const T& item) {
    const std::lock_guard lock(_mutex);
    const auto found = std::ranges::find(_items, item);
    if (found == _items.end()) return false;
    _items.erase(found);
    return true;
  }

  // Empties the queue and returns what it held.
  std::vector<T> Clear() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_items, {});
  }

  std::vector<T> Snapshot() const {
    const std::lock_guard lock(_mutex);
    return _items;
  }

  size_t Count() const {
    const std::lock_guard lock(_mutex);
    return _items.size();
  }

 protected:
  mutable std::mutex _mutex;
  std::vector<T> _items;
};

// Drops the oldest item when it already holds more than `maxSize`, so it fills to maxSize + 1.
template <class T>
class ZLimitQueue : public ZQueue<T> {
 public:
  explicit ZLimitQueue(size_t maxSize) : _maxSize(maxSize) {}

  void Enqueue(T item) {
    const std::lock_guard lock(this->_mutex);
    if (this->_items.size() > _maxSize) this->_items.erase(this->_items.begin());
    this->_items.push_back(std::move(item));
  }

 private:
  const size_t _maxSize;
};

}  // namespace quandrel::publisher
