#include "publisher_sdk/host/z_game_obj.h"

#include "engine/engine.h"
#include "publisher_sdk/actions/sequence.h"
#include "publisher_sdk/actions/z_thread_service.h"
#include "publisher_sdk/data/z_data_pool.h"
#include "publisher_sdk/host/host_events.h"

namespace quandrel::publisher {
namespace {

constexpr const char* kObjectName = "Zorvin";

// Kept apart from the component because the client may outlive the engine.
struct State : ZSingleton<State> {
  Ref<ZGameObj> host;
  bool gameStop = false;
};

void RaiseAndSave(const ZEvent& event) {
  Swallowing([&] { event.Raise(); });
  Swallowing([] { ZDataPool::Instance().OnPostStop(); });
}

void SetStopped(bool stopped) {
  if (std::exchange(State::Instance().gameStop, stopped) == stopped) return;
  if (stopped) return RaiseAndSave(HostEvents::Instance().OnGameStop);
  ZThreadService::Instance().OnPreContinue();
  Swallowing([] { HostEvents::Instance().OnGameContinue.Raise(); });
}

Routine RunToEnd(std::shared_ptr<Sequence> sequence) {
  while (sequence->Advance()) co_await NextFrame();
}

// Marks the object that stands for the device on another platform. It does nothing.
class UUIDiOS : public Component {};
REGISTER_COMPONENT(UUIDiOS);

}  // namespace

ZGameObj& ZGameObj::Instance() {
  Ref<ZGameObj>& host = State::Instance().host;
  if (host) return *host;
  Ref<Object> object = Engine::Canvas().Find(kObjectName);
  if (!object) object = Engine::Canvas().AddChild(kObjectName);
  Scenes::Keep(*object);
  object->SetAnchors({{0, 0}, {1, 1}});
  object->SetRunsWhileSuspended(true);
  host = object->Get<ZGameObj>() ? object->Get<ZGameObj>() : object->Add<ZGameObj>();
  host->SetEnabled(true);
  return *host;
}

void ZGameObj::Remove() {
  const Ref<ZGameObj> host = std::exchange(State::Instance().host, nullptr);
  if (!host) return;
  // It lingers to the end of the frame, and the next client must not find it.
  host->SetName("");
  host->Hide();
  host->DestroyObject();
}

void ZGameObj::Quit() {
  if (State::Instance().gameStop) return RaiseAndSave(HostEvents::Instance().OnQuitWhileStopped);
  SetStopped(true);
}

void ZGameObj::StartSequence(std::shared_ptr<publisher::Sequence> sequence) {
  StartRoutine(RunToEnd(std::move(sequence)));
}

void ZGameObj::Tick() {
  // Only work handed to the main thread can touch the game.
  const bool idle = ZThreadService::Instance().mainThreadActions.Count() == 0;
  Swallowing([] { HostEvents::Instance().OnUpdate.Raise(); });
  if (idle) HeldStill();
}

void ZGameObj::OnAppFocus(bool focused) { SetStopped(!focused); }
void ZGameObj::OnAppPause(bool paused) { SetStopped(paused); }

}  // namespace quandrel::publisher
