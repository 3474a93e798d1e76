// The order of a frame, and the lifetime of objects, routines and listeners.
#include "engine/input/input.h"
#include "engine/render/graphic.h"
#include "support/engine_test.h"

namespace quandrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Words told so far, joined by single spaces. It stands outside the fixture because components and
// free routines write to it too, so the Frame constructor has to clear it for each test.
std::string story;

void Tell(std::string_view word) { story += (story.empty() ? "" : " ") + std::string(word); }
std::string TakeStory() { return std::exchange(story, ""); }

// The wait is taken by value to stay alive in the coroutine while that is suspended. Only the
// pointer to the word is kept, so the text must outlive the wait, as string literals do.
Routine TellAfter(auto wait, const char* word) {
  co_await wait;
  Tell(word);
}

class Witness : public Graphic, public PressHandler {
 public:
  FrameFlag pressed;

 private:
  void Draw(Painter&) const override {}
  void OnCreate() override { Tell("create"); }
  void OnActivate() override { Tell("activate"); }
  void OnStart() override { Tell("start"); }
  void PhysicsTick() override { Tell("physics"); }
  void Tick() override { Tell("tick"); }
  void Animate() override { Tell("animate"); }
  void LateTick() override { Tell("late"); }
  void UpdateLayout() override { Tell("layout"); }
  void OnDeactivate() override { Tell("deactivate"); }
  void OnDestroyed() override { Tell("destroyed"); }
  void OnPointerDown(const PointerEvent&) override {
    Tell("pointer");
    pressed.Raise();
    // Begun while the frame handles input, this wait must not end in the same frame. If it did,
    // "too-early" would show up in the story of a single frame.
    StartTask(TellAfter(NextFrame(), "too-early"));
  }
};
REGISTER_COMPONENT(Witness);

class Frame : public EngineTest {
 protected:
  Frame() { story.clear(); }

  Ref<Component> NewOwner() { return Engine::Canvas().AddChild("owner")->Add<Component>(); }
};

TEST_F(Frame, RunsItsPhasesInOrder) {
  const auto witness = Load(R"(<Witness size="100"/>)")->Get<Witness>();
  EXPECT_EQ(TakeStory(), "create activate");
  // The calls below are made in another order than their words are expected in: routine, tween,
  // task, and "end" after drawing. The order thus comes from the phases of the frame and not from
  // who started first.
  witness->StartRoutine(TellAfter(EndOfFrame(), "end"));
  witness->StartTask(TellAfter(NextFrame(), "task"));
  witness->After(0, [] { Tell("tween"); });
  witness->StartRoutine(TellAfter(NextFrame(), "routine"));
  // Asked for before the frame, yet the object still goes through all of it; "deactivate
  // destroyed" comes last.
  witness->DestroyObject();
  Input::Press(0, Screen::Size() / 2);

  engine.Step(kFrame, [] { Tell("draw"); });

  EXPECT_EQ(story,
            "pointer start physics physics tick routine tween task animate late layout draw end "
            "deactivate destroyed");
  EXPECT_FALSE(witness);
}

TEST_F(Frame, CreatesAComponentWhenItIsFirstActive) {
  const auto root = Load(R"(<Object active="false"><Witness name="w"/></Object>)");
  EXPECT_TRUE(Find("w")->IsActiveSelf());
  EXPECT_EQ(story, "");
  root->Show();
  root->Hide();
  root->Show();
  // The second Show activates without creating again, and "start" is missing because no frame has
  // been stepped.
  EXPECT_EQ(story, "create activate deactivate activate");
}

TEST_F(Frame, EveryPollerSeesAFlagOnceWhoeverRaisedIt) {
  const auto witness = Load(R"(<Witness size="100"/>)")->Get<Witness>();
  int early = 0, late = 0;
  // The reference and the counter are parameters because a coroutine keeps its parameters across
  // waits, but not the captures of its lambda.
  const auto count = [](Ref<Witness> watched, int& seen) -> Routine {
    for (;; ++seen) co_await Until([&] { return watched->pressed.IsRaised(); });
  };
  witness->StartRoutine(count(witness, early));
  witness->StartRoutine([&]() -> Routine {
    co_await Seconds(0.1f);
    witness->pressed.Raise();
  });
  witness->StartRoutine(count(witness, late));
  Input::Press(0, Screen::Size() / 2);
  RunFor(0.5f);
  // One raise comes from the press and one at 0.1 s. The loop waits again at once, so a flag seen
  // twice would push the count above 2.
  EXPECT_EQ(early, 2);
  EXPECT_EQ(late, 2);
}

TEST_F(Frame, ARoutineThatStopsItselfRunsOnToItsNextWait) {
  RoutineHandle self;
  self = NewOwner()->StartRoutine([&]() -> Routine {
    Tell("at-once");
    // The routine's first part runs inside StartRoutine, before self is assigned, so it must wait
    // once before it can stop itself.
    co_await NextFrame();
    self.Stop();
    Tell("on");
    co_await Until([] { return true; });
    Tell("never");
  });
  EXPECT_EQ(story, "at-once");
  Step(3);
  EXPECT_EQ(story, "at-once on");
}

TEST_F(Frame, AWaiterGoesOnWithItsChildButNotAfterAStop) {
  const auto owner = NewOwner();
  const RoutineHandle stopped = owner->StartRoutine(TellAfter(Seconds(1), "stopped"));
  const RoutineHandle waiter = owner->StartRoutine(TellAfter(stopped, "never"));
  owner->StartRoutine([&]() -> Routine {
    co_await owner->StartRoutine(TellAfter(Seconds(1), "child"));
    Tell("parent");
  });
  stopped.Stop();
  Step(59);
  EXPECT_EQ(story, "");
  // The 60th step completes the second, and the parent goes on in the same step as its child.
  Step();
  EXPECT_EQ(story, "child parent");
  EXPECT_TRUE(waiter.IsRunning());
}

TEST_F(Frame, DeactivationEndsRoutinesAndDestructionEndsEverything) {
  const auto hidden = NewOwner(), doomed = NewOwner();
  Event<> event;
  for (const auto& [owner, word] : {std::pair(hidden, "hidden"), std::pair(doomed, "doomed")}) {
    owner->StartRoutine(TellAfter(Seconds(1), "routine"));
    owner->StartTask(TellAfter(Seconds(1), word));
    owner->After(1, [word] { Tell(word); });
    event.Add(&*owner, [word] { Tell(word); });
  }
  hidden->Hide();
  hidden->Show();
  doomed->DestroyObject();
  RunFor(2);
  event.Raise();
  // These come from the task, the tween and the listener. Hiding ended just the routine, while
  // destruction ended all four for the other owner.
  EXPECT_EQ(story, "hidden hidden hidden");
}

TEST_F(Frame, ADeadReferenceEndsOnlyTheCallbackThatUsedIt) {
  const auto owner = NewOwner(), gone = NewOwner();
  gone->DestroyObject();
  Step();
  NewOwner();  // takes over the freed slot
  owner->StartRoutine([&]() -> Routine {
    co_await NextFrame();
    // The old reference must not reach the new owner of the slot. Using it ends this routine with
    // an error, and "others" is still told in the same step.
    gone->Hide();
    Tell("never");
  });
  owner->StartRoutine(TellAfter(NextFrame(), "others"));
  Step();
  EXPECT_EQ(story, "others");
  EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("Component that is missing or destroyed")));
}

TEST_F(Frame, PausedAndSuspendedObjectsGetNoTime) {
  const auto paused = NewOwner(), game = NewOwner(), advert = NewOwner();
  paused->SetPaused(true);
  advert->GetObject().SetRunsWhileSuspended(true);
  paused->StartRoutine(TellAfter(Seconds(1), "paused"));
  game->After(1, [] { Tell("game"); });
  advert->After(1, [] { Tell("advert"); });
  Engine::SetSuspended(true);
  RunFor(2);
  Engine::SetSuspended(false);
  RunFor(0.9f);
  EXPECT_EQ(story, "advert");
  paused->SetPaused(false);
  RunFor(1);
  // The game has 0.9 s behind it and needs 0.1 more, while the paused object starts from nothing
  // and needs its whole second, so "game" is told first.
  EXPECT_EQ(story, "advert game paused");
}

// Whether anything is paused is kept as a count: unpausing what was not paused, and objects that
// go, paused or not, must leave an object paused while it is.
TEST_F(Frame, AnObjectStaysPausedWhateverOthersDo) {
  const auto kept = NewOwner(), other = NewOwner(), doomed = NewOwner(), pausedDoomed = NewOwner();
  kept->SetPaused(true);
  pausedDoomed->SetPaused(true);
  pausedDoomed->SetPaused(true);
  kept->StartRoutine(TellAfter(Seconds(0.5f), "kept"));
  // With kept and pausedDoomed the count is 2. If these two calls each took one off, it would
  // reach 0 and kept would run.
  other->SetPaused(false);
  other->SetPaused(false);
  doomed->DestroyObject();
  pausedDoomed->DestroyObject();
  RunFor(1);
  EXPECT_EQ(story, "");
  kept->SetPaused(false);
  RunFor(1);
  EXPECT_EQ(story, "kept");
}

TEST_F(Frame, ReparentingKeepsThePoseEvenThroughAFlatParent) {
  Load(R"(<Object><Object name="item" at="100 50" rotation="20" size="80"/>
            <Object name="mirror" at="-30 7" rotation="45" scale="-2 2"/>
            <Object name="flat" scale="0 1"/></Object>)");
  const auto item = Find("item");
  const Rect before = item->WorldBounds();
  item->SetParent(Find("mirror"));
  EXPECT_LT(Distance(item->WorldBounds().min, before.min), 1e-4f);
  EXPECT_NEAR(item->Rotation(), 20, 1e-3f);

  item->SetParent(Find("flat"));
  item->SetPosition({1, 1});
  EXPECT_TRUE(std::isfinite(item->Position().Length() + item->Scale().Length()));
}

TEST_F(Frame, TheCanvasGrowsRoundTheStage) {
  Load(R"(<Scene><Object name="corner" anchor="top-right"/></Scene>)");
  Screen::SetSize({540, 1200});
  // Positions count from the centre. The 1080 by 1920 stage fits at half a pixel per unit, so 1200
  // pixels of height show 2400 units, half of them above the centre.
  EXPECT_EQ(Find("corner")->LocalPosition(), (Vec2{540, 1200}));
  Screen::SetSize({1920, 960});
  EXPECT_EQ(Find("corner")->LocalPosition(), (Vec2{1920, 960}));
}

}  // namespace
}  // namespace quandrel
