#include "engine/base/files.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

class Level049 : public LevelFixture<49> {
 protected:
  void PlayRound() {
    Interpreter(session).Play(LoadScript(ContentRoot() + "/levels/049/round.play"));
  }

  static bool Shown(const std::string& path) {
    return Engine::Canvas().Find(path)->IsActiveInHierarchy();
  }

  // The girl who shows this round's tell now, as the player sees it; empty if none does yet.
  static std::string Spy() {
    for (int n = 1; n <= 4; ++n) {
      const std::string girl = "row/girl" + std::to_string(n);
      for (const char* tell :
           {"/hatThings/hat/cockroach", "/things/fruit/lemon", "/hotFx", "/durianFx"})
        if (Shown(girl + tell)) return girl;
    }
    return "";
  }

  static std::string NotSpy(const std::string& spy) {
    return spy == "row/girl1" ? "row/girl2" : "row/girl1";
  }

  Ref<GameplayManager> game = GameplayManager::Instance();
};

// Tapping the chosen girl again keeps her chosen; choosing another moves the mark. Being chosen
// changes no girl's pose, so the clue stays in sight.
TEST_F(Level049, ChoosingAgainKeepsTheChoiceAndChoosingAnotherRestoresThePose) {
  const std::string spy = Spy();
  ASSERT_FALSE(spy.empty());
  const std::string other = NotSpy(spy);
  Play(fmt::format("wait 0.5\nexpect animation {0}/figure tremble and hidden voteBtn", spy));
  Play(fmt::format("tap {0}/touch\nexpect shown {0}/handIcon and shown voteBtn", spy));
  Play(fmt::format("tap {0}/touch\nexpect shown {0}/handIcon and animation {0}/figure tremble",
                   spy));
  Play(fmt::format("tap {1}/touch\nexpect hidden {0}/handIcon and shown {1}/handIcon", spy, other));
  Play(
      fmt::format("expect animation {0}/figure tremble and animation {1}/figure idle", spy, other));
  Play("expect not step CatCockroach");
}

// In the testing rounds a tap chooses no one until she is tested, and each girl is tested once.
TEST_F(Level049, InTheTestingRoundsAGirlIsChosenOnlyOnceTestedAndTestedOnce) {
  PlayRound();
  PlayRound();
  Play(
      "wait 0.5\ntap row/girl1/touch\nwait 0.5\nexpect hidden row/girl1/handIcon and hidden "
      "voteBtn");
  Play("expect hidden row/girl1/hotFx and hidden row/girl1/coldFx");
  Play("double-tap row/girl1/touch\nwait 0.3");
  EXPECT_TRUE(Shown("row/girl1/hotFx") != Shown("row/girl1/coldFx"));
  Play("tap row/girl1/touch\nexpect shown row/girl1/handIcon and shown voteBtn");

  for (int n = 2; n <= 4; ++n) Play(fmt::format("double-tap row/girl{}/touch\nwait 0.3", n));
  const std::string spy = Spy();
  ASSERT_FALSE(spy.empty());
  Play(fmt::format("double-tap {0}/touch\nwait 0.3\ndouble-tap {0}/touch\nwait 0.3", spy));
  Play("expect step found_iceHeatingBag_spy 1");
}

// What is in a hat of the first round starts down in it and peeks over the brim only now and then:
// within a few seconds the spy's cockroach is both hidden and out, and the kittens do the same.
TEST_F(Level049, WhatIsInTheHatsPeeksOutOnlyNowAndThen) {
  const std::string spy = Spy();
  ASSERT_FALSE(spy.empty());
  for (const std::string& inHat :
       {spy + "/hatThings/hat/cockroach", NotSpy(spy) + "/hatThings/hat/kitten"}) {
    const Ref<Node> thing = Engine::Canvas().Find(inHat);
    const float down = thing->LocalPosition().y;
    float highest = down;
    for (int step = 0; step < 40; ++step) {
      Play("wait 0.1");
      highest = std::max(highest, thing->LocalPosition().y);
    }
    EXPECT_GT(highest, down + 50) << inHat << " never peeks out";
  }
  Play("tap " + spy + "/touch\ntap voteBtn\nwait 0.2");
  EXPECT_GT(Engine::Canvas().Find(spy + "/hatThings/hat/cockroach")->LocalPosition().y,
            Engine::Canvas().Find(spy + "/hatFront")->LocalPosition().y + 100)
      << "a lifted hat shows the cockroach whole";
}

// A right vote lifts every hat, shows what was in them and holds the row still for two seconds.
TEST_F(Level049, ARightVoteRevealsTheHatsAndHoldsTheRowStillForTwoSeconds) {
  const std::string spy = Spy();
  ASSERT_FALSE(spy.empty());
  Play(fmt::format("wait 0.5\ntap {0}/touch\ntap voteBtn\nwait 0.2", spy));
  Play("expect hidden row/girl1/hatFront and hidden row/girl4/hatFront and hidden voteBtn");
  Play(fmt::format("expect shown {0}/hatThings/hat/cockroach and step CatCockroach", spy));
  EXPECT_FALSE(game->Level()->IsInteractable());
  Play("wait 1.2");
  EXPECT_FALSE(game->Level()->IsInteractable());
  Play(
      "wait 1\nexpect shown board/lemonMelon and hidden board/catCockroach and shown "
      "row/girl1/hatFront");
  EXPECT_TRUE(game->Level()->IsInteractable());
}

// A skip while a right vote's pause runs wins with the finale and the confetti, sets up no next
// round when the pause ends, and leaves the clock stopped.
TEST_F(Level049, ASkipDuringTheRightVotesPauseWinsAndSetsUpNoNextRound) {
  const std::string spy = Spy();
  ASSERT_FALSE(spy.empty());
  Play(fmt::format("wait 0.5\ntap {0}/touch\ntap voteBtn\nwait 0.5", spy));
  game->Level()->ForceWin();
  Play("wait 0.5");
  const int remaining = game->RemainingTime();
  Play("wait 3\nexpect hidden board/lemonMelon and shown board/finale");
  Play("wait 2\nexpect shown confetti");
  EXPECT_FALSE(game->Level()->IsInteractable());
  Play("wait-until shown popupWin within=8");
  EXPECT_EQ(game->RemainingTime(), remaining);
}

// Each round's hint is its own, and a wrong vote rings the real spy, shows her flame and loses with
// the clock standing still.
TEST_F(Level049, EachRoundHintsItsOwnTellAndAWrongVoteLosesAtOnce) {
  EXPECT_EQ(TakeHint(session), "lv49_hint_cat_cockroach");
  PlayRound();
  EXPECT_EQ(TakeHint(session), "lv49_hint_lemon_melon");
  PlayRound();
  EXPECT_EQ(TakeHint(session), "lv49_hint_ice_heating_bag");
  Play("double-tap row/girl1/touch\nwait 0.3\ndouble-tap row/girl2/touch\nwait 0.3");
  const std::string plain = Shown("row/girl1/coldFx") ? "row/girl1" : "row/girl2";
  Play(fmt::format("tap {0}/touch\ntap voteBtn\nwait 0.2", plain));
  int ringed = 0;
  for (int n = 1; n <= 4; ++n) {
    const std::string girl = "row/girl" + std::to_string(n);
    if (!Shown(girl + "/spyRing")) continue;
    ++ringed;
    EXPECT_NE(girl, plain);
    EXPECT_TRUE(Shown(girl + "/hotFx")) << girl << " hides her flame";
  }
  EXPECT_EQ(ringed, 1);
  const int remaining = game->RemainingTime();
  Play("wait-until shown popupLose within=6");
  EXPECT_EQ(game->RemainingTime(), remaining);
}

// A knowing player needs less than half of the time limit. After the last vote the finale shows the
// whole row as one spy club for a few seconds before the confetti, and leaves the clock alone.
TEST_F(Level049, TheTimeLimitIsTwiceAKnowingPlayersTimeAndTheFinaleHoldsBeforeTheResult) {
  Interpreter(session).Play(LoadScript(ContentRoot() + "/levels/049/win.play"));
  const int remaining = game->RemainingTime();
  Play("expect shown board/finale and hidden board/durianGum and hidden confetti");
  for (int n = 1; n <= 4; ++n)
    Play(fmt::format("expect shown row/girl{0}/clubBadge and hidden row/girl{0}/hatFront", n));
  Play("wait 2.5\nexpect hidden confetti and hidden popupWin");
  Play("wait-until shown popupWin within=10");
  EXPECT_GE(game->RemainingTime(), game->GetPlayedTime());
  EXPECT_EQ(game->RemainingTime(), remaining);
}

}  // namespace
}  // namespace quandrel::playtest
