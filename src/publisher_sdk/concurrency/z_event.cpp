#include "publisher_sdk/concurrency/z_event.h"

namespace quandrel::publisher {

ZEvent::Subscription ZEvent::Subscribe(std::function<void()> handler) {
  const std::lock_guard lock(_mutex);
  auto handlers = std::make_shared<Handlers>(*_handlers);
  handlers->push_back(std::make_shared<std::function<void()>>(std::move(handler)));
  _handlers = handlers;
  return handlers->back();
}

void ZEvent::Unsubscribe(const Subscription& subscription) {
  const std::lock_guard lock(_mutex);
  auto handlers = std::make_shared<Handlers>(*_handlers);
  std::erase(*handlers, subscription);
  _handlers = handlers;
}

void ZEvent::Raise() const {
  std::unique_lock lock(_mutex);
  const auto handlers = _handlers;
  lock.unlock();
  for (const Subscription& handler : *handlers) (*handler)();
}

}  // namespace quandrel::publisher
