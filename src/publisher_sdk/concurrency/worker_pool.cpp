#include "publisher_sdk/concurrency/worker_pool.h"

#include <utility>

#include "publisher_sdk/host/z_sdk_exception.h"

namespace quandrel::publisher {

void WorkerPool::Run(std::function<void()> job) {
  const std::lock_guard lock(_mutex);
  if (_stopping) return;
  _waiting.push_back(std::move(job));
  if (++_unfinished > _workers.size()) _workers.emplace_back([this] { Work(); });
  _changed.notify_all();
}

bool WorkerPool::WaitUntilIdle(std::chrono::milliseconds limit) {
  std::unique_lock lock(_mutex);
  return _changed.wait_for(lock, limit, [this] { return _unfinished == 0; });
}

void WorkerPool::Stop() {
  std::unique_lock lock(_mutex);
  _stopping = true;
  std::vector<std::thread> workers = std::exchange(_workers, {});
  _changed.notify_all();
  lock.unlock();
  for (std::thread& worker : workers) worker.join();
}

bool WorkerPool::IsStopping() const {
  const std::lock_guard lock(_mutex);
  return _stopping;
}

void WorkerPool::Work() {
  std::unique_lock lock(_mutex);
  while (true) {
    _changed.wait(lock, [this] { return _stopping || !_waiting.empty(); });
    if (_waiting.empty()) return;
    std::function<void()> job = std::move(_waiting.front());
    _waiting.pop_front();
    lock.unlock();
    Swallowing(std::exchange(job, nullptr));
    lock.lock();
    --_unfinished;
    _changed.notify_all();
  }
}

}  // namespace quandrel::publisher
