// The searched flat: the order of its hints, its chained covers, and the burglar's face.
#include "components/skeletal/mix_and_match_graphic.h"
#include "engine/render/label.h"
#include "level_fixture.h"
#include "shell/popups/popup_hint.h"

namespace quandrel::playtest {
namespace {

class Level107 : public LevelFixture<107> {
 protected:
  Ref<LevelHandlerBase> Level() { return GameplayManager::Instance()->Level(); }

  // The text that the hint button shows now, which is then put away; empty if none shows.
  std::string Hint() {
    Level()->ShowHint();
    if (!Engine::Canvas().Find("popupHint")->IsActiveInHierarchy()) return "";
    const auto text = Engine::Canvas().Find("popupHint/hintOnlyText")->Get<LocalizeText>();
    const std::string shown = text->Key().Name() + " " + text->GetLabel()->Text();
    Play("wait 1\ntap textHintContinueBtn\nwait-until hidden popupHint");
    return shown;
  }

  void OpenEverything() {
    Play(
        R"(each cover in windowScroll bedScroll carpetScroll cabinetDoorScroll fridgeDoorTopScroll fridgeDoorBottomScroll
              double-tap $cover/touch
            end
            swipe cabinetScroll/pad left 120
            each cover in basementScroll fridgeFood1Scroll fridgeFood2Scroll fridgeFood3Scroll
              double-tap $cover/touch
            end)");
  }
};

using testing::HasSubstr;
using testing::StartsWith;

// The fridge comes first and counts the food pushed aside; then the other covers, in a fixed
// order, whatever order they are opened in.
TEST_F(Level107, HintsAtTheFridgeFoodByCountThenAtEachCoverInTurn) {
  EXPECT_THAT(Hint(),
              AllOf(StartsWith("lv107_hint_fridge_step "), HasSubstr("moved 0 of the 3 foods")));
  Play(R"(double-tap fridgeDoorTopScroll/touch
          double-tap fridgeFood1Scroll/touch
          double-tap fridgeFood2Scroll/touch
          double-tap bedScroll/touch)");
  EXPECT_THAT(Hint(),
              AllOf(StartsWith("lv107_hint_fridge_step "), HasSubstr("moved 2 of the 3 foods")));
  Play("double-tap fridgeDoorBottomScroll/touch\ndouble-tap fridgeFood3Scroll/touch");
  EXPECT_THAT(Hint(), StartsWith("lv107_hint_window_step "));
  Play("double-tap windowScroll/touch");
  EXPECT_THAT(Hint(), StartsWith("lv107_hint_carpet_step "));
  Play("double-tap carpetScroll/touch");
  EXPECT_THAT(Hint(), StartsWith("lv107_hint_basement_step "));
}

// Two things hang on the wall: the wall's hint stays until both are found, and the fridge's until
// its third.
TEST_F(Level107, HintsAtAKindUntilTheLastOfItIsFound) {
  OpenEverything();
  Play(R"(each loot in trophy_on_the_sill watch_in_the_bed crown_in_the_cellar
            tap $loot
          end)");
  EXPECT_THAT(Hint(), StartsWith("lv107_hint_wall "));
  Play("tap medal_on_the_picture");
  EXPECT_THAT(Hint(), StartsWith("lv107_hint_wall "));
  Play("tap money_behind_the_cupboard\ntap beads_in_the_cake\ntap gem_in_the_milk");
  EXPECT_THAT(Hint(), StartsWith("lv107_hint_fridge "));
  Play("tap coin_in_the_cheese");
  EXPECT_EQ(Hint(), "");
}

TEST_F(Level107, TheHatchAndTheCupboardWaitForWhatCoversThem) {
  Play(R"(expect not reachable basementScroll/touch and not reachable cabinetScroll/pad
          double-tap cabinetDoorScroll/touch
          double-tap cabinetScroll/pad
          wait 0.5
          expect not step move_cabinet
          swipe cabinetScroll/pad left 120
          expect step move_cabinet and shown money_behind_the_cupboard
          double-tap carpetScroll/touch
          double-tap basementScroll/touch
          expect step open_basement and shown crown_in_the_cellar)");
}

// The empty cupboard gives under a push, springs back from a short one, and once pushed home
// ends a fixed way along, however far the push took it.
TEST_F(Level107, TheCupboardFollowsThePushAndEndsAFixedWayAlong) {
  const auto cupboard = Engine::Canvas().Find("cabinet");
  const float against = cupboard->LocalPosition().x;
  Play(R"(double-tap cabinetDoorScroll/touch
          wait 0.6
          expect not left-of cabinet cabinetScroll
          press cabinetScroll/pad
          move cabinetScroll/pad@-30,0
          expect left-of cabinet cabinetScroll
          release
          wait 0.6
          expect not left-of cabinet cabinetScroll and not step move_cabinet
          swipe cabinetScroll/pad left 120
          wait 1.5
          expect step move_cabinet)");
  EXPECT_NEAR(cupboard->LocalPosition().x, against - 80, 1);
}

// A pull short of its limit springs back and opens nothing.
TEST_F(Level107, ACoverOpensOnlyWhenPulledAsFarAsItsLimit) {
  Play(R"(swipe windowScroll/touch left 30
          wait 0.5
          expect not step open_window and hidden trophy_on_the_sill
          swipe bedScroll/touch up 120
          expect step open_blaket)");
}

TEST_F(Level107, TheBurglarLooksScaredForASecondAfterTheLastOfQuickFinds) {
  const auto face = Engine::Canvas().Find("burglar")->Get<MixAndMatchGraphic>();
  const auto scared = [&] { return face->IsSkinAddedToCustomSkin("face-scared"); };
  Play("double-tap windowScroll/touch\ntap medal_on_the_picture\nwait 0.4");
  EXPECT_TRUE(scared());
  Play("tap trophy_on_the_sill rest=0\nwait 0.7");
  EXPECT_TRUE(scared());
  // What went to a card is no longer in the room.
  Play("expect hidden medal_on_the_picture and hidden trophy_on_the_sill");
  Play("wait 0.5");
  EXPECT_FALSE(scared());
}

// Lost only by the clock, the officer says so while there is still time to hurry, not before.
TEST_F(Level107, TheOfficerWarnsWhenTimeRunsLow) {
  constexpr std::string_view kHurry = "Thirty seconds left, find the rest quickly!";
  Play(fmt::format("wait 85\nexpect not text officerVoice \"{}\"", kHurry));
  Play(fmt::format("wait-until text officerVoice \"{}\" within=10", kHurry));
  const int left = GameplayManager::Instance()->RemainingTime();
  EXPECT_LE(left, 30);
  EXPECT_GE(left, 25);
}

TEST_F(Level107, AfterASkipNothingOpensAndNoHintShows) {
  Level()->ForceWin();
  Play("double-tap windowScroll/touch\nexpect not step open_window");
  EXPECT_EQ(Hint(), "");
}

}  // namespace
}  // namespace quandrel::playtest
