/*
 * Drives the level with scripted moves on the fixture's session, then checks logged steps, hints,
 * the boy's animation and the ending. Each script starts from the state the previous one left, so
 * the order of calls within a test matters.
 */
#include <string>

#include "engine/base/files.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

class Level067 : public LevelFixture<67> {
 protected:
  void PlayToTheLastCurtain() {
    Interpreter(session).Play(LoadScript(ContentRoot() + "/levels/067/to-lighter.play"));
  }
};

TEST_F(Level067, WhatIsNotWantedYetGoesBackAndCountsForNothing) {
  // The heart is refused both before and after the key's step, so opening the first lock alone
  // does not make it acceptable.
  Play(R"(
    wait 0.5
    drag duck lockArea
    wait 0.6
    expect not step duck and near duck key 200
    double-tap handTch
    swipe handTch right
    wait 0.6
    expect not step hand_scan
    double-tap corgi
    drag heart lockArea
    wait 0.6
    expect not step heart and shown heart
    drag key @0,200
    wait 0.6
    expect not step key and near key duck 200
    drag key lockArea
    expect step key
    drag heart lockArea
    wait 0.6
    expect not step heart and shown heart and shown curtain1)");
}

TEST_F(Level067, TheHintIsAlwaysThatOfTheLockInFront) {
  Play("wait 0.5");
  EXPECT_EQ(TakeHint(session), "lv67_hint_key");
  Play("drag key lockArea\nwait-until step key\nwait 2.4");
  EXPECT_EQ(TakeHint(session), "lv67_hint_phone");
  // The pocket tap does not move the hint on, because the phone's lock is still in front.
  Play("double-tap pocket\nwait 0.6");
  EXPECT_EQ(TakeHint(session), "lv67_hint_phone");
}

// The clock is the only way to lose: he looks worried in its last seconds, and not before.
TEST_F(Level067, TheBoyWorriesOnlyAsTheClockRunsLow) {
  const auto leftAtMost = [](int seconds) {
    // Captured by value, since the returned lambda outlives this call's parameter.
    return [seconds] { return GameplayManager::Instance()->RemainingTime() <= seconds; };
  };
  // The two samples bracket the change: not worried with 12 seconds left, worried soon after 9.
  ASSERT_TRUE(session.WaitUntil(leftAtMost(12), 200));
  Play("expect not animation boy worried");
  ASSERT_TRUE(session.WaitUntil(leftAtMost(9), 10));
  Play("wait 0.2\nexpect animation boy worried");
}

// The palm works once, at its own lock; the burning takes its seconds even as the clock runs out.
TEST_F(Level067, TheLastCurtainBurnsToTheEndThoughTheClockRunsOut) {
  PlayToTheLastCurtain();
  Play("double-tap handTch\nwait 0.6\nexpect step hand_scan 1");
  // With at most 2 seconds left, the 3-second wait below carries the burning past zero on the
  // clock.
  ASSERT_TRUE(
      session.WaitUntil([] { return GameplayManager::Instance()->RemainingTime() <= 2; }, 200));
  Play(R"(
    drag lighter lighterArea
    expect step lighter
    wait 3
    expect not shown popupTimeOut
    wait-until event level_complete within=10
    expect not event level_fail)");
}

}  // namespace
}  // namespace quandrel::playtest
