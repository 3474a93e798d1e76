/*
 * Shares a loop's items among the calling thread and any spare ones. All loops draw on one count
 * of spare threads, and a caller works too, so a nested loop goes on even when none is spare.
 */
#include "bake/parallel.h"

#include <atomic>
#include <cstdlib>
#include <exception>
#include <thread>
#include <vector>

#include "engine/base/text.h"

namespace quandrel::bake {
namespace {

int ThreadLimit() {
  const char* jobs = std::getenv("JOBS");
  return ParseInt(jobs ? jobs : "").value_or(static_cast<int>(std::thread::hardware_concurrency()));
}

std::atomic<int> spareThreads = ThreadLimit() - 1;

bool TakeSpareThread() {
  // Counts down first and looks afterwards, so two threads cannot both take the last one.
  if (spareThreads-- > 0) return true;
  ++spareThreads;
  return false;
}

}  // namespace

void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
  // One slot an item needs no lock, and makes the failure with the lowest index the one rethrown.
  std::vector<std::exception_ptr> failures(count);
  std::atomic<size_t> next = 0;
  const auto workOnNext = [&] {
    const size_t index = next++;
    if (index >= count) return false;
    try {
      work(index);
    } catch (...) {
      failures[index] = std::current_exception();
    }
    return true;
  };

  std::vector<std::thread> workers;
  do {
    // Starts a helper only if an item would be left for it: one item starts none, two start one at
    // most. Asked again after each item, as threads may have come free.
    while (next + workers.size() + 1 < count && TakeSpareThread()) {
      workers.emplace_back([&] {
        while (workOnNext()) continue;
        ++spareThreads;
      });
    }
  } while (workOnNext());

  ++spareThreads;  // This thread only waits now, so a nested loop may take its place.
  for (std::thread& worker : workers) worker.join();
  --spareThreads;
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

}  // namespace quandrel::bake
