/*
 * Checks the small helpers for lists, animation, rectangles, object pools, time texts and stored
 * values. Each test builds the few objects it needs and calls the helpers directly.
 */
#include "core/extended.h"
#include "core/extended_json.h"
#include "core/serialized_dictionary.h"
#include "core/ui_extensions.h"
#include "engine/ui/scroll_view.h"
#include "support/engine_test.h"

namespace quandrel {
namespace {

using Utilities = EngineTest;

TEST_F(Utilities, ScrollingCentresTheTargetAsFarAsTheListGoes) {
  const struct {
    // Heights count upwards from the middle. A view of 400 can move a content of 2000 by 800
    // either way: the target at 300 reaches the middle, but the one at -950 stops at -150. A
    // content no higher than the view does not move.
    float contentHeight, targetY, endsAt;
  } kCases[] = {{2000, 300, 0}, {2000, -950, -150}, {400, 100, 100}, {200, 0, 0}};
  for (const auto& [contentHeight, targetY, endsAt] : kCases) {
    const auto list = Load(fmt::format(R"(<ScrollView size="400">
        <Object name="content" size="400 {}"><Object name="target" at="0 {}" size="50"/></Object>
      </ScrollView>)",
                                       contentHeight, targetY));
    UIExtensions::ScrollToCenter(list->Get<ScrollView>(), list->Find("target"));
    RunFor(0.6f);
    EXPECT_NEAR(WorldToCanvas(list->Find("target")->Position()).y, endsAt, 0.5) << contentHeight;
  }
}

TEST_F(Utilities, APunchDuringAPunchStillEndsAtFullSize) {
  const auto heart = Load("<Object/>");
  int ends = 0;
  for (int i = 0; i < 2; ++i) {
    // The second punch starts while the first still has the object enlarged. It must not take that
    // size for the resting one, and the punch it replaces never reports its end.
    UIExtensions::DoPunchAnim(heart, 1, [&] { ++ends; });
    Step(4);
    EXPECT_GT(heart->Scale().x, 1.05f);
  }
  RunFor(0.3f);
  EXPECT_EQ(heart->Scale(), (Vec2{1, 1}));
  EXPECT_EQ(ends, 1);
}

TEST_F(Utilities, RectanglesOverlapOnlyBeyondTheirEdges) {
  Load(
      R"(<Object><Object name="a" size="192" scale="-2 2"/><Object name="b" at="288 0" size="192"/></Object>)");
  // Twice 192 puts the right edge of `a` at 192, and `b` begins at 288 - 96 = 192, so they only
  // touch. At 280 they share 8 units. The negative scale mirrors `a` but must not turn its edges
  // round.
  EXPECT_FALSE(UIExtensions::IsOverlaps(Find("a"), Find("b")));
  Find("b")->SetLocalPosition({280, 0});
  EXPECT_TRUE(UIExtensions::IsOverlaps(Find("a"), Find("b")));
}

TEST_F(Utilities, APoolReusesItsItemsAndKeepsAtMostFifty) {
  const auto root = Load(R"(<Object><Object name="pattern" active="false"/></Object>)");
  auto pool = UIExtensions::InitObjectPool(Find("pattern"), 10, true);
  Refs<Object> items;
  for (int i = 0; i < 60; ++i) items.push_back(pool.Get());
  // Sixty items come back and the pool keeps fifty; with the pattern that makes 51 children. The
  // next Get takes a kept item, so the number stays.
  for (const auto& item : items) pool.Release(item);
  Step();
  EXPECT_EQ(root->Children().size(), 51u);
  EXPECT_TRUE(pool.Get()->IsActiveSelf());
  EXPECT_EQ(root->Children().size(), 51u);

  // The pattern and the 49 items still in the pool are inactive, which leaves the one just taken.
  Extended::RemoveAllChild(root, [](Ref<Object> child) { return !child->IsActiveSelf(); });
  EXPECT_EQ(root->Children().size(), 1u);
}

TEST_F(Utilities, TimesDiceAndStoredValues) {
  EXPECT_EQ(Extended::FormatMmSs(75), "01:15");
  // Minutes start again at each full hour, so this form suits times below one.
  EXPECT_EQ(Extended::FormatMmSs(3600), "00:00");
  EXPECT_EQ(Extended::FormatHhMmSs(3725), "01:02:05");

  std::set<int> rolls;
  // With 200 rolls of three faces, the chance of missing one is negligible.
  for (int i = 0; i < 200; ++i) rolls.insert(Extended::RollADice(3));
  EXPECT_THAT(rolls, testing::ElementsAre(1, 2, 3));

  EXPECT_FALSE(Extended::Load<std::set<int>>("rolls"));
  Extended::Save("rolls", rolls);
  EXPECT_EQ(Extended::Load<std::set<int>>("rolls"), rolls);
  // Stored values may outlast the test, so the key is removed.
  Preferences::DeleteKey("rolls");

  // Pairs go as far as the shorter list, so the key 5 has no value and is dropped. The key 2 comes
  // twice and its later value, 4, replaces 0.
  SerializedDictionary<int, int> squares{.keyData = {2, 3, 2, 5}, .valueData = {0, 9, 4}};
  squares.OnAfterDeserialize();
  squares.OnBeforeSerialize();
  EXPECT_THAT(squares.valueData, testing::ElementsAre(4, 9));
}

}  // namespace
}  // namespace quandrel
