/*
 * Runs tweens, sequences and a clip through simulated time and checks where the moved object
 * stands at chosen moments. The fixture makes an owner, which starts the tweens, and an item at x
 * 0, which they move. Many cases build on the linear `Slide`, advance time with `RunFor` or
 * `Step`, and then read `X`.
 */
#include "engine/tween/clip.h"
#include "engine/tween/prepared_tween.h"
#include "support/engine_test.h"

namespace quandrel {
namespace {

class Tweens : public EngineTest {
 protected:
  Tween Slide(float to, float seconds) {
    return owner->MoveLocalX(item, to, seconds).SetEase(Ease::Linear);
  }
  float X() const { return item->LocalPosition().x; }

  Ref<Component> owner = Engine::Canvas().AddChild("owner")->Add<Component>();
  Ref<Object> item = Engine::Canvas().AddChild("item");
};

// A level may keep a sequence that was never built, or has been killed: its handle is harmless.
TEST_F(Tweens, AnEmptyHandleDoesNothing) {
  for (const Tween handle : {Tween{}, Slide(100, 1)}) {
    handle.Kill();
    handle.Pause().Restart();
    handle.Kill(true);
    handle.Complete();
    EXPECT_FALSE(handle.IsActive());
    EXPECT_FALSE(handle.IsPlaying());
  }
  // As long as the killed slide would have lasted, so it would show here if a later call had
  // revived it.
  RunFor(1);
  EXPECT_EQ(X(), 0);
}

TEST_F(Tweens, ReadTheirStartAfterTheDelay) {
  Slide(100, 1).SetDelay(1).SetRelative();
  RunFor(0.5f);
  // Moved during the delay, so the slide starts from 20: it is at 20 + 50 after 1.5 seconds and
  // ends at 20 + 100. A start read at creation would give 50 and 100.
  item->SetLocalPosition({20, 7});
  RunFor(1);
  EXPECT_NEAR(X(), 70, 0.1f);
  RunFor(0.5f);
  EXPECT_EQ(item->LocalPosition(), (Vec2{120, 7}));
}

// A slow fade that steps draws a few frames, and still starts and ends when it would.
TEST_F(Tweens, AStepsTweenHoldsStillBetweenItsStepsButNotAtItsEnds) {
  int started = 0, completed = 0, shown = 0;
  Slide(100, 1).SetSteps(4).OnStart([&] { ++started; }).OnComplete([&] { ++completed; });
  const double start = Time::Now();
  Step();
  EXPECT_EQ(started, 1);
  EXPECT_GT(X(), 0);
  for (float x = X(); !completed; x = X()) {
    Step();
    if (X() != x) ++shown;
    // Half a frame of slack absorbs rounding. The check also ends the loop if the tween never
    // completes.
    ASSERT_LE(Time::Now() - start, 1 + kFrame / 2);
  }
  EXPECT_EQ(X(), 100);
  EXPECT_LE(shown, 4);
}

TEST_F(Tweens, LoopAloneAndAsSequences) {
  // After 1.25 seconds the second loop is a quarter done: Restart runs from 0 again, Yoyo is on
  // its way back from 100, Incremental goes on from 100. Yoyo's third loop runs forward, so it too
  // ends at 100.
  const std::tuple<LoopType, float, float> cases[] = {
      {LoopType::Restart, 25, 100}, {LoopType::Yoyo, 75, 100}, {LoopType::Incremental, 125, 300}};
  for (const auto& [type, inSecondLoop, atEnd] : cases) {
    for (const bool sequence : {false, true}) {
      SCOPED_TRACE(fmt::format("{}, sequence: {}", NameOf(type), sequence));
      item->SetLocalPosition({});
      int steps = 0;
      const Tween tween = sequence ? owner->Sequence().Append(Slide(100, 1)) : Slide(100, 1);
      tween.SetLoops(3, type).OnStepComplete([&] { ++steps; });
      RunFor(1.25f);
      EXPECT_NEAR(X(), inSecondLoop, 0.1f);
      RunFor(1.75f);
      EXPECT_EQ(X(), atEnd);
      EXPECT_EQ(steps, 3);
      EXPECT_FALSE(tween.IsActive());
    }
  }
}

TEST_F(Tweens, ANestedSequenceKeepsItsOrderInOneLongFrameAndRestarts) {
  std::vector<float> seen;
  const auto look = [&] { seen.push_back(X()); };
  const Tween inner = owner->Sequence().Append(Slide(10, 0.1f)).AppendCallback(look);
  const Tween outer =
      owner->Sequence().Append(inner).Append(Slide(30, 0.3f).SetRelative().OnComplete(look));
  // Join starts the fade together with the slide before it, at 0.1 seconds, so the whole lasts 0.1
  // + 0.5. Keep lets the finished sequence be restarted below.
  outer.Join(owner->Fade(item, 0, 0.5f)).OnComplete(look).Keep();
  EXPECT_FLOAT_EQ(outer.Duration(), 0.6f);
  // One frame longer than the whole sequence: the inner callback must still see 10, the relative
  // slide's 10 + 30, and the outer one comes last.
  engine.Step(5);
  EXPECT_THAT(seen, testing::ElementsAre(10, 40, 40));

  outer.Restart();
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(item->Alpha(), 1);
  outer.Complete();
  EXPECT_THAT(seen, testing::ElementsAre(10, 40, 40, 10, 40, 40));
}

TEST_F(Tweens, ACallbackMayKillItsOwnSequence) {
  Tween sequence = owner->Sequence();
  // The slide after the callback takes no time, so a sequence that ran on past its own kill would
  // leave the item at 10.
  sequence.AppendCallback([&] { sequence.Kill(); }).Append(Slide(10, 0));
  Step(2);
  EXPECT_EQ(X(), 0);
  sequence.Restart().Complete();
  Tween().SetLoops(2).Kill(true);
}

TEST_F(Tweens, AWaiterGoesOnWhenTheTargetIsDestroyed) {
  bool completed = false, wentOn = false;
  owner->StartRoutine([&]() -> Routine {
    co_await Slide(10, 1).OnComplete([&] { completed = true; });
    wentOn = true;
  });
  // Ends the slide early: the routine must resume, but OnComplete must stay silent.
  item->DestroyObject();
  Step(3);
  EXPECT_TRUE(wentOn);
  EXPECT_FALSE(completed);
}

TEST_F(Tweens, ShapesLeaveTheStraightLineAndEndWhereTheyShould) {
  const std::pair<std::function<void()>, Vec2> cases[] = {
      {[&] { owner->JumpLocal(item, {90, 0}, 50, 1, 1); }, {90, 0}},
      {[&] { owner->FollowLocalPath(item, {{0, 80}, {90, 0}}, 1, PathShape::Smooth); }, {90, 0}},
      {[&] { owner->PunchPosition(item, {0, 40}, 1); }, {}},
      {[&] { owner->ShakePosition(item, 1, {40, 40}); }, {}}};
  for (const auto& [start, end] : cases) {
    item->SetLocalPosition({});
    start();
    float furthest = 0;
    for (int frame = 0; frame < 60; ++frame) {
      Step();
      furthest = std::max(furthest, std::abs(item->LocalPosition().y));
    }
    // These moves start and end at y 0, so a straight line would never leave it.
    EXPECT_GT(furthest, 10);
    EXPECT_LT(Distance(item->LocalPosition(), end), 1e-3f);
  }
}

TEST_F(Tweens, AClipPlaysEachTimeItIsShownAndCallsOperations) {
  const auto box = Load(R"(
    <Clip active="false">
      <track of="lid" rotation="0: 0, 1: 90 Linear"/>
      <event time="0.5" call="spring.Restart"/>
      <Object name="lid"/>
      <PreparedTween name="spring" tween="Scale" to="2" duration="0.1" autoPlay="false"/>
    </Clip>)");
  // The event at 0.5 seconds leaves the spring at scale 2, and hiding the clip does not undo that,
  // so the second showing begins with 2.
  for (const float springBefore : {1.f, 2.f}) {
    box->Show();
    RunFor(0.25f);
    EXPECT_NEAR(Find("lid")->LocalRotation(), 22.5f, 0.1f);
    EXPECT_EQ(Find("spring")->Scale().x, springBefore);
    RunFor(1);
    EXPECT_EQ(Find("spring")->Scale().x, 2);
    box->Hide();
  }
}

}  // namespace
}  // namespace quandrel
