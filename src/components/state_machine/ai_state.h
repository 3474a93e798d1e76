#pragma once

#include "engine/scene/component.h"

namespace quandrel {

class AIBrain;

// Something that a state does. Derive from it.
class AIAction : public Component {
 public:
  virtual void PerformAction(AIBrain&) {}
  virtual void Initialization(AIBrain&) {}
  virtual void OneTimeAction(AIBrain&) {}
  virtual void OnEnterState(AIBrain& brain) { OneTimeAction(brain); }
  virtual void OnExitState(AIBrain&) {}
};

// A question that a transition asks. Derive from it.
class AIDecision : public Component {
 public:
  virtual bool Decide(AIBrain& brain) = 0;
  virtual void Initialization(AIBrain&) {}
  virtual void OnEnterState(AIBrain&) { _decisionInProgress = true; }
  virtual void OnExitState(AIBrain&) { _decisionInProgress = false; }

  bool DecisionInProgress() const { return _decisionInProgress; }

 private:
  bool _decisionInProgress = false;
};

NAMED_ENUM(TransitionType, AND, OR);

struct AITransition {
  bool GetResult(AIBrain& brain) const;
  bool ANDResult(AIBrain& brain) const;
  bool OrResult(AIBrain& brain) const;
  void OnEnterState(AIBrain& brain) const;
  void OnExitState(AIBrain& brain) const;

  FIELD(TransitionType, transitionType);
  OPTIONAL_FIELD(Refs<AIDecision>, Decisions);
  // Where each result leads. With no name, nowhere.
  FIELD(std::string, TrueState);
  FIELD(std::string, FalseState);
};

class AIState : public Component {
 public:
  const std::string& StateName() const { return Name(); }

  virtual void EnterState(AIBrain& brain);
  virtual void ExitState(AIBrain& brain);
  virtual void PerformActions(AIBrain& brain);
  // Takes the first transition that leads somewhere.
  virtual void EvaluateTransitions(AIBrain& brain);

  OPTIONAL_FIELD(Refs<AIAction>, Actions);
  FIELD(std::vector<AITransition>, transitions);
};

// The states of a machine, which any number of brains can share.
class BrainStateData : public Component {
 public:
  OPTIONAL_FIELD(Refs<AIState>, States);  // all under this object when left out

 protected:
  void OnLoaded() override;
};

}  // namespace quandrel
