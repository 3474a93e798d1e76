/*
 * Runs the start-up steps one after another as a coroutine on the host object and publishes the
 * outcome through one shared state. Init hands the chain over; the chain moves the state from
 * Processing to Succeed and then raises the event, while an exception ends it in Failed.
 */
#include "publisher_sdk/host/zorvin_main.h"

#include "publisher_sdk/actions/sequence.h"
#include "publisher_sdk/actions/start_action.h"
#include "publisher_sdk/concurrency/z_singleton.h"
#include "publisher_sdk/config/zorvin_config.h"
#include "publisher_sdk/host/z_game_obj.h"
#include "publisher_sdk/repos/zorvin_advertising_id.h"

namespace quandrel::publisher {
namespace {

struct State : ZSingleton<State> {
  std::atomic<ExecState> initState = ExecState::NotStarted;
  ZEvent onInitComplete;
};

Steps AdvertisingIdInit() {
  ZorvinAdvertisingId::Refresh();
  co_yield OneFrame();
}

Steps ZorvinSDKInit() { co_yield OneFrame(); }

// The fetch waits for the action pump, so this can't end before the first scene is up.
Steps ZConfigInit() {
  const auto fetch = ScheduleNew<UnitAction>(ZorvinConfig::Fetch);
  while (!fetch->Ended()) co_yield OneFrame();
}

Steps InitChain() {
  State& state = State::Instance();
  state.initState = ExecState::Processing;
  // The list holds functions, so a step's coroutine is made only when its turn comes.
  for (const auto step : {AdvertisingIdInit, ZorvinSDKInit, ZConfigInit}) co_yield step();
  // Set before the event, so that a handler that asks InitComplete gets true.
  state.initState = ExecState::Succeed;
  state.onInitComplete.Raise();
}

}  // namespace

void ZorvinMain::Init() {
  if (!CanStart(InitState())) return;
  const auto dropOut = [](std::exception_ptr) { State::Instance().initState = ExecState::Failed; };
  ZGameObj::Instance().StartSequence(std::make_shared<SequenceWrap>(InitChain(), dropOut));
}

ExecState ZorvinMain::InitState() { return State::Instance().initState; }
ZEvent& ZorvinMain::OnInitComplete() { return State::Instance().onInitComplete; }

}  // namespace quandrel::publisher
