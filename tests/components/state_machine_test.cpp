/*
 * Runs an AIBrain through a template of two states and reads the outcome from a string.
 * TallyAction writes one mark each for entry, action and exit, and FixedDecision gives whatever
 * answer a test has set. The fixture resets the brain before a test steps frames. Both classes are
 * registered so that the template can name them.
 */
#include "components/state_machine/ai_brain.h"
#include "support/engine_test.h"

namespace quandrel {
namespace {

class TallyAction : public AIAction {
 public:
  void OneTimeAction(AIBrain&) override { story += "("; }
  void OnExitState(AIBrain&) override { story += ")"; }
  void PerformAction(AIBrain& brain) override {
    story += ".";
    if (!goTo.empty()) brain.TransitionToState(goTo);
  }

  std::string story;
  std::string goTo;
};
REGISTER_COMPONENT(TallyAction);

class FixedDecision : public AIDecision {
 public:
  bool Decide(AIBrain&) override { return answer; }

  FIELD(bool, answer);
};
REGISTER_COMPONENT(FixedDecision);

class StateMachine : public EngineTest {
 protected:
  StateMachine() { brain->ResetBrain(); }

  // Patrol is entered first. Its first transition has no decisions and its second has no
  // trueState, so neither may move the brain while awake is true; the third needs both decisions.
  Ref<AIBrain> brain = Load(R"(<AIBrain name="guard">
    <TallyAction name="tally"/>
    <FixedDecision name="awake" answer="true"/>
    <FixedDecision name="noise"/>
    <BrainStateData name="stateData">
      <AIState name="Patrol" actions="tally">
        <transitions falseState="Chase" trueState="Chase"/>
        <transitions decisions="awake" falseState="Nowhere"/>
        <transitions decisions="awake noise" trueState="Chase"/>
      </AIState>
      <AIState name="Chase">
        <transitions transitionType="OR" decisions="awake noise" falseState="Patrol"/>
      </AIState>
    </BrainStateData>
  </AIBrain>)")
                           ->Get<AIBrain>();
  Ref<TallyAction> tally = Find<TallyAction>("tally");
  bool& awake = Find<FixedDecision>("awake")->answer;
  bool& noise = Find<FixedDecision>("noise")->answer;
};

TEST_F(StateMachine, ActsEverySecondFrameWhileTimeRuns) {
  Step(4);
  // Going to the state the brain is already in is no re-entry: no ")(" appears and the time runs
  // on, 4 + 2 = 6 frames.
  brain->TransitionToState("Patrol");
  Step(2);
  Time::SetScale(0);
  Step(10);
  EXPECT_EQ(tally->story, "(...");
  EXPECT_NEAR(brain->TimeInThisState(), 6 * kFrame, 1e-5);
}

TEST_F(StateMachine, TakesTheFirstTransitionThatLeadsSomewhere) {
  noise = true;
  Step(2);
  // noise alone still satisfies the OR in Chase, which names no trueState, so the brain stays.
  awake = false;
  Step(2);
  EXPECT_EQ(brain->StateName(), "Chase");
  noise = false;
  Step(2);
  EXPECT_EQ(tally->story, "(.)(");
}

TEST_F(StateMachine, AnUnknownStateIsOneErrorAndStopsTheBrainUntilItIsReset) {
  tally->goTo = "Sleep";
  Step(10);
  EXPECT_THAT(errors.Take(), testing::ElementsAre(testing::HasSubstr("'Sleep' in guard's")));
  EXPECT_FALSE(brain->CurrentState());
  brain->ResetBrain();
  EXPECT_EQ(tally->story, "(.)(");
}

}  // namespace
}  // namespace quandrel
