/*
 * Passes a brain's calls down through a state to its parts. Entering and leaving reach the actions
 * first and then the decisions of each transition, while a turn either performs the actions or
 * judges the transitions. The brain comes in as an argument and is not kept here.
 */
#include "components/state_machine/ai_state.h"

#include "components/state_machine/ai_brain.h"

namespace quandrel {

REGISTER_COMPONENT(AIState);
REGISTER_COMPONENT(BrainStateData);

bool AITransition::GetResult(AIBrain& brain) const {
  // Both forms stop at the first decision that settles the result, so a Decide further down the
  // list may not be called in a given turn.
  return transitionType == TransitionType::AND ? ANDResult(brain) : OrResult(brain);
}

bool AITransition::ANDResult(AIBrain& brain) const {
  return std::ranges::all_of(Decisions, [&](const auto& each) { return each->Decide(brain); });
}

bool AITransition::OrResult(AIBrain& brain) const {
  return std::ranges::any_of(Decisions, [&](const auto& each) { return each->Decide(brain); });
}

void AITransition::OnEnterState(AIBrain& brain) const {
  for (const Ref<AIDecision>& decision : Decisions) decision->OnEnterState(brain);
}

void AITransition::OnExitState(AIBrain& brain) const {
  for (const Ref<AIDecision>& decision : Decisions) decision->OnExitState(brain);
}

void AIState::EnterState(AIBrain& brain) {
  LogDebug("transition to state: {}", StateName());
  for (const Ref<AIAction>& action : Actions) {
    if (action) action->OnEnterState(brain);
  }
  for (const AITransition& transition : transitions) transition.OnEnterState(brain);
}

void AIState::ExitState(AIBrain& brain) {
  for (const Ref<AIAction>& action : Actions) {
    // Null actions are passed over quietly here and on entry; PerformActions is where they are
    // logged.
    if (action) action->OnExitState(brain);
  }
  for (const AITransition& transition : transitions) transition.OnExitState(brain);
}

void AIState::PerformActions(AIBrain& brain) {
  for (const Ref<AIAction>& action : Actions) {
    if (action) {
      action->PerformAction(brain);
    } else {
      LogError("An action is null.");
    }
  }
}

void AIState::EvaluateTransitions(AIBrain& brain) {
  for (const AITransition& transition : transitions) {
    // An AND over no decisions would be true and lead to TrueState on every turn.
    if (transition.Decisions.empty()) continue;
    const std::string& next =
        transition.GetResult(brain) ? transition.TrueState : transition.FalseState;
    // Returns at once, because the call may have left this state and the later transitions would
    // then be judged for the wrong one. An empty name does not stop the search: if the first
    // transition is false and has no FalseState, the second is asked.
    if (!next.empty()) return brain.TransitionToState(next);
  }
}

void BrainStateData::OnLoaded() {
  // A list given in the data is kept in its own order, which matters because ResetBrain enters the
  // first.
  if (States.empty()) States = GetAllInChildren<AIState>();
}

}  // namespace quandrel
