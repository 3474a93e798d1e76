#include "brush_picture.h"
#include "engine/base/files.h"
#include "engine/screen.h"
#include "level_fixture.h"
#include "levels/kit/heart_row.h"
#include "levels/kit/makeover/editable_image.h"
#include "levels/kit/makeover/foam_manager.h"

namespace quandrel::playtest {
namespace {

class Level004 : public LevelFixture<4> {
 protected:
  void SetUp() override {
    Play("wait 1\ntap popupWarning/continueBtn\nwait-until reachable featherDuster within=10");
  }

  static Ref<Object> Find(std::string_view name) { return Engine::Canvas().Find(name); }

  // The part of the winning walkthrough from one of its lines up to another.
  static std::string Part(std::string_view from, std::string_view to) {
    const std::string all = ReadFile(ContentFile("levels/004/win.play")).value();
    const size_t start = all.find(from);
    return all.substr(start, to.empty() ? std::string::npos : all.find(to) - start);
  }
  void CleanUp() { Play(Part("rub featherDuster", "# The door")); }
  void MendTheDoor() { Play(Part("# The door", "# Painted")); }
  void Paint() { Play(Part("# Painted", "wait-until shown popupWin")); }
  static bool HeartsLeft(int hearts) { return Find("barHeart")->Get<HeartRow>()->Left() == hearts; }

  void Brush(Ref<EditableImage> picture, float share) {
    BrushPicture(session, picture, Find("featherDuster/tip"), share, 30 / kCanvasUnitsPerWorldUnit);
  }

  Ref<GameplayManager> game = GameplayManager::Instance();
};

// Thin art is mostly clear pixels: each picture counts its ink only, so working all that shows of
// it is enough, and half of it is not.
TEST_F(Level004, EachPictureTakesAllThatShowsOfItAndNotHalf) {
  Find("bigDirtyDoor")->Show();
  for (const char* name : {"erasableWeb", "revealableWet", "erasableDirt", "chainsawHole",
                           "grindHole", "glueHole", "sandpaperHole", "cleanDoor"}) {
    SCOPED_TRACE(name);
    const auto picture = Find(name)->Get<EditableImage>();
    Find(name)->Show();
    ExpectDoneOnlyWhenWhollyWorked(picture, [&](float share) { Brush(picture, share); });
  }
}

// While the rails slide in no tool is armed yet: a wrong one let go then counts against the pliers,
// whose turn it is about to be.
TEST_F(Level004, BeforeTheRailsAreInTheStepIsThePliers) {
  CleanUp();
  Play("wait 0.5\nexpect not step pliers");
  game->Level()->DropWrongTool();
  Play("wait 1.5\nexpect step pliers 1");
  EXPECT_TRUE(HeartsLeft(2));
}

// A tool is asked whether it is armed before anything else: the pliers, once done, are a wrong
// tool on the hole like any other, logged against the step under way, and pull nothing.
TEST_F(Level004, PliersLetGoOutOfTurnCostAHeartAndPullNothing) {
  CleanUp();
  Play("wait-until reachable pliers within=6\nwait 0.3\ndrag pliers bigHole");
  Play("wait-until step pliers within=8\nwait 0.5");
  Play("drag pliers bigHole\nwait 1.5\nexpect step chainsaw 1 and step pliers 1");
  EXPECT_TRUE(HeartsLeft(2));
  EXPECT_FALSE(Find("screw1")->IsActiveSelf());
  Play(
      "rub chainsaw chainsawHole tip=chainsaw/tip spacing=60\nwait-until step chainsaw 2 within=3");
}

// A wrong tool at the door goes home under a cross and she names the one that glows. Two let go
// in a hurry are one mistake; the next, once she has answered, is another, and leaves the last
// heart throbbing.
TEST_F(Level004, AHurriedDoubleDropAtTheDoorCostsOneHeart) {
  CleanUp();
  Play("wait-until reachable pliers within=6\nwait 0.3");
  game->Level()->DropWrongTool();
  game->Level()->DropWrongTool();
  Play("wait 0.2\nexpect text dialog \"Not that one! The glowing pliers first!\"");
  EXPECT_TRUE(HeartsLeft(2));
  Play("wait 2\ndrag chainsaw bigHole\nwait 0.3");
  EXPECT_TRUE(HeartsLeft(1));
  EXPECT_GT(Find("wrongCross")->Scale().x, 0.5f) << "the chainsaw is crossed out";
  Play("expect text dialog \"Not the chainsaw! The glowing pliers first!\"");
  const auto last = Find("barHeart")->Get<HeartRow>()->NextToGo();
  float biggest = 0;
  for (int frame = 0; frame < 60; ++frame, session.Frame()) {
    biggest = std::max(biggest, last->Scale().x);
  }
  EXPECT_GT(biggest, 1.1f) << "the last heart throbs";
}

// The stage keeps its portrait shape in every window, so the zoom frames the hole between the
// rails the same way, and the glass needs as much foam and scrubbing, at every size.
TEST_F(Level004, TheDoorAndTheGlassAreTheSameOnEveryScreen) {
  for (const Vec2 size : {Vec2{540, 960}, Vec2{540, 1260}, Vec2{768, 1024}}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    Screen::SetSize(size);
    ASSERT_TRUE(EnterAgain());
    Play("wait 1\ntap popupWarning/continueBtn\nwait-until reachable featherDuster within=10");
    Play(Part("rub featherDuster", "drag glassCleaner"));
    EXPECT_EQ(Find("foamSprayManager")->Get<FoamManager>()->maxAmount, 30);
    Play(Part("drag glassCleaner", "drag glassBrush"));
    EXPECT_EQ(Find("brushManager")->Get<FoamManager>()->maxAmount, 60);
    Play(Part("drag glassBrush", "# The door"));
    Play("wait-until shown bigDirtyDoor within=4");
    const Vec2 hole = Find("smallBrokenHole")->WorldBounds().Center();
    EXPECT_LT(Distance(hole, Find("bigHole")->WorldBounds().Center()) * kCanvasUnitsPerWorldUnit,
              12);
    EXPECT_NEAR(Find("smallRoomRect")->TotalScale().x, (1080.f - 2 * 176) / 280, 0.01f);
  }
}

// Her line changes in the frame that a job is done, to the next job: never a stale ask while the
// thumb shows, and none at all once the knocks begin.
TEST_F(Level004, EachLineNamesTheNextJobTheMomentTheLastIsDone) {
  Play(Part("rub featherDuster", "wait-until reachable sprayFaucet"));
  Play("expect text dialog \"The window is filthy. Spray it wet first.\"");
  Play(Part("wait-until reachable sprayFaucet", "# The door"));
  Play(Part("# The door", "rub chainsaw"));
  Play("expect text dialog \"Cut the hole square with the chainsaw.\"");
  EXPECT_TRUE(Find("chainsaw")->Parent()->Find("glow")->IsActiveSelf()) << "and its tool glows";
  Play(Part("rub chainsaw", "# Painted"));
  Play("expect text dialog \"Now paint the door with the brush!\"");
  Paint();
  Play("expect hidden dialog");
}

// The litter goes with a sweep of its own while the room is in view: it moves off once the floor
// is mopped, and is gone before the room starts to grow round the door.
TEST_F(Level004, TheLitterIsSweptAwayBeforeTheZoom) {
  CleanUp();
  ASSERT_TRUE(Find("litter")->IsActiveInHierarchy());
  const Vec2 from = Find("litter")->Position();
  bool moved = false;
  bool goneBeforeTheZoom = false;
  ASSERT_TRUE(session.WaitUntil(
      [&] {
        const Ref<Object> litter = Find("litter");
        if (litter) moved = moved || litter->Position() != from;
        goneBeforeTheZoom = !litter;
        return Find("smallRoomRect")->Scale().x > 1.001f;
      },
      6));
  EXPECT_TRUE(moved) << "it is seen to go";
  EXPECT_TRUE(goneBeforeTheZoom);
}

TEST(Level004Foam, ANarrowScreenNeedsThreeQuartersRoundedUp) {
  const std::tuple<int, float, int> cases[] = {
      {39, 0.5625f, 30}, {80, 0.5625f, 60}, {39, 1.49f, 30}, {39, 1.5f, 39}, {80, 2, 80}};
  for (const auto& [amount, aspect, needed] : cases) {
    EXPECT_EQ(AmountForAspect(amount, aspect), needed) << amount << " at " << aspect;
  }
}

TEST_F(Level004, HintsFollowTheStages) {
  EXPECT_EQ(TakeHint(session), "lv4_hint_clean");
  CleanUp();
  MendTheDoor();
  EXPECT_EQ(TakeHint(session), "lv4_hint_clean");
  Paint();
  Play("wait 2");
  EXPECT_EQ(TakeHint(session), "lv4_hint_knocking");
}

// The painted door's peephole is on the patch, where the hole was; the ghost's words sit wholly
// below the peephole's rim, never across it.
TEST_F(Level004, ThePeepholeIsOnThePatchAndTheGhostSpeaksClearOfTheRim) {
  CleanUp();
  MendTheDoor();
  Play("wait 2.5");  // the room is back
  const Vec2 patch = Find("smallGluedHole")->WorldBounds().Center();
  EXPECT_LT(
      Distance(patch, Find("doorPeephole")->WorldBounds().Center()) * kCanvasUnitsPerWorldUnit, 12);
  Paint();
  Play("wait-until shown ghostDialog within=16");
  constexpr float kRimOutside = 535;
  const Vec2 middle = Find("lens")->WorldBounds().Center();
  for (const Ref<Image>& part : Find("ghostDialog")->GetAllInChildren<Image>()) {
    const Rect box = part->WorldBounds();
    const Vec2 nearest{std::clamp(middle.x, box.min.x, box.max.x),
                       std::clamp(middle.y, box.min.y, box.max.y)};
    EXPECT_GT(Distance(nearest, middle) * kCanvasUnitsPerWorldUnit, kRimOutside) << part->Name();
  }
}

// The knocks take eighteen seconds after the last stroke of paint. The clock stops at once, so a
// door painted with seconds to spare still wins, and the clock never starts again.
TEST_F(Level004, ALateDoorPaintStillWins) {
  CleanUp();
  MendTheDoor();
  ASSERT_TRUE(session.WaitUntil([&] { return game->RemainingTime() <= 9; }, 300));
  Paint();
  EXPECT_FALSE(game->IsCountingDown());
  const int left = game->RemainingTime();
  EXPECT_GT(left, 0);
  Play("wait-until shown popupWin within=20\nexpect hidden popupLose");
  EXPECT_EQ(game->RemainingTime(), left);
}

TEST_F(Level004, ASkipDuringTheKnocksWinsAtOnce) {
  CleanUp();
  MendTheDoor();
  Paint();
  Play("wait 6\nexpect hidden popupWin");
  game->Level()->ForceWin();
  Play("wait-until shown popupWin within=3");
  EXPECT_FALSE(game->IsCountingDown());
  Play("wait 12");
  EXPECT_FALSE(Find("ghostRect")->IsActiveSelf()) << "the hall stopped where it was";
}

}  // namespace
}  // namespace quandrel::playtest
