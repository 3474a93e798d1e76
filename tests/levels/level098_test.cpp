#include "components/skeletal/mix_and_match_graphic.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

class Level098 : public LevelFixture<98> {
 protected:
  Ref<GameplayManager> game = GameplayManager::Instance();
};

// The frost bar fills in sixteen seconds; a warming thing in the last moment still saves her, and
// the bar starts again from empty once she has been warm for a while.
TEST_F(Level098, AThingHandedOverAtTheLastMomentSavesHerAndTheBarStartsAgain) {
  Play(R"(wait 14.6
          drag chilli girlArea
          expect step chilli
          wait 3
          expect not animation girl tremble
          wait-until animation girl shiver within=3
          wait 15
          expect not animation girl tremble
          wait-until animation girl tremble within=3)");
}

TEST_F(Level098, LeftAloneSheFreezesJustAfterSixteenSeconds) {
  Play("wait 15.6\nexpect not animation girl tremble");
  Play("wait 1\nexpect animation girl tremble");
}

// The door blows open for a second and a half before he goes to shut it: too late then to help.
// Her face follows the meter: blue once it is well on, and warm again when she is handed something.
TEST_F(Level098, SheTurnsBlueAsTheMeterFillsAndWarmsWithIt) {
  Ref<MixAndMatchGraphic> look = Engine::Canvas().Find("girl")->Get<MixAndMatchGraphic>();
  Play("wait 6");
  EXPECT_FALSE(look->IsSkinAddedToCustomSkin("chilled"));
  Play("wait 1.5");
  EXPECT_TRUE(look->IsSkinAddedToCustomSkin("chilled"));
  Play("drag chilli girlArea\nexpect step chilli\nwait 0.2");
  EXPECT_FALSE(look->IsSkinAddedToCustomSkin("chilled"));
  EXPECT_TRUE(look->IsSkinAddedToCustomSkin("with-chilli"));
}

TEST_F(Level098, TheDoorOpenedTooLateDoesNotSaveHer) {
  Play(R"(wait 15
          double-tap frontDoor
          expect step door
          wait-until animation girl tremble within=3)");
}

TEST_F(Level098, WhileSheWarmsUpNothingElseIsTaken) {
  Play(R"(drag chilli girlArea
          drag jacket girlArea
          double-tap frontDoor
          double-tap fuseBox
          double-tap microwave
          expect not step jacket and not step door and not step open_switch_door
          expect not step open_microwave
          wait-until still jacket
          wait-until animation girl shiver within=5
          drag jacket girlArea
          expect step jacket)");
}

// Both traps speak up while they are held, before any drop; the cup only while it is cold.
TEST_F(Level098, TheTrapsWarnWhileHeldAndTheHotCupDoesNot) {
  Play(R"(press phone
          move girlArea
          wait 0.3
          expect shown remark and not step phone
          expect text remark "If I stop moving to chat, I'll freeze solid!"
          move @0,400
          release
          wait-until still phone
          wait 2.5
          drag bottle cupArea
          wait-until reachable cup within=3
          wait 1.6
          double-tap microwave
          press cup
          move microwaveArea
          wait 0.3
          expect shown remark
          release
          expect step heat_water
          wait 0.3
          expect hidden remark
          wait-until shown steam within=3
          wait 0.5
          press cup
          move girlArea
          wait 0.3
          expect hidden remark
          release
          expect step water)");
}

// The open door breathes warm air over her until he has shut it again.
TEST_F(Level098, TheOpenDoorWarmsHerUntilHeShutsIt) {
  Play(R"(expect hidden warmAir
          double-tap frontDoor
          wait 0.8
          expect shown warmAir and animation girl happy
          wait-until animation girl stamp within=2
          wait-until still frontDoor and not animation girl stamp within=8
          expect hidden warmAir)");
}

TEST_F(Level098, TheLeverShowsOnlyOnceTheFuseBoxIsOpen) {
  Play(R"(expect hidden lightSwitch
          double-tap fuseBox
          expect step open_switch_door and reachable lightSwitch)");
}

// A hint names an action not yet done, any of them, and nothing once the level is decided.
TEST_F(Level098, HintsNameOnlyWhatIsLeftAndNothingAfterASkip) {
  EXPECT_EQ(PossibleHints().size(), 8u);
  Play("drag chilli girlArea\nexpect step chilli");
  const std::set<std::string> left = PossibleHints();
  EXPECT_EQ(left.size(), 7u);
  EXPECT_FALSE(left.contains("lv98_hint_chilli"));
  game->Level()->ForceWin();
  EXPECT_EQ(TakeHint(session), "");
}

// Once the level is decided nothing more counts: not a warming thing after a loss, nor the phone
// after a skip.
TEST_F(Level098, NothingIsTakenOnceTheLevelIsDecided) {
  Play(R"(drag phone girlArea
          expect step phone
          drag chilli girlArea
          expect not step chilli)");
}

TEST_F(Level098, ThePhoneCannotLoseASkippedLevel) {
  game->Level()->ForceWin();
  Play(R"(drag phone girlArea
          expect not step phone
          wait-until shown popupWin within=8)");
}

// A skip wins there and then: neither the frost bar nor the level's clock can lose it after.
TEST_F(Level098, ASkipStopsTheBarAndTheClock) {
  Play("wait 14");
  game->Level()->ForceWin();
  Play("wait-until shown popupWin within=8\nexpect not animation girl tremble");
  EXPECT_FALSE(Engine::Canvas().Find("popupLose")->IsActiveInHierarchy());
}

// The caught prankster is held on screen for a while before the win is reported, skip or not.
TEST_F(Level098, TheWinWaitsForThePunchLine) {
  game->Level()->ForceWin();
  Play(R"(wait-until animation prankster collapse within=4
          wait 1.6
          expect not shown popupWin and animation girl cheer and shown officer
          wait-until shown popupWin within=3)");
}

// The bar stands still behind a full-screen advert and while a hint is read.
TEST_F(Level098, TheBarWaitsBehindAnAdvertAndAHint) {
  Play(R"(wait 5
          tap moreTimeButton
          wait-until shown advertRewarded within=15
          wait 14
          expect not animation girl tremble
          tap advertClose
          wait 1)");
  game->Level()->ShowHint();
  Play("wait 14\nexpect shown popupHint and not animation girl tremble");
}

}  // namespace
}  // namespace quandrel::playtest
