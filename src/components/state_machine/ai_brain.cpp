/*
 * Drives a state machine from the tick. At two separate rates the current state performs its
 * actions and judges its transitions, which call back into TransitionToState to move the brain on.
 */
#include "components/state_machine/ai_brain.h"

namespace quandrel {
namespace {

bool TakeTurn(double& lastTurn, float interval) {
  // The next turn is counted from now, not from when this one was due. With an interval of 0.03
  // and frames of 0.02, a turn comes on every second frame, 0.04 apart.
  if (Time::Now() - lastTurn <= interval) return false;
  lastTurn = Time::Now();
  return true;
}

}  // namespace

REGISTER_COMPONENT(AIBrain);

void AIBrain::Init(IPlayerBehaviour* player, Ref<BrainStateData> states) {
  if (states) stateData = states;
  _player = player;
}

void AIBrain::ActiveBrain(std::string_view name) {
  brainActive = true;
  if (const Ref<AIState> state = FindState(name)) Enter(state);
}

void AIBrain::Tick() {
  if (!brainActive || !_currentState || Time::Scale() == 0) return;
  // Actions run first, so if one of them changes the state, the transitions judged below are those
  // of the new state.
  if (TakeTurn(_lastActionsUpdate, ActionsFrequency)) _currentState->PerformActions(*this);
  // An action may have asked for a state that does not exist.
  if (_currentState && TakeTurn(_lastDecisionsUpdate, DecisionFrequency))
    _currentState->EvaluateTransitions(*this);
  // A state entered earlier in this tick is credited with the frame too.
  _timeInThisState += Time::Delta();
}

void AIBrain::TransitionToState(std::string_view name) {
  // Naming the current state does not exit it, enter it again or restart its time.
  if (_currentState && _currentState->StateName() == name) return;
  LeaveState();
  Enter(FindState(name));
}

void AIBrain::ResetBrain() {
  LeaveState();
  if (stateData && !stateData->States.empty()) Enter(stateData->States.front());
}

void AIBrain::LeaveState() {
  if (_currentState) _currentState->ExitState(*this);
  OnExitState();
}

void AIBrain::Enter(Ref<AIState> state) {
  // Set before EnterState, so that entry code asking the brain for its state gets the new one.
  _currentState = state;
  if (state) state->EnterState(*this);
}

Ref<AIState> AIBrain::FindState(std::string_view name) const {
  // An empty name finds nothing and logs nothing.
  if (name.empty()) return nullptr;
  for (const Ref<AIState>& state : stateData ? stateData->States : Refs<AIState>{}) {
    if (state->StateName() == name) return state;
  }
  LogError(
      "You're trying to transition to state '{}' in {}'s AI Brain, but no state of this name "
      "exists. Make sure your states are named properly, and that your transitions states match "
      "existing states.",
      name, Name());
  return nullptr;
}

}  // namespace quandrel
