#pragma once

#include <algorithm>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace quandrel::publisher {

// A lock for each key. Different keys never block each other, and a thread may take again a key
// that it holds. The handles release when they are destroyed.
template <class T>
class LockMap {
  struct KeyRelease {
    T key;
    void operator()(LockMap* map) const { map->Unlock(key); }
  };
  struct AllRelease {
    void operator()(LockMap* map) const { map->UnlockAll(); }
  };

 public:
  using LockKey = std::unique_ptr<LockMap, KeyRelease>;
  using LockAllKey = std::unique_ptr<LockMap, AllRelease>;

  [[nodiscard]] LockKey Lock(const T& key) {
    std::unique_lock lock(_mutex);
    _released.wait(lock, [&] { return TryTake(key); });
    return LockKey(this, {key});
  }

  // An empty handle if the key can't be had at once.
  [[nodiscard]] LockKey TryLock(const T& key) {
    const std::lock_guard lock(_mutex);
    return LockKey(TryTake(key) ? this : nullptr, {key});
  }

  // Waits until no other thread holds a key, and keeps them all out.
  [[nodiscard]] LockAllKey LockAll() {
    std::unique_lock lock(_mutex);
    _released.wait(lock, [&] { return _all.TryTake(); });
    _released.wait(lock, [&] { return std::ranges::all_of(_holds, IsMine); });
    return LockAllKey(this);
  }

 private:
  struct Hold {
    std::thread::id owner;
    int depth = 0;

    bool Available() const { return depth == 0 || owner == std::this_thread::get_id(); }
    bool TryTake() {
      if (!Available()) return false;
      owner = std::this_thread::get_id();
      ++depth;
      return true;
    }
  };

  static bool IsMine(const std::pair<const T, Hold>& entry) { return entry.second.Available(); }

  bool TryTake(const T& key) {
    // A lock-all waits for those who hold keys, so they must be free to finish their work.
    if (!_all.Available() && std::ranges::none_of(_holds, IsMine)) return false;
    return _holds[key].TryTake();
  }

  void Unlock(const T& key) {
    const std::lock_guard lock(_mutex);
    if (--_holds[key].depth == 0) _holds.erase(key);
    _released.notify_all();
  }

  void UnlockAll() {
    const std::lock_guard lock(_mutex);
    --_all.depth;
    _released.notify_all();
  }

  std::mutex _mutex;
  std::condition_variable _released;
  std::map<T, Hold> _holds;
  Hold _all;
};

}  // namespace quandrel::publisher
