/*
 * Puts the locks, the dictionary and the singletons under several threads at once, and checks the
 * log's lines through a listener. A thread may take a key again that it already holds, so whether
 * a key is free is always asked from another thread.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <future>

#include "publisher_sdk/concurrency/z_concurrent_dict.h"
#include "publisher_sdk/concurrency/z_singleton.h"
#include "publisher_sdk/host/zorvin_log.h"

namespace quandrel::publisher {
namespace {

// Returns only when the work is done everywhere, as the threads join when the vector goes.
void OnThreads(int count, const std::function<void()>& work) {
  std::vector<std::jthread> threads;
  for (int i = 0; i < count; ++i) threads.emplace_back(work);
}

bool FreeForOthers(LockMap<int>& locks, int key) {
  // A handle that is won goes at the end of the expression, so asking doesn't keep the key.
  return std::async(std::launch::async, [&] { return locks.TryLock(key) != nullptr; }).get();
}

TEST(LockMap, AKeyIsHeldUntilItsLastHandleGoes) {
  LockMap<int> locks;
  auto outer = locks.Lock(1);
  locks.Lock(1).reset();
  EXPECT_FALSE(FreeForOthers(locks, 1));
  EXPECT_TRUE(FreeForOthers(locks, 2));
  outer.reset();
  EXPECT_TRUE(FreeForOthers(locks, 1));
}

TEST(LockMap, AHolderGoesOnWhileALockAllWaitsForIt) {
  LockMap<int> locks;
  std::atomic<bool> gotAll = false;
  auto held = locks.Lock(1);
  std::jthread other([&] { gotAll = locks.LockAll() != nullptr; });
  while (FreeForOthers(locks, 2)) std::this_thread::yield();

  EXPECT_TRUE(locks.TryLock(1));
  // Even a key that it didn't hold before is open to the holder. Blocking here would deadlock,
  // since LockAll waits for this same thread.
  EXPECT_TRUE(locks.TryLock(3));
  EXPECT_FALSE(gotAll);
  held.reset();
  other.join();
  EXPECT_TRUE(gotAll);
}

TEST(ZConcurrentDict, LosesNoUpdate) {
  ZConcurrentDict<int, int> counts;
  OnThreads(4, [&] {
    for (int i = 0; i < 500; ++i) counts.Compute(1, [](auto n) { return n.value_or(0) + 1; });
  });
  // Four threads add 500 each. A read and write that were not one step would lose some and end
  // below 2000.
  EXPECT_EQ(counts.GetOrSet(1, 0), 2000);
  EXPECT_FALSE(counts.Replace(2, 0));

  const auto fail = [](auto) -> int { throw std::runtime_error("no"); };
  EXPECT_THROW(counts.Compute(1, fail), std::runtime_error);
  // Runs on another thread because this one could retake a key that the exception had left locked.
  // Returning nullopt removes the entry.
  OnThreads(1, [&] { counts.Compute(1, [](auto) { return std::nullopt; }); });
  EXPECT_THAT(counts.Snapshot(), testing::IsEmpty());
}

TEST(ZSingleton, IsMadeOnceWhoeverAsksFirst) {
  static std::atomic<int> made = 0;
  struct Slow {
    Slow() {
      // Widens the gap in which the other threads ask while the first is still constructing.
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      ++made;
    }
  };
  // An earlier client, or an earlier repeat of this test, may have made one already.
  ResetSingletons();
  made = 0;
  OnThreads(8, [] { ZSingleton<Slow>::Instance(); });
  EXPECT_EQ(made, 1);
}

TEST(ZorvinLog, ColoursItsLinesAndLeavesOutWrappers) {
  std::vector<std::string> lines;
  const LogListener listener([&](LogSeverity, std::string_view line) { lines.emplace_back(line); });
  // Holds no inner exception here, and neither call below may log a line for it.
  struct Wrapper : std::exception, std::nested_exception {};
  CoreLogger::Info("hello");
  CoreLogger::Warning(Wrapper());
  CoreLogger::Error(Wrapper());
  EXPECT_THAT(lines, testing::ElementsAre("<color=#ecbd77> hello </color>"));
}

}  // namespace

}  // namespace quandrel::publisher
