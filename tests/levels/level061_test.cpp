#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

using testing::ElementsAre;

class Level061 : public LevelFixture<61> {
 protected:
  void SetUp() override { Play("wait 1\ntap popupWarning/continueBtn\nwait 1"); }

  Ref<GameplayManager> game = GameplayManager::Instance();

  // Uses one place and waits until he is back out.
  void Use(std::string_view gesture) {
    Play(fmt::format("{}\nwait-until shown idleBoy within=5\nwait 0.3", gesture));
  }
};

// Only a drop that he takes is a step: a thing let go away from him, or while he is still behind
// the hedge, goes back unlogged and can be used afterwards. Her bottle is no exception.
TEST_F(Level061, ARefusedDropIsNoStepAndTheThingCanBeUsedLater) {
  Play(R"(
    drag balloon @0,300
    wait 1
    drag bottle @0,300
    wait 1
    expect not step balloon and not step bottle and reachable balloon
    double-tap tree
    drag balloon boyArea
    expect step tree and not step balloon and hidden idleBoy
    drag bottle boyArea
    expect not step bottle and hidden idleBoy
    wait-until shown idleBoy within=5
    wait 0.3
    expect reachable balloon and not event level_fail
    drag balloon boyArea
    expect step balloon 1
    wait-until shown idleBoy within=5
    wait 0.3
    expect hidden balloon and shown usedBalloon)");
}

// While he wears his hat, each figure shows it behind its screen; once the hat was used, none does.
TEST_F(Level061, HeWearsHisHatBehindTheScreenOnlyUntilItIsUsed) {
  Play(R"(
    double-tap tree
    wait 0.5
    expect shown actionBoyHat
    wait-until shown idleBoy within=5
    wait 0.3
    drag hat boyArea
    expect step hat
    wait 0.5
    expect hidden actionBoyHat and hidden idleHat
    wait-until shown idleBoy within=5
    wait 0.3
    double-tap leftBush
    wait 0.5
    expect hidden leftBushBoyHat and hidden idleHat)");
}

// The hint walks the list in order, each place once used dropping out, and shows nothing once the
// last is used; the eight listed places are exactly what wins.
TEST_F(Level061, TheHintFollowsTheListAndTheEightPlacesWin) {
  const std::vector<std::pair<std::string, std::string>> places = {
      {"double-tap tree", "lv61_hint_bush"},          {"double-tap leftBush", "lv61_hint_balloon"},
      {"drag balloon boyArea", "lv61_hint_umbrella"}, {"drag umbrella boyArea", "lv61_hint_hat"},
      {"drag hat boyArea", "lv61_hint_basket"},       {"drag basket boyArea", "lv61_hint_carpet"},
      {"drag carpet boyArea", "lv61_hint_cloud"}};
  EXPECT_THAT(PossibleHints(), ElementsAre("lv61_hint_tree"));
  for (const auto& [gesture, next] : places) {
    Use(gesture);
    EXPECT_THAT(PossibleHints(), ElementsAre(next)) << gesture;
  }
  Play("expect not event level_complete");
  Use("drag cloud boyArea");
  Play("wait-until event level_complete within=6\nexpect not event level_fail");
  game->Level()->ShowHint();
  Play("wait 0.5\nexpect hidden popupHint");
}

class Level061Ending : public Level061 {
 protected:
  void SetUp() override {
    Level061::SetUp();
    for (const char* gesture :
         {"double-tap tree", "double-tap leftBush", "drag balloon boyArea", "drag umbrella boyArea",
          "drag hat boyArea", "drag basket boyArea", "drag carpet boyArea"})
      Use(gesture);
  }
};

// The last place wins at once, but the cheer waits until he is out from behind the hedge, and
// the win is reported only after she has been seen to put up her umbrella.
TEST_F(Level061Ending, TheWinWaitsForTheLastPlaceAndTheEndingToBeSeen) {
  Play(R"(
    drag cloud boyArea
    wait 0.5
    expect hidden idleBoy and not animation idleBoy cheer and hidden girlUmbrella
    wait-until shown idleBoy within=5
    wait-until animation idleBoy cheer within=2
    expect shown girlUmbrella and animation girl disgusted
    wait 3.2
    expect not event level_complete
    wait-until event level_complete within=2)");
}

// A skip while the ending is being played still wins, and only once.
TEST_F(Level061Ending, ASkipDuringTheEndingWinsOnce) {
  Play(R"(
    drag cloud boyArea
    wait-until animation idleBoy cheer within=6
    wait 0.3)");
  game->SkipLevel();
  Play(
      "wait-until event level_complete within=4\nwait 3\nexpect event level_complete 1 and not "
      "event level_fail");
}

// With both bushes used, he asks what he can hide behind, and a hand shows the balloon brought to
// him; once something has been dragged to him, the hand is not needed and does not show.
TEST_F(Level061, UsingUpTheBushesTeachesTheDrag) {
  Use("double-tap tree");
  Play("expect hidden dragCue");
  Use("double-tap leftBush");
  Play("expect shown boyDialog and shown dragCue");
  Use("drag balloon boyArea");
  Play("expect hidden dragCue");
}

TEST_F(Level061, NoHandShowsOnceSomethingWasDraggedToHim) {
  for (const char* gesture : {"drag umbrella boyArea", "double-tap tree", "double-tap leftBush"})
    Use(gesture);
  Play("expect shown boyDialog and hidden dragCue");
}

// The cloud leaves a dingy rain with its loop, which the win stops; leaving the level mid-storm
// silences every loop it started.
TEST_F(Level061, TheRainStopsAtTheWinAndLeavingSilencesTheLoops) {
  Use("drag cloud boyArea");
  Play("expect shown dirtyRain");
  EXPECT_TRUE(Playing("rain-loop"));
  game->SkipLevel();
  Play("wait 4");
  EXPECT_FALSE(Playing("rain-loop"));
}

TEST_F(Level061, LeavingTheLakeStormSilencesItsLoops) {
  Play(R"(
    double-tap lake
    expect step lake
    wait 6.5)");
  EXPECT_TRUE(Playing("bubbles"));
  game->Level()->GetObject().SetActive(false);
  for (std::string_view loop : {"bubbles", "man-strain", "stream-loop", "rain-loop"})
    EXPECT_FALSE(Playing(loop)) << loop;
}

}  // namespace
}  // namespace quandrel::playtest
