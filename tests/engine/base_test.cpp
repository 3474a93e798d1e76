/*
 * Checks how texts become numbers, colours and enumeration values, and that the easing curves are
 * continuous.
 */
#include <gtest/gtest.h>

#include "engine/base/ease.h"
#include "engine/base/text.h"

namespace quandrel {
namespace {

// The gap before Pear makes Plum 6, so names must follow the values and not the positions.
NAMED_ENUM(Fruit, Apple, Pear = 5, Plum);

TEST(Parsing, TakesTheWholeTextOrNothing) {
  EXPECT_EQ(ParseVec2(" 1.5  -2 "), (Vec2{1.5f, -2}));
  // One number fills both coordinates. In the short colour below each digit is doubled, the last
  // pair being the alpha.
  EXPECT_EQ(ParseVec2("3"), (Vec2{3, 3}));
  EXPECT_EQ(ParseColor("#f008"), ParseColor("#ff000088"));
  for (const char* bad : {"", "1 2 3", "1,2", "nan", "1e99"}) EXPECT_FALSE(ParseVec2(bad)) << bad;
  for (const char* bad : {"", "#", "fff", "#ff", "#fffff", "#ggg"}) EXPECT_FALSE(ParseColor(bad));
  for (const char* bad : {"1.5", "-", "99999999999"}) EXPECT_FALSE(ParseInt(bad)) << bad;
}

TEST(NamedEnum, FollowsExplicitValues) {
  EXPECT_EQ(NameOf(Fruit::Plum), "Plum");
  EXPECT_EQ(ParseEnum<Fruit>("pear"), Fruit::Pear);
  EXPECT_FALSE(ParseEnum<Fruit>("fig"));
  EXPECT_EQ(testing::PrintToString(Fruit::Pear), "Pear");
  // A value without a name is printed as its number.
  EXPECT_EQ(testing::PrintToString(static_cast<Fruit>(9)), "9");
}

TEST(Ease, EveryCurveRunsFromZeroToOneWithoutAJump) {
  for (const Ease ease : ValuesOf<Ease>()) {
    EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-5f) << NameOf(ease);
    EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-5f) << NameOf(ease);
    // Neighbouring points a thousandth apart may differ by at most 0.05, which allows steep curves
    // but no jump.
    for (int step = 0; step < 1000; ++step) {
      ASSERT_NEAR(Evaluate(ease, step / 1000.f), Evaluate(ease, (step + 1) / 1000.f), 0.05f)
          << NameOf(ease);
    }
  }
  // 1 - (1 - 0.5)² = 0.75; the In curve would give 0.25.
  EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
}

}  // namespace
}  // namespace quandrel
