#pragma once

#include "components/state_machine/ai_state.h"

namespace quandrel {

// Marks the object that a brain works for.
class IPlayerBehaviour {
 public:
  virtual ~IPlayerBehaviour() = default;
};

// Runs a state machine. It has no state until ActiveBrain or ResetBrain gives it one.
class AIBrain : public Component {
 public:
  // The player must outlive the brain. With no states given, it keeps those it has.
  virtual void Init(IPlayerBehaviour* player, Ref<BrainStateData> states);
  // Enters the named state, if there is a name, without leaving the current one.
  virtual void ActiveBrain(std::string_view name = {});
  void DeActiveBrain() { brainActive = false; }
  // An unknown name is a logged error, and leaves the brain with no state.
  virtual void TransitionToState(std::string_view name);
  virtual void OnExitState() { _timeInThisState = 0; }
  // Goes to the first state.
  virtual void ResetBrain();

  Ref<AIState> FindState(std::string_view name) const;
  Ref<AIState> CurrentState() const { return _currentState; }
  std::string StateName() const { return _currentState ? _currentState->StateName() : ""; }
  float TimeInThisState() const { return _timeInThisState; }
  IPlayerBehaviour* Player() const { return _player; }

  OPTIONAL_FIELD(Ref<BrainStateData>, stateData);
  FIELD(bool, brainActive, true);
  // Seconds that must pass between two runs of the actions, and of the transitions.
  FIELD(float, ActionsFrequency, 0.03f);
  FIELD(float, DecisionFrequency, 0.03f);

 private:
  void Tick() override;
  void LeaveState();
  void Enter(Ref<AIState> state);

  Ref<AIState> _currentState;
  IPlayerBehaviour* _player = nullptr;
  float _timeInThisState = 0;
  double _lastActionsUpdate = 0;
  double _lastDecisionsUpdate = 0;
};

}  // namespace quandrel
