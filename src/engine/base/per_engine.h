#pragma once

#include <stdexcept>

namespace quandrel {

// The base of a system that the running Engine owns and that the rest of the engine reaches
// through T::Current().
template <class T>
class PerEngine {
 public:
  static bool Exists() { return _current != nullptr; }
  static T& Current() {
    if (!_current) throw std::logic_error("no Engine is running");
    return static_cast<T&>(*_current);
  }

  PerEngine(const PerEngine&) = delete;
  PerEngine& operator=(const PerEngine&) = delete;

 protected:
  PerEngine() { _current = this; }
  ~PerEngine() { _current = nullptr; }

 private:
  static inline PerEngine* _current = nullptr;
};

}  // namespace quandrel
