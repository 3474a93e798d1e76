/*
 * Builds a scene from markup around a view cone, lets time run, then checks which colliders it
 * reports and what mesh it draws. Look attaches both listeners before running the clock, so events
 * raised in that time land in the two lists the tests read.
 */
#include "levels/states/level043_field_of_view.h"

#include "support/engine_test.h"

namespace quandrel::level043 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The cone looks up from the origin, 960 canvas units far and 30 degrees to either side.
class Level043FieldOfView : public EngineTest {
 protected:
  void Look(std::string_view things) {
    Load(fmt::format(R"(<Object>
      <MeshGraphic name="cone" with="FieldOfView" viewRadius="5" viewAngle="60" meshResolution="0.2"
                   edgeResolveIterations="8" edgeDstThreshold="0.2" targetMask="1" obstacleMask="2"/>
      {}</Object>)",
                     things));
    cone = Find<FieldOfView>("cone");
    cone->onTargetNear.Add(cone.Pointer(),
                           [this](Ref<Collider> target) { near.push_back(target->Name()); });
    cone->onTargetSeen.Add(cone.Pointer(),
                           [this](Ref<Collider> target) { seen.push_back(target->Name()); });
    // Long enough for exactly one scan: a second would list each name twice.
    RunFor(0.3f);
  }

  Ref<FieldOfView> cone;
  std::vector<std::string> near, seen;
};

TEST_F(Level043FieldOfView, SeesOnlyWhatIsInRangeInAngleAndUncovered) {
  // Near tests distance alone: "aside" is about 707 away but 45 degrees off, while "far" is about
  // 1044 away, past 960.
  Look(R"(<BoxCollider name="open" at="300 700" size="40" physicsLayer="1"/>
          <BoxCollider name="aside" at="500 500" size="40" physicsLayer="1"/>
          <BoxCollider name="far" at="300 1000" size="40" physicsLayer="1"/>
          <BoxCollider name="covered" at="0 700" size="40" physicsLayer="1"/>
          <BoxCollider name="cover" at="0 400" size="200 40" physicsLayer="2"/>)");
  EXPECT_THAT(near, ElementsAre("open", "aside", "covered"));
  EXPECT_THAT(seen, ElementsAre("open"));

  // Emptied because a target still in view is reported again by the next scan.
  seen.clear();
  Find("cover")->Hide();
  RunFor(0.2f);
  EXPECT_THAT(seen, ElementsAre("open", "covered"));
}

TEST_F(Level043FieldOfView, DrawsAShadowThatHugsTheCornersOfCover) {
  Look(R"(<BoxCollider name="cover" at="0 420" size="200 40" physicsLayer="2"/>)");
  // Starts as a point on the cover's lower edge, 420 - 20 = 400, so without matching vertices both
  // width checks fail.
  Rect lit{{0, 400}, {0, 400}};
  for (const MeshVertex& vertex : cone->viewMesh->vertices) {
    if (std::abs(vertex.position.y - 400) < 5) lit = lit.Including(vertex.position);
  }
  EXPECT_NEAR(lit.min.x, -100, 1);
  EXPECT_NEAR(lit.max.x, 100, 1);

  Find("cover")->Hide();
  Step();
  EXPECT_EQ(cone->viewMesh->vertices.size(), 13u);  // the apex and twelve rays

  // Zero resolution must leave no triangles.
  cone->meshResolution = 0;
  Step();
  EXPECT_THAT(cone->viewMesh->indices, IsEmpty());
}

}  // namespace
}  // namespace quandrel::level043
