#pragma once

#include <atomic>
#include <thread>

#include "publisher_sdk/actions/z_action.h"
#include "publisher_sdk/concurrency/z_singleton.h"

namespace quandrel::publisher {

// Knows the main thread, and runs one of the actions queued for it each frame.
class ZThreadService : public ZSingleton<ZThreadService> {
 public:
  static void Init();
  void OnPreContinue() { _mainThreadId = std::this_thread::get_id(); }

  bool KnowsMainThread() const { return _mainThreadId.load() != std::thread::id(); }
  bool IsMainThread() const { return _mainThreadId.load() == std::this_thread::get_id(); }

  ZQueue<std::shared_ptr<ZAction>> mainThreadActions;

 private:
  std::atomic<std::thread::id> _mainThreadId;
};

}  // namespace quandrel::publisher
