/*
 * Loads small scenes of areas, bounds and actions from markup and checks the geometry and
 * completion rules they follow. Positions and sizes in the markup are canvas units while the areas
 * answer in world units, so points pass through CanvasToWorld first. The last test leaves geometry
 * aside and finishes actions by hand to see when a task and a requirement react.
 */
#include "components/area.h"

#include "components/interact_bounder.h"
#include "components/pointer_test.h"

namespace quandrel {
namespace {

using Areas = PointerTest;

TEST_F(Areas, ShapesComeFromTheObjectUnlessBoundsAreGiven) {
  Load(R"(<Object>
    <RectangleArea name="box" at="192 0" size="384 192"/>
    <RectangleArea name="standing" size="100 200" pivot="bottom" scale="-2 2"/>
    <RectangleArea name="bounded" size="100" scale="3" topBound="20" leftBound="10"/>
    <CircleArea name="disc" size="384"/>
    <CircleArea name="dot" radius="30" scale="5"/>
    <RectangleArea name="compound" childrenAreas="box far"/>
    <CircleArea name="far" at="0 800" size="100"/>
  </Object>)");
  // Most points lie just either side of an edge. The box spans x from 0 to 384, and a point
  // exactly on 384 counts as outside. Bounds that are given replace the object's own side and
  // ignore its scale: a topBound of 20 at scale 3 still shuts out y = 25. The same goes for the
  // dot's radius of 30 at scale 5.
  const struct {
    const char* area;
    Vec2 inside, outside;
  } kCases[] = {{"box", {380, 90}, {384, 0}},       {"standing", {-95, 390}, {0, -5}},
                {"bounded", {140, -140}, {0, 25}},  {"bounded", {-5, 15}, {-15, 0}},
                {"disc", {130, 130}, {140, 140}},   {"dot", {25, 0}, {35, 0}},
                {"compound", {0, 820}, {-100, 400}}};
  for (const auto& [area, inside, outside] : kCases) {
    EXPECT_TRUE(Find<Area>(area)->ContainsPoint(CanvasToWorld(inside))) << area;
    EXPECT_FALSE(Find<Area>(area)->ContainsPoint(CanvasToWorld(outside))) << area;
  }

  Find("far")->DestroyObject();
  Step();
  EXPECT_FALSE(Find<Area>("compound")->ContainsPoint(CanvasToWorld({0, 820})));
  Find<Area>("compound")->TryRemoveChildArea(Find<Area>("box"));
  // World {1, 0} is canvas {192, 0}, the middle of the box, so this fails if the removed child
  // still counts.
  EXPECT_FALSE(Find<Area>("compound")->ContainsPoint({1, 0}));
}

TEST_F(Areas, IntersectionsOfEveryPair) {
  Load(R"(<Object>
    <RectangleArea name="box" size="384"/>
    <RectangleArea name="touching" at="384 0" size="384"/>
    <RectangleArea name="apart" at="400 0" size="384"/>
    <CircleArea name="onCorner" at="250 250" size="200"/>
    <CircleArea name="offCorner" at="280 280" size="200"/>
    <RectangleArea name="compound" size="2000" childrenAreas="apart"/>
  </Object>)");
  // Rectangles that share an edge do intersect. The corner of the box is at {192, 192}: onCorner
  // is 82 away with a radius of 100, offCorner about 124, though its bounding square overlaps the
  // box. The compound answers for its children alone, or its size of 2000 would take in the box.
  const std::tuple<const char*, const char*, bool> kCases[] = {
      {"box", "touching", true},  {"box", "apart", false},       {"box", "onCorner", true},
      {"onCorner", "box", true},  {"offCorner", "box", false},   {"onCorner", "offCorner", true},
      {"box", "compound", false}, {"touching", "compound", true}};
  for (const auto& [a, b, expected] : kCases)
    EXPECT_EQ(Find<Area>(a)->IntersectionWith(Find<Area>(b)), expected) << a << " " << b;
  EXPECT_FALSE(Find<Area>("compound")->IntersectionWith(Refs<Area>{Find<Area>("box")}));
}

TEST_F(Areas, BoundsFollowTheScaleOfTheCanvas) {
  Load(R"(<CanvasScaleCalculator scale="2">
    <CircleArea name="dot" radius="96"/>
    <InteractBounder name="field" topBound="96" rightBound="192"/>
  </CanvasScaleCalculator>)");
  EXPECT_FLOAT_EQ(Find<CircleArea>("dot")->Radius(), 1);
  // The canvas scale of 2 doubles both bounds: 192 units reach 2 in the world and 96 reach 1, so
  // {9, 9} is pulled back to that corner.
  EXPECT_EQ(Find<InteractBounder>("field")->GetClosestPositionInBound({9, 9}), (Vec2{2, 1}));
}

TEST_F(Areas, TasksAndRequirementsFollowTheirActions) {
  Load(R"(<Object>
    <LevelAction name="a"/> <LevelAction name="b"/> <LevelAction name="shortcut"/>
    <LevelTask name="task" actions="a b" keyActions="shortcut"/>
    <Requirement name="needs" actions="a" tasks="task"/>
  </Object>)");
  const auto task = Find<LevelTask>("task");
  // A key action completes the task by itself, but the requirement also asks for action "a".
  Find<LevelAction>("shortcut")->Finish();
  EXPECT_TRUE(task->IsDone());
  EXPECT_FALSE(Find<Requirement>("needs")->Passed());

  Find<LevelAction>("shortcut")->Reset();
  Find<LevelAction>("a")->Finish();
  EXPECT_FALSE(task->IsDone());
  // Listeners of the last action run before the task counts as done; it is done by the time Finish
  // returns.
  Find<LevelAction>("b")->OnActionFinish.Add(&*task, [&] { EXPECT_FALSE(task->IsDone()); });
  Find<LevelAction>("b")->Finish();
  EXPECT_TRUE(Find<Requirement>("needs")->Passed());
}

}  // namespace
}  // namespace quandrel
