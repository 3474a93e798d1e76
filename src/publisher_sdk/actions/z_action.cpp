#include "publisher_sdk/actions/z_action.h"

#include "publisher_sdk/concurrency/worker_pool.h"
#include "publisher_sdk/host/host_events.h"

namespace quandrel::publisher {
namespace {

void Pump() {
  auto& queue = ZAction::ActionQueue();
  const std::shared_ptr<ZAction> action = queue.Rotate().value_or(nullptr);
  if (action && action->CanInvoke() && queue.Remove(action)) {
    WorkerPool::Instance().Run([action] { action->Invoke(); });
  }
}

}  // namespace

void ZAction::Schedule() { ActionQueue().Enqueue(shared_from_this()); }
void ZAction::Cancel() { ActionQueue().Remove(weak_from_this().lock()); }

void ZAction::InitZAction() { HostEvents::Instance().OnUpdate.Subscribe(Pump); }

ZQueue<std::shared_ptr<ZAction>>& ZAction::ActionQueue() {
  return ZSingleton<ZQueue<std::shared_ptr<ZAction>>>::Instance();
}

}  // namespace quandrel::publisher
