#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <typeinfo>
#include <vector>

namespace quandrel {

// Tells whether one particular Tracked still exists.
class Lifeline {
 public:
  bool Alive() const { return _generation != 0 && _generations[_slot] == _generation; }
  bool operator==(const Lifeline&) const = default;

 private:
  friend class Tracked;

  static std::vector<uint32_t> _generations;
  uint32_t _slot = 0;
  uint32_t _generation = 0;
};

// The base of anything that a Ref can point to or that can own a listener. Main thread only.
class Tracked {
 public:
  Tracked();
  virtual ~Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  Lifeline GetLifeline() const { return _lifeline; }

 protected:
  // Makes every Ref read as none ahead of the destructor.
  void CutLifeline();

 private:
  Lifeline _lifeline;
};

[[noreturn]] void ThrowDeadRef(const std::type_info& pointerType);

// A checked handle. It reads as none once its target is gone; using it then throws, which logs an
// error and ends the callback or routine that did so.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : _target(target), _lifeline(target ? target->GetLifeline() : Lifeline{}) {}
  Ref(T& target) : Ref(&target) {}
  template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
  Ref(const Ref<Derived>& other) : Ref(other.Pointer()) {}

  T* Pointer() const { return _lifeline.Alive() ? _target : nullptr; }
  explicit operator bool() const { return _lifeline.Alive(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!_lifeline.Alive()) ThrowDeadRef(typeid(T*));
    return _target;
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Pointer() == b.Pointer(); }

 private:
  T* _target = nullptr;
  Lifeline _lifeline;
};

template <class T>
using Refs = std::vector<Ref<T>>;

void LogFailure(const std::exception& failure);

// Runs game code. What it throws is logged as an error and goes no further.
template <class Callback>
void Guarded(Callback&& callback) {
  try {
    callback();
  } catch (const std::exception& failure) {
    LogFailure(failure);
  }
}

}  // namespace quandrel
