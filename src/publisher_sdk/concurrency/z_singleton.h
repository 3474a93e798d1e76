#pragma once

#include <atomic>
#include <mutex>

namespace quandrel::publisher {

namespace detail {
void RememberSingleton(void (*destroy)());
}

// Destroys every single instance, newest first, so that the next use starts afresh. Only the
// Client calls it, while no worker exists.
void ResetSingletons();

// One T for a run of the client, made by whichever thread asks first.
template <class T>
class ZSingleton {
 public:
  static T& Instance() {
    if (T* instance = _instance.load()) return *instance;
    const std::lock_guard lock(_making);
    if (_instance.load() == nullptr) {
      _instance = new T;
      detail::RememberSingleton([] { delete _instance.exchange(nullptr); });
    }
    return *_instance.load();
  }

 private:
  static inline std::atomic<T*> _instance = nullptr;
  static inline std::mutex _making;
};

}  // namespace quandrel::publisher
