#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "publisher_sdk/concurrency/z_singleton.h"

namespace quandrel::publisher {

// All of the client's threads. A job never waits for another: when every worker is busy, a new one
// starts, so a request that hangs holds up nothing else.
class WorkerPool : public ZSingleton<WorkerPool> {
 public:
  ~WorkerPool() { Stop(); }

  // What the job throws is swallowed.
  void Run(std::function<void()> job);
  bool WaitUntilIdle(std::chrono::milliseconds limit);
  // Takes no more jobs, and waits for those it has. A job that waits must watch IsStopping.
  void Stop();
  bool IsStopping() const;

 private:
  void Work();

  mutable std::mutex _mutex;
  std::condition_variable _changed;
  std::deque<std::function<void()>> _waiting;
  std::vector<std::thread> _workers;
  size_t _unfinished = 0;
  bool _stopping = false;
};

}  // namespace quandrel::publisher
