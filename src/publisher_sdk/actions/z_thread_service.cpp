#include "publisher_sdk/actions/z_thread_service.h"

#include "publisher_sdk/host/host_events.h"

namespace quandrel::publisher {

void ZThreadService::Init() {
  Instance()._mainThreadId = std::this_thread::get_id();
  HostEvents::Instance().OnUpdate.Subscribe([] {
    if (const auto action = Instance().mainThreadActions.TryDequeue()) (*action)->Invoke();
  });
}

}  // namespace quandrel::publisher
