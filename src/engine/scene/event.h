#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/ref.h"

namespace quandrel {

// A list of listeners, called in the order in which they were added. Each ends with its owner.
// A listener may add and remove listeners; one added during a Raise hears the next.
template <class... Args>
class Event {
 public:
  void Add(const Tracked* owner, std::function<void(Args...)> callback) {
    if (_raising == 0) std::erase_if(_listeners, [](const auto& l) { return !l->owner.Alive(); });
    _listeners.push_back(
        std::make_shared<Listener>(Listener{owner->GetLifeline(), std::move(callback)}));
  }

  void Remove(const Tracked* owner) {
    for (const auto& listener : _listeners) {
      if (listener->owner == owner->GetLifeline()) listener->owner = {};
    }
  }

  void Clear() {
    for (const auto& listener : _listeners) listener->owner = {};
  }

  bool HasListeners() const {
    for (const auto& listener : _listeners) {
      if (listener->owner.Alive()) return true;
    }
    return false;
  }

  void Raise(Args... args) {
    ++_raising;
    for (size_t i = 0, count = _listeners.size(); i < count && i < _listeners.size(); ++i) {
      const std::shared_ptr<Listener> listener = _listeners[i];
      if (listener->owner.Alive()) Guarded([&] { listener->callback(args...); });
    }
    --_raising;
  }

 private:
  struct Listener {
    Lifeline owner;
    std::function<void(Args...)> callback;
  };

  std::vector<std::shared_ptr<Listener>> _listeners;
  int _raising = 0;
};

using Action = std::function<void()>;

}  // namespace quandrel
