/*
 * Plays level 26 through scripted taps, drags and waits, then checks its hints, steps, animations,
 * sounds and its win or fail events. The fixture splits the main route in two, and the climb must
 * run before the descent, which starts from the roof. Tests of skipping and leaving go past the
 * script to the level object, forcing a win or switching it off in the middle of a trap.
 */
#include "components/skeletal/skeletal_ui_animation_controller.h"
#include "engine/audio/audio_source.h"
#include "level_fixture.h"

namespace quandrel::playtest {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Level026 : public LevelFixture<26> {
 protected:
  // Up to the roof, with everything before it done.
  void ClimbToTheRoof() {
    // The closing wait matters to callers: a tap made during the climb would be lost.
    Play(R"(
      tap lightSwitch
      swipe doorTouch right 160
      double-tap ceilingPanel rest=0.6
      wait-until still roomLadder
      tap roomLadder
      wait-until still container)");
  }
  void RaiseTheAerialAndComeDown() {
    Play("tap antenna\ntap roofLadder\nwait-until still container");
  }
};

TEST_F(Level026, HintsNameTheLightAndTheDoorFirstAndThenEachStepInTurn) {
  // Light and door are both open at the start, so their order is left free; from here on exactly
  // one hint is expected at a time.
  EXPECT_THAT(PossibleHints(), UnorderedElementsAre("lv26_hint_light", "lv26_hint_door"));
  Play("tap lightSwitch");
  EXPECT_THAT(PossibleHints(), ElementsAre("lv26_hint_door"));
  Play("swipe doorTouch right 160");
  EXPECT_THAT(PossibleHints(), ElementsAre("lv26_hint_ceiling_panel"));
  Play("double-tap ceilingPanel rest=0.6\nwait-until still roomLadder");
  EXPECT_THAT(PossibleHints(), ElementsAre("lv26_hint_ladder"));
  Play("tap roomLadder\nwait-until still container");
  EXPECT_THAT(PossibleHints(), ElementsAre("lv26_hint_antenna"));
  RaiseTheAerialAndComeDown();
  EXPECT_THAT(PossibleHints(), ElementsAre("lv26_hint_channel"));
}

TEST_F(Level026, TheRemoteWaitsForTheAerialAndTapsInTheMiddleOfAMoveAreLost) {
  Play(R"(
    tap lightSwitch
    tap remote
    wait 0.5
    expect shown noSignal and text boyDialog "Static on every channel. The storm must have bent the aerial!")");
  ClimbToTheRoof();
  RaiseTheAerialAndComeDown();
  // Step counts cover the whole test: go_roof reaches 2 from the helper's climb plus this one,
  // while go_room stays at 1 from the helper's descent, because the tap on roofLadder falls
  // mid-climb.
  Play(R"(
    expect shown match
    tap remote rest=0.02
    tap remote
    expect shown morning and animation ghost scared
    # A climb that is under way takes no second climb.
    tap roomLadder rest=0.05
    tap roofLadder
    wait-until still container
    expect step go_roof 2 and step go_room 1)");
}

// Once a trap has sprung nothing else plays: no step, and no second trap.
TEST_F(Level026, ATrapUnderWayIsTheLastThingThatHappens) {
  // The other moves are tried before the wait for level_fail, while the hairStick trap is still
  // running.
  Play(R"(
    tap lightSwitch
    drag hairStick ghostArea
    expect step hair_stick
    swipe doorTouch right 160
    tap girlDoll
    tap ghostTouch
    expect not step open_door and not step doll and not step pull_ghost
    wait-until event level_fail
    expect not event level_complete)");
}

TEST_F(Level026, ASkipCallsOffATrapThatIsUnderWay) {
  // The drag is split up so that the win is forced just after the doll step counts, before the
  // trap can end in a fail.
  Play("tap lightSwitch\npress girlDoll\nmove ghostArea\nwait-until step doll\nrelease");
  GameplayManager::Instance()->Level()->ForceWin();
  // The wait gives a trap that was not called off time to report its fail.
  Play(R"(
    wait 4
    expect event level_complete and not event level_fail
    expect near boy boyHome 1 and animation boy worried)");
}

// Even once she has taken him into the set, a skip brings them both back out and clears the
// hearts from the picture.
TEST_F(Level026, ASkipBringsHimBackOutOfTheSet) {
  Play("tap lightSwitch\ndrag hairStick ghostArea\nwait-until shown dateScreenEfx");
  GameplayManager::Instance()->Level()->ForceWin();
  Play(R"(
    wait 4
    expect event level_complete and not event level_fail
    expect hidden dateScreenEfx and near boy boyHome 1 and animation boy worried)");
  // Position and animation say nothing of opacity, so each figure's alpha must also be back at 1.
  for (const char* figure : {"boy", "ghost"}) {
    const auto rig = Engine::Canvas().Find(figure)->Get<SkeletalUIAnimationController>();
    EXPECT_FLOAT_EQ(rig->GetSkeletonGraphic()->color.a, 1) << figure;
  }
}

// The static and the rain loop for as long as the level lasts, and a trap's scream may be on its
// way.
TEST_F(Level026, LeavingTheLevelSilencesWhatItPlays) {
  const auto playing = [](std::string_view name) {
    return std::ranges::any_of(Engine::Canvas().GetAllInChildren<AudioSource>(), [&](auto source) {
      return source->IsPlaying() && source->Clip() == Sound::Find(name);
    });
  };
  Play("tap lightSwitch\npress girlDoll\nmove ghostArea\nwait-until step doll\nrelease\nwait 0.7");
  // All three must be heard first, or the silence checked below would prove nothing.
  ASSERT_TRUE(playing("static-loop") && playing("rain-loop") && playing("man-scream"));
  GameplayManager::Instance()->Level()->GetObject().SetActive(false);
  for (const char* sound : {"static-loop", "rain-loop", "man-scream", "mystery"}) {
    EXPECT_FALSE(playing(sound)) << sound;
  }
}

}  // namespace
}  // namespace quandrel::playtest
