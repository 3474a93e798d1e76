#pragma once

#include "publisher_sdk/concurrency/z_event.h"
#include "publisher_sdk/host/exec_state.h"

namespace quandrel::publisher {

// The start-up chain: the advertising id, then the configuration fetch.
class ZorvinMain {
 public:
  // Starts the chain on the host object, unless it is running or has succeeded.
  static void Init();

  static ExecState InitState();
  static bool InitComplete() { return InitState() == ExecState::Succeed; }
  static ZEvent& OnInitComplete();
};

}  // namespace quandrel::publisher
