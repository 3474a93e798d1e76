// The twelve thieves: a caught thief is done with, hints pass over what is done, and the lamp and
// the two curtains open only as far as they are pulled.
#include "components/touchable_object.h"
#include "level_fixture.h"
#include "shell/popups/popup_hint.h"

namespace quandrel::playtest {
namespace {

class Level028 : public LevelFixture<28> {
 protected:
  Ref<LevelHandlerBase> Level() { return GameplayManager::Instance()->Level(); }

  // The key of the hint that the button shows now, which is then put away; empty if none shows.
  std::string Hint() {
    Level()->ShowHint();
    if (!Engine::Canvas().Find("popupHint")->IsActiveInHierarchy()) return "";
    const std::string key =
        Engine::Canvas().Find("popupHint/hintOnlyText")->Get<LocalizeText>()->Key().Name();
    Play("wait 1\ntap textHintContinueBtn\nwait-until hidden popupHint");
    return key;
  }

  // What a tap on the thief would run, whether or not a finger could reach him now.
  void TapAgain(std::string_view thief) {
    Engine::Canvas().Find(thief)->Get<TouchableObject>()->onTap();
  }
};

// Once caught, a thief counts no more, however often his tap arrives, and no hint names him.
TEST_F(Level028, ACaughtThiefTakesNoMoreTapsAndNoHint) {
  Play(R"(tap fishTankThief
          double-tap cabinet
          tap cabinetThief)");
  TapAgain("fishTankThief");
  TapAgain("cabinetThief");
  Play(R"(wait 0.2
          expect step fish_tank 1 and step cabinet 1
          expect text objectiveText "Catch the thieves 2/12" or text objectiveText "Atrapa a los ladrones 2/12")");
  EXPECT_EQ(Hint(), "lv28_hint_air_con");
}

// A place's thief is hinted at while he shows, and the place before he does; what is done drops
// out, to nothing at all once every thief is caught.
TEST_F(Level028, HintsAtTheFirstThingStillToTouch) {
  EXPECT_EQ(Hint(), "lv28_hint_catch_fish_tank");
  Play("tap fishTankThief");
  EXPECT_EQ(Hint(), "lv28_hint_cabinet");
  Play("double-tap cabinet");
  EXPECT_EQ(Hint(), "lv28_hint_catch_cabinet");
  Play("tap cabinetThief");
  EXPECT_EQ(Hint(), "lv28_hint_air_con");
  // The lamp's thief shows from the start, but is hinted at only once the lamp is down.
  Play(R"(each place in airCon painting bear tableTouch
            double-tap $place
          end
          wait 0.6
          each thief in airConThief paintingThief bearThief tableThief
            tap $thief
          end)");
  EXPECT_EQ(Hint(), "lv28_hint_ceiling_light");
  Play("double-tap ceilingLight\nwait 0.6");
  EXPECT_EQ(Hint(), "lv28_hint_catch_ceiling_light");
  Play(R"(tap lightThief
          each place in trashCan floorTile plant leftCurtain
            double-tap $place
          end
          wait 0.6
          each thief in trashCanThief floorTileThief plantThief leftCurtainThief
            tap $thief
          end
          double-tap rightCurtain
          wait 0.6)");
  EXPECT_EQ(Hint(), "lv28_hint_catch_right_curtain");
  Play("expect not step right_curtain\ntap rightCurtainThief\nexpect step right_curtain");
  EXPECT_EQ(Hint(), "");
}

// Eleven thieves do not win; the twelfth silences the girl at once and wins, once the twelve
// have been seen tied up in a row.
TEST_F(Level028, TheLastOfTwelveCatchesWins) {
  Play(R"(tap fishTankThief
          each place in cabinet airCon painting bear tableTouch ceilingLight trashCan floorTile plant leftCurtain
            double-tap $place
          end
          wait 0.6
          each thief in cabinetThief airConThief paintingThief bearThief tableThief lightThief trashCanThief floorTileThief plantThief leftCurtainThief
            tap $thief
          end
          double-tap rightCurtain
          wait 1)");
  EXPECT_TRUE(Playing("woman-whimper"));
  Play("wait 2\nexpect not event level_complete and hidden caughtRow\ntap rightCurtainThief");
  EXPECT_FALSE(Playing("woman-whimper"));
  Play(R"(wait 2
          expect shown caughtRow and not event level_complete
          wait-until event level_complete within=3)");
}

// A skip wins at once, with nobody caught to tie up.
TEST_F(Level028, ASkipWinsWithoutTheRow) {
  Play("tap fishTankThief");
  Level()->ForceWin();
  Play(R"(wait-until event level_complete within=3
          expect hidden caughtRow and not step cabinet)");
}

// The lamp let go above its mark stays up and can be pulled again; its thief cannot be caught
// until it has come down.
TEST_F(Level028, TheLampOpensOnlyWhenPulledFarEnoughAndItsThiefWaitsForIt) {
  Play(R"(swipe ceilingLight down 40
          wait 0.6
          expect not step open_ceiling_light and not reachable lightThief
          swipe ceilingLight down 200
          expect step open_ceiling_light)");
  TapAgain("lightThief");
  Play(R"(expect not step ceiling_light
          wait 0.6
          tap lightThief
          expect step ceiling_light)");
}

// A curtain let go short of its mark stays shut. While one is open and its thief free, the other
// cannot be grabbed; once he is caught the other opens and gathers the first along; with both
// thieves caught neither curtain moves again.
TEST_F(Level028, TheCurtainsOpenInTurn) {
  Play(R"(swipe leftCurtain right 40
          wait 0.4
          expect not step open_left_curtain
          swipe rightCurtain left 40
          wait 0.4
          expect not step open_right_curtain
          swipe leftCurtain right 220
          wait 0.6
          expect step open_left_curtain and not reachable rightCurtain
          tap leftCurtainThief
          expect reachable rightCurtain
          swipe rightCurtain left 220
          wait 0.6
          expect step open_right_curtain and shown leftCurtain
          tap rightCurtainThief
          expect step right_curtain and not reachable rightCurtain and not reachable leftCurtain)");
}

// The table opens to a double tap or to the start of a drag, and only once.
TEST_F(Level028, TheTableOpensOnceEitherWay) {
  Play(R"(swipe tableTouch right 120
          wait 0.2
          expect step open_table 1 and shown tableThief
          tap tableThief
          wait 0.2
          double-tap tableTouch
          swipe tableTouch left 120
          wait 0.2
          expect step open_table 1 and step table 1)");
}

}  // namespace
}  // namespace quandrel::playtest
