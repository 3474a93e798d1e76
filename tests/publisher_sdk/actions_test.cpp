/*
 * Queues actions with ScheduleNew and steps frames, so that the pumps hand them to a worker or to
 * the main thread. The clock moves only when a test moves it, which makes delays and periods
 * exact. Work for the main thread waits until ZThreadService::Init has been called.
 */
#include "publisher_sdk/actions/chain_action.h"
#include "publisher_sdk/actions/repeat_action.h"
#include "publisher_sdk/actions/z_thread_service.h"
#include "publisher_sdk/client_fixture.h"
#include "publisher_sdk/concurrency/worker_pool.h"
#include "publisher_sdk/host/z_game_obj.h"
#include "publisher_sdk/host/z_sdk_exception.h"

namespace quandrel::publisher {
namespace {

class Actions : public ClientTest {
 protected:
  // Only the two pumps: no start-up chain, and nothing else in their queues.
  Actions() {
    Launch();
    ZGameObj::Instance();
    ZAction::InitZAction();
  }

  // Atomic because actions may call count from a worker thread.
  std::atomic<int> runs = 0;
  std::function<void()> count = [this] { ++runs; };
};

TEST_F(Actions, ThePumpLooksAtOneAFrameAndAShutGateBlocksNothing) {
  ScheduleNew<WaitInit>(count);
  const auto failing = ScheduleNew<UnitAction>([] { throw ZSdkException("broke"); });
  ScheduleNew<DelayAction>(count, 0s);
  // The first frame looks at the shut WaitInit and the second at the failing action, so the delay
  // of zero has not had its turn yet and runs stays 0.
  Step(2);
  WorkerPool::Instance().WaitUntilIdle(20s);
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(MessageOf(failing->Exception()), "broke");
  EXPECT_FALSE(failing->Done());
  Settle();
  EXPECT_EQ(runs, 1);
}

TEST_F(Actions, CancelWithdrawsWhateverIsQueued) {
  ScheduleNew<UnitAction>(count)->Cancel();
  ScheduleNew<DelayAction>(count, 1s)->Cancel();
  const auto onMain = ScheduleNew<MainThreadAction>(count);
  const auto repeat = ScheduleNew<RepeatAction>(count, 1s);
  Settle();
  onMain->Cancel();
  repeat->Cancel();
  // Comes after the cancels on purpose: the main-thread action was still waiting for it. The one
  // run counted is the repeat's first, made while settling.
  ZThreadService::Init();
  Pass(5s);
  EXPECT_EQ(runs, 1);
}

TEST_F(Actions, ARepeatCountsFromTheEndOfARunAndAScheduleFromItsStart) {
  const auto takeThreeSeconds = [] { Clock::Advance(3s); };
  const std::pair<std::shared_ptr<EndAction>, std::chrono::seconds> cases[] = {
      {std::make_shared<RepeatAction>(takeThreeSeconds, 15s), 18s},
      {std::make_shared<ScheduleAction>(takeThreeSeconds, 15s), 15s}};
  for (const auto& [action, period] : cases) {
    // The work takes three seconds, so a repeat is due at 3 + 15 = 18 seconds and a schedule at
    // 15.
    Clock::Set(now);
    action->Invoke();
    Clock::Set(now + period - 1ms);
    EXPECT_FALSE(action->CanInvoke());
    Clock::Set(now + period);
    EXPECT_TRUE(action->CanInvoke());
  }
}

TEST_F(Actions, AWorkerGetsAValueFromTheMainThreadUnlessTheClientEnds) {
  const auto ask = [] {
    using Ask = MainThreadActionOf<std::thread::id>;
    return std::make_shared<Ask>(std::this_thread::get_id)->TryInvoke();
  };
  // Without the service nobody could answer, so the call gives up instead of waiting.
  EXPECT_EQ(ask(), std::nullopt);
  ZThreadService::Init();
  EXPECT_EQ(ask(), std::this_thread::get_id());

  const auto answered = ScheduleNew<UnitActionOf<std::thread::id>>([&] { return ask().value(); });
  StepUntil([&] { return answered->Done(); });
  EXPECT_EQ(answered->Result(), std::this_thread::get_id());

  const auto abandoned = std::make_shared<UnitAction>(ask);
  WorkerPool::Instance().Run([&] { abandoned->Invoke(); });
  // No frame is stepped after the worker asks, so only quitting can release it.
  Quit();
  EXPECT_TRUE(abandoned->Exception());
}

}  // namespace

}  // namespace quandrel::publisher
