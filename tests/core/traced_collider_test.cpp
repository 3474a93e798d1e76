/*
 * Checks that a collider traced from a picture lies where the picture is drawn and grows from its
 * pivot.
 */
#include "core/extended.h"
#include "engine/physics/physics.h"
#include "engine/render/image.h"
#include "support/engine_test.h"

namespace quandrel {
namespace {

using TracedCollider = EngineTest;

TEST_F(TracedCollider, LiesWhereItsPictureIsDrawnAndScalesAboutThePivot) {
  const auto rock = Load(R"(<Image art="swatches/disc" size="384" pivot="bottom"
                                   with="PolygonCollider"/>)")
                        ->Get<PolygonCollider>();
  // Finds the top edge with a ray from above. The disc of 384 canvas units is 2 world units high
  // and stands on its pivot at 0, so doubling moves the top to 4; about the centre it would be 3.
  const auto top = [] { return Physics::RayCast({0, 9}, {0, -1}, 9).value().point.y; };
  Extended::UpdateSprite(rock, rock->Get<Image>()->GetSprite());
  EXPECT_NEAR(top(), 2, 0.05);
  Extended::ScalePath(rock, 2);
  EXPECT_NEAR(top(), 4, 0.1);
}

}  // namespace
}  // namespace quandrel
