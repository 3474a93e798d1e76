/*
 * Drives small widgets by touch, data changes and time, then reads back their scale, text or
 * position. The waits are chosen to land before, inside or after an animation, so a change to a
 * widget's timing can break a check without breaking its logic.
 */
#include "platform/haptics.h"
#include "shell/currency/currency_effect.h"
#include "shell/currency/ui_currency_manager.h"
#include "shell/popup_test.h"
#include "shell/widgets/ui_extension.h"

namespace quandrel {
namespace {

class ShellWidgetsTest : public PopupTest {
 protected:
  static int Hints() { return Data().GetUserCurrency(Currency::Hint); }
};

TEST_F(ShellWidgetsTest, AButtonShrinksOnlyWhileItIsEnabledAndUnderTheFinger) {
  const Ref<Button> button = Load("<TextButton text='Go' interactable='false'/>")->Get<Button>();
  const Vec2 middle = Screen::Size() / 2;
  const auto settledScale = [&] {
    RunFor(0.2f);
    return button->Scale().x;
  };
  Input::Press(0, middle);
  EXPECT_EQ(settledScale(), 1);
  EXPECT_FALSE(Haptics::LastPlayed());
  // Lifts the finger before the button is enabled, so that the next press is a new one.
  Input::Release(0, middle);
  Step();

  button->SetInteractable(true);
  Input::Press(0, middle);
  EXPECT_FLOAT_EQ(settledScale(), 0.95f);
  EXPECT_EQ(Haptics::LastPlayed(), HapticPreset::Selection);
  // Slides the finger to the corner at 0, 0 without lifting it. Coming back shrinks the button
  // again with no second press.
  Input::Move(0, {});
  EXPECT_EQ(settledScale(), 1);
  Input::Move(0, middle);
  EXPECT_FLOAT_EQ(settledScale(), 0.95f);
  Input::Release(0, middle);
  EXPECT_EQ(settledScale(), 1);
}

TEST_F(ShellWidgetsTest, ScrollingToAnItemCentresItAsFarAsTheEndsAllow) {
  Load(R"(<ScrollView name="list" size="600 1000">
            <Object name="content" anchor="top" pivot="top" size="600 5000">
              <Object name="middle" at="0 300"/><Object name="last" anchor="bottom"/>
            </Object>
          </ScrollView>)");
  // The first item can reach the middle, at 0. The last lies on the content's lower edge, which
  // stops at the lower edge of the view, half of 1000 below the middle.
  for (const auto& [item, y] : {std::pair{"list/middle", 0.f}, {"list/last", -500.f}}) {
    UIExtension::ScrollToCenter(*Find<ScrollView>("list"), Find(item), UIExtension::Axis::Vertical,
                                0.3f);
    RunFor(0.5f);
    EXPECT_NEAR(WorldToCanvas(Find(item)->Position()).y, y, 0.5f) << item;
  }
}

TEST_F(ShellWidgetsTest, TheHintStockShowsItsNumberOrTheAdvertMark) {
  const Ref<Object> stock = Load("<HintStock/>");
  const Ref<Label> number = stock->GetInChildren<Label>();
  Data().UpdateUserCurrency(Currency::Hint, 0);
  EXPECT_EQ(number->Text(), "");
  EXPECT_TRUE(Showing("stockAdvert"));

  // The stock changes while the widget is hidden, so it has to catch up when it is shown again.
  stock->Hide();
  Data().UpdateUserCurrency(Currency::Hint, 4);
  stock->Show();
  EXPECT_EQ(number->Text(), "4");
  EXPECT_FALSE(Showing("stockAdvert"));
}

TEST_F(ShellWidgetsTest, AClaimCountsUpAfterItsShowAndLosesNothingSpentMeanwhile) {
  Load("<RewardDisplay/>");
  Data().UpdateUserCurrency(Currency::Hint, 2);
  bool done = false;
  UICurrencyManager::Instance()->ClaimSingleCurrency(Currency::Hint, 5, [&] { done = true; });
  // The reward is still being shown here. Another 0.3 seconds on, the count is under way,
  // somewhere between 2 and 7.
  RunFor(1.9f);
  EXPECT_EQ(Hints(), 2);
  RunFor(0.3f);
  EXPECT_THAT(Hints(), testing::AllOf(testing::Gt(2), testing::Lt(7)));
  UICurrencyManager::Instance()->SpendCurrency(Currency::Hint, 3);
  RunFor(1);
  // 2 + 5 - 3 = 4. A count that ended by writing its planned total of 7 would undo the spending.
  EXPECT_EQ(Hints(), 4);
  EXPECT_TRUE(done);
}

TEST_F(ShellWidgetsTest, BurstsThatOverlapEachGetAPileAndReportOnce) {
  const Ref<CurrencyEffect> effect = Load(R"(
    <CurrencyEffect>
      <Object name="target" at="300 700"/>
      <Object name="pileOfCurrency"><Object at="-50 0"/><Object at="50 0"/></Object>
    </CurrencyEffect>)")
                                         ->Get<CurrencyEffect>();
  int collected = 0, ended = 0;
  const auto burst = [&] {
    effect->Play(effect->Find("target"), nullptr, [&] { ++ended; }, [&] { ++collected; });
  };
  burst();
  RunFor(1);
  burst();
  RunFor(0.6f);
  EXPECT_EQ(collected, 1);
  // Child 0 is the target and child 1 the first pile. Its coin has arrived although the second
  // burst began on the way, so that burst must have used another pile.
  EXPECT_LT(Distance(effect->Children()[1]->Children()[0]->Position(),
                     effect->Find("target")->Position()),
            0.01f);
  RunFor(2);
  EXPECT_EQ(std::pair(collected, ended), std::pair(2, 2));
  // Both piles are free by now, so a third burst takes one of them instead of adding a fourth
  // child.
  burst();
  EXPECT_EQ(effect->Children().size(), 3u) << "the target and two piles";
}

}  // namespace
}  // namespace quandrel
