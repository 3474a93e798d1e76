#pragma once

#include "publisher_sdk/concurrency/z_event.h"
#include "publisher_sdk/concurrency/z_singleton.h"

namespace quandrel::publisher {

// The life of the app as the client's services hear it. ZGameObj raises these on the main thread.
struct HostEvents : ZSingleton<HostEvents> {
  ZEvent OnUpdate;
  ZEvent OnGameStop;  // once for each interruption, before the data file is written
  ZEvent OnGameContinue;
  ZEvent OnQuitWhileStopped;  // the last chance to store what came in since the stop
};

}  // namespace quandrel::publisher
