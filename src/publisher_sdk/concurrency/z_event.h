#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace quandrel::publisher {

// A list of handlers that any thread may change, even while it is being raised.
class ZEvent {
 public:
  using Subscription = std::shared_ptr<const std::function<void()>>;

  Subscription Subscribe(std::function<void()> handler);
  void Unsubscribe(const Subscription& subscription);
  // A handler that throws skips the ones after it.
  void Raise() const;

 private:
  using Handlers = std::vector<Subscription>;

  mutable std::mutex _mutex;
  std::shared_ptr<const Handlers> _handlers = std::make_shared<Handlers>();
};

}  // namespace quandrel::publisher
