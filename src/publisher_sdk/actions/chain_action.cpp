/*
 * Implements gates that hold back a base action until a delay has passed, start-up is complete or
 * the main thread can take it. CanInvoke tests a gate without waiting, and TryRun invokes the base
 * through an open one. BlockUntil is the polling wait that workers use in between.
 */
#include "publisher_sdk/actions/chain_action.h"

#include <thread>

#include "publisher_sdk/actions/z_thread_service.h"
#include "publisher_sdk/concurrency/worker_pool.h"
#include "publisher_sdk/data/z_time.h"
#include "publisher_sdk/host/z_sdk_exception.h"
#include "publisher_sdk/host/zorvin_main.h"

namespace quandrel::publisher {

void ChainAction::Cancel() {
  ZAction::Cancel();
  _base->Cancel();
}

bool ChainAction::TryRun() {
  if (!CanInvoke()) return false;
  Invoke();
  return true;
}

void ChainAction::BlockUntil(const std::function<bool()>& condition) {
  while (!condition()) {
    // Tested on each turn, so a worker whose condition never comes true still leaves when the pool
    // stops.
    if (WorkerPool::Instance().IsStopping()) throw ZSdkException("the client has shut down");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// The delay counts from construction, not from the first CanInvoke.
DelayAction::DelayAction(BaseAction base, std::chrono::milliseconds delay)
    : ChainAction(std::move(base)), _dueTime(ZTime::CurrentTimeMillis() + delay.count()) {}

bool DelayAction::CanInvoke() {
  return ZTime::CurrentTimeMillis() >= _dueTime && _base->CanInvoke();
}

bool WaitInit::CanInvoke() { return ZorvinMain::InitComplete() && _base->CanInvoke(); }

void MainThreadAction::Invoke() {
  ZThreadService& service = ZThreadService::Instance();
  if (service.IsMainThread()) {
    _base->Invoke();
  } else {
    // Queues this gate and not the base, so Invoke comes round again and takes the branch above on
    // the main thread. The gate must be owned by a shared_ptr.
    service.mainThreadActions.Enqueue(shared_from_this());
  }
}

void MainThreadAction::Cancel() {
  ChainAction::Cancel();
  // Unlike shared_from_this, this gives null instead of throwing when no shared_ptr owns the gate.
  ZThreadService::Instance().mainThreadActions.Remove(weak_from_this().lock());
}

bool MainThreadAction::TryRun() {
  if (!ZThreadService::Instance().KnowsMainThread()) return false;
  Invoke();
  BlockUntil([this] { return Ended(); });
  // The base may have failed on the main thread; its exception is passed on to the caller here.
  if (const std::exception_ptr failure = Exception()) std::rethrow_exception(failure);
  return true;
}

}  // namespace quandrel::publisher
