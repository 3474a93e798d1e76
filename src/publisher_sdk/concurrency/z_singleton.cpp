#include "publisher_sdk/concurrency/z_singleton.h"

#include <ranges>

#include "publisher_sdk/concurrency/z_queue.h"

namespace quandrel::publisher {
namespace {

ZQueue<void (*)()> destroyers;

}  // namespace

void detail::RememberSingleton(void (*destroy)()) { destroyers.Enqueue(destroy); }

void ResetSingletons() {
  const auto made = destroyers.Clear();
  for (const auto destroy : std::views::reverse(made)) destroy();
}

}  // namespace quandrel::publisher
