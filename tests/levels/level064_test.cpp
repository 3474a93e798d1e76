#include "components/skeletal/mix_and_match_graphic.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

class Level064 : public LevelFixture<64> {
 protected:
  void CleanTheGrill() {
    Play(R"(
      wait 2.2
      drag kettleTool rectangleArea
      wait 2.6
      drag sodaTool rectangleArea
      wait 2.2
      drag scraperTool rectangleArea
      wait 3.2
      drag soapTool rectangleArea
      wait 2.4
      drag spongeTool rectangleArea
      wait 1.8
      drag wiperTool rectangleArea
      wait 2.6
      expect step wiper
      drag butterItem rectangleArea
      wait 1.2)");
  }
  // From the butter on: the burger cooked, built and carried to her; the tray scrolls on to the
  // toppings only if the cleaning tools are still in it.
  void CookAndServe() {
    Play(R"(
      drag bunItem rectangleArea
      drag meatItem rectangleArea
      drag pressItem rectangleArea
      wait 1.9
      drag patty burgerArea
      if shown rightArrow
        tap rightArrow
        wait 0.8
      end
      drag lettuceItem rectangleArea
      drag cucumberItem rectangleArea
      drag tomatoItem rectangleArea
      drag cheeseItem rectangleArea
      drag topBun burgerArea
      wait 0.3
      drag burgerFull girlArea)");
  }
  // What she wears over her own looks.
  static bool Wears(std::string_view skin) {
    const auto& worn = Engine::Canvas()
                           .Find("girlFigure")
                           ->Get<MixAndMatchGraphic>()
                           ->GetSkeletonGraphic()
                           ->Worn();
    return std::ranges::count(worn, skin) > 0;
  }
  std::string Hint() { return TakeHint(session); }
};

// The bun and the meat are one step, and the patty and the toppings another, each logged once its
// own pieces are all in: here the bun comes last of all eight.
TEST_F(Level064, TheBunPlacedLastStillCompletesItsStepAndTheHintsMoveOn) {
  CleanTheGrill();
  EXPECT_EQ(Hint(), "lv64_hint_7");
  Play(R"(
    drag meatItem rectangleArea
    drag pressItem rectangleArea
    wait 1.9
    drag patty burgerArea
    tap rightArrow
    wait 0.8
    drag lettuceItem rectangleArea
    drag cucumberItem rectangleArea
    drag tomatoItem rectangleArea
    drag cheeseItem rectangleArea
    expect step topping_burger and not step burget_meat)");
  EXPECT_EQ(Hint(), "lv64_hint_7");  // the bun is what is missing, not the toppings
  Play(R"(
    tap leftArrow
    wait 0.8
    drag bunItem rectangleArea
    expect step burget_meat and not step topping_burger 2)");
  EXPECT_EQ(Hint(), "lv64_hint_10");
  Play("drag topBun burgerArea\nexpect step upper_burger");
  EXPECT_EQ(Hint(), "lv64_hint_11");
  Play("drag burgerFull girlArea\nwait-until event level_complete");
}

// Four hearts are lost first, so the top bun tried before the toppings must cost none, or the
// level is lost.
TEST_F(Level064, TheTopBunTriedTooEarlyOnlyGoesBack) {
  Play(R"(
    wait 2.2
    drag sodaTool rectangleArea rest=0.4
    drag sodaTool rectangleArea rest=0.4
    drag sodaTool rectangleArea rest=0.4
    drag sodaTool rectangleArea rest=0.4
    expect not event level_fail)");
  CleanTheGrill();
  Play(R"(
    drag bunItem rectangleArea
    drag meatItem rectangleArea
    drag pressItem rectangleArea
    wait 1.9
    drag topBun burgerArea
    wait 0.5
    expect not step upper_burger and not event level_fail
    drag patty burgerArea
    drag lettuceItem rectangleArea
    drag cucumberItem rectangleArea
    drag tomatoItem rectangleArea
    drag cheeseItem rectangleArea
    drag topBun burgerArea
    expect step upper_burger
    drag burgerFull girlArea
    wait-until event level_complete)");
}

// At first the kettle stands still in the tray; in hand it pours only while it is over the grill.
TEST_F(Level064, TheKettlePoursOnlyWhileHeldOverTheGrill) {
  Play(R"(
    wait 2.2
    expect hidden kettleStream and hidden electricKettleLayer
    press kettleTool
    move @300,320
    expect hidden kettleStream
    move rectangleArea
    wait 0.2
    expect shown kettleStream and near kettleStream kettleTool 130
    move @300,320
    wait 0.2
    expect hidden kettleStream
    move rectangleArea
    release
    expect hidden kettleStream and step electric_kettle)");
}

// Each cleaning hint names the tool whose turn it is, and a tool out of turn does nothing.
TEST_F(Level064, HintsFollowTheCleaningTurn) {
  Play("wait 2.2");
  EXPECT_EQ(Hint(), "lv64_hint_0");
  Play(R"(
    drag soapTool rectangleArea rest=0.5
    expect not step dishwashing_oil
    drag kettleTool rectangleArea
    wait 2.6)");
  EXPECT_EQ(Hint(), "lv64_hint_1");
  Play("drag soapTool rectangleArea rest=0.5\nexpect not step dishwashing_oil");
  EXPECT_EQ(Hint(), "lv64_hint_1");
}

// Butter on the dirty grill settles it: she warns at the pick-up, pulls a face as it melts, the
// cleaning tools are locked,
// the hint says it is too late, and the burger comes straight back up.
TEST_F(Level064, ButterOnADirtyGrillLocksTheCleaningAndLoses) {
  Play(R"(
    wait 2.2
    drag kettleTool rectangleArea
    wait 2.6
    swipe answerList left 400 time=1
    wait 0.5
    drag butterItem rectangleArea
    wait 1.2
    expect step butter
    expect animation girlFigure disgusted
    expect text chat "Yuck! Not on that greasy grill!")");
  EXPECT_EQ(Hint(), "lv64_hint_13");
  Play(R"(
    tap leftArrow
    wait 0.8
    drag sodaTool rectangleArea rest=0.5
    expect not step soda)");
}

// Served, she has the burger in her hand whole, then with a bite out of it; on the clean grill
// she smiles over it and says so before the result.
TEST_F(Level064, SheBitesTheBurgerInHerHandAndSmilesBeforeTheResult) {
  CleanTheGrill();
  CookAndServe();
  EXPECT_TRUE(Wears("holds-burger"));
  Play("wait 0.6");
  EXPECT_TRUE(Wears("holds-bitten") && !Wears("holds-burger"));
  Play(R"(
    wait-until text chat "Mmm! Best burger ever!"
    expect animation girlFigure savour and not scene result)");
  EXPECT_FALSE(Wears("face-disgusted"));
  Play("wait-until event level_complete");
}

// On the dirty grill she pulls a face over the bitten burger as she says how it tastes.
TEST_F(Level064, ADirtyBurgerIsBittenAndThenDisgustsHer) {
  Play(R"(
    wait 2.2
    swipe answerList left 400 time=1
    wait 0.5
    drag butterItem rectangleArea
    wait 1.2)");
  CookAndServe();
  Play(R"(
    wait-until text chat "Yuck! It tastes like old grease!"
    expect animation girlFigure yuck)");
  EXPECT_TRUE(Wears("holds-bitten") && Wears("face-disgusted"));
  Play("wait-until event level_fail");
}

// A heart lost comes with her word on what is wrong, over her greeting.
// She says what is wrong, a cross rides the item back to the tray, and only the hearts lost so far
// are cracked; the cross goes once it has been seen.
TEST_F(Level064, EachLostHeartIsExplained) {
  Play(R"(
    wait 2.2
    drag sodaTool rectangleArea rest=0.4
    expect text chat "Not yet! Clean it first!"
    expect shown wrongMark and near wrongMark sodaTool 5
    expect shown crack1 and hidden crack2
    wait 1.5
    expect hidden wrongMark
    drag sodaTool rectangleArea rest=0.4
    expect shown wrongMark and shown crack2 and hidden crack3)");
}

TEST_F(Level064, NoHintAndNoSoundOutliveTheEnd) {
  Play("wait 2.2");
  GameplayManager::Instance()->Level()->ForceWin();
  EXPECT_EQ(Hint(), "");
  Play("wait 3\nexpect event level_complete and not event level_fail");
  EXPECT_FALSE(Playing("sizzle"));
}

}  // namespace
}  // namespace quandrel::playtest
